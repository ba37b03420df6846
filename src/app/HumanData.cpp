/*
 * Answers questions about a defender by joining a fixed table with the level stored in the
 * settings. Each getter picks the row for the type and, where the number depends on it, the entry
 * for the level.
 */
#include "app/HumanData.h"

#include "app/Catalogue.h"
#include "app/Settings.h"

namespace qdr {
namespace {

// The table fills these fields by position, so reordering them would shuffle the numbers. The land
// mine's row, for instance, means 50 health, intervals from 10 to 50, no ranged attack and 200
// collision attack.
struct Stats {
    ByLevel<int> health;
    ByLevel<float> interval;
    ByLevel<int> rangedAttack;
    int collisionAttack;
};

// In the order of `HumanType`.
constexpr std::array STATS{
    Stats{50, {10, 20, 30, 40, 50}, 0, 0},           // gem miner
    Stats{125, 0.25, 3, 0},                          // soldier
    Stats{120, 4, 50, 0},                            // black commando
    Stats{{90, 150}, {2, 2, 1, 1, 1}, {20, 15}, 0},  // mortar ranger
    Stats{50, {10, 20, 30, 40, 50}, 0, 200},         // land mine
    Stats{300, 1, 0, 0},                             // road block
    Stats{1, 1, 0, 0},                               // nitro mine
    Stats{{150, 50}, 0.25, {10, 3}, 15},             // anti-aircraft gun
    Stats{100, {2, 1.5, 1, 0.5, 0}, 5, 0},           // knife thrower
    Stats{{50, 70}, {0.25, 0.5}, {3, 5}, 0},         // angry gunman
    Stats{1, 1, 0, 0},                               // air balloon
    Stats{500, {1, 2, 3, 4, 5}, 0, 5},               // stopper
};

// Types count from 1 and rows from 0, so the land mine, type 5, is row 4. The range check keeps a
// number such as 0 or 13 from indexing outside the table.
Stats statsOf(int type) {
    return type >= HUMAN_GEM_MINER && type <= HUMAN_STOPPER ? STATS[type - HUMAN_GEM_MINER] : Stats{1, 1, 1, 1};
}

}  // namespace

int HumanData::getInitialHelth(int type) const {
    return statsOf(type).health.at(getLevel(type));
}

float HumanData::getFreq(int type) const {
    return statsOf(type).interval.at(getLevel(type));
}

int HumanData::getRangedAttack(int type) const {
    return statsOf(type).rangedAttack.at(getLevel(type));
}

int HumanData::getCollisionAttack(int type) const {
    return statsOf(type).collisionAttack;
}

// Read from the settings on each call, so a changed level counts from the next question on. A type
// with no stored level is at level 1.
int HumanData::getLevel(int type) const {
    return settings().getInteger(key::humanLevel(type), 1);
}

}  // namespace qdr
