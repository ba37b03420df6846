#pragma once

#include <array>
#include <string>

#include "app/Types.h"

// What the player can own or earn, for the battle and the screens alike.
namespace qdr {

struct UnitCard {
    HumanType type;
    int ironCost;
    float cooldown;
    const char* icon;
};

// In the order of the card bar.
inline constexpr std::array UNIT_CARDS{
    UnitCard{HUMAN_GEM_MINER, 75, 10, "iron_minor_icon.png"},
    UnitCard{HUMAN_SOLDIER, 100, 10, "gunman_soldier_icon.png"},
    UnitCard{HUMAN_MORTAR_RANGER, 150, 35, "human_mortar_icon.png"},
    UnitCard{HUMAN_LAND_MINE, 100, 20, "landmine_icon.png"},
    UnitCard{HUMAN_BLACK_COMMANDO, 350, 15, "black_commando_icon.png"},
    UnitCard{HUMAN_ROAD_BLOCK, 350, 15, "road_block_icon.png"},
    UnitCard{HUMAN_ANTI_AIRCRAFT, 250, 10, "antiaircraft_icon.png"},
    UnitCard{HUMAN_NITRO_MINE, 200, 20, "icemine_icon.png"},
};

const UnitCard& unitCard(HumanType type);

inline int HUMAN_IRON_COST(HumanType type) {
    return unitCard(type).ironCost;
}

inline float HUMAN_CARD_COOLDOWN(HumanType type) {
    return unitCard(type).cooldown;
}

struct PowerUp {
    SpecialPowerType type;
    const char* stem;
    const char* title;
    int price;
    const char* description;

    std::string icon() const { return std::string(stem) + "_power_icon.png"; }
};

// In the order of their types.
inline constexpr std::array POWER_UPS{
    PowerUp{POWER_HERO_HEALTH, "hero_health", "Hero health", 2000, "30% heal for hero"},
    PowerUp{POWER_HUMANS_HEALTH, "humans_health", "Units mega health", 3000, "10% heal for all human units"},
    PowerUp{POWER_AIR_STRIKE, "air_strike", "Sky bombers", 3000, "Drop bombs on all zombies"},
    PowerUp{POWER_GUN_MAN, "gun_man", "Soldier mega boost", 5000, "Improves all soldier's attack power"},
    PowerUp{POWER_CREATOR, "creator", "Miner mega boost", 3000, "Speeds up all miner's production"},
    PowerUp{POWER_FREEZE, "freeze", "Liquid nitro", 2000, "Freeze all zombies"},
    PowerUp{POWER_NUCLEAR, "nuclear", "Zombie nuke", 10000, "Kill all zombies in frame"},
    PowerUp{POWER_BOOMER_STRIKE, "boomer_strike", "Boomer bangers", 4000, "Launches air attack on zombies"},
    PowerUp{POWER_SINGLE_CREATOR, "single_creator", "Miner boost", 1000, "Boost any single miner"},
    PowerUp{POWER_SINGLE_GUN_MAN, "single_gun_man", "Soldier boost", 1000, "Boost any single soldier"},
    PowerUp{POWER_HUMAN_MORTAR, "human_mortar", "Mortar boost", 2000, "Boost any one mortar ranger"},
    PowerUp{POWER_GEM, "gem", "Gems pack", 2000, "Adds 100 gems to your balance"},
};

constexpr const PowerUp& powerUp(SpecialPowerType type) {
    return POWER_UPS[type - POWER_HERO_HEALTH];
}

// A value for each of the levels 1 to 5. Any other level counts as the last.
template <class T>
struct ByLevel {
    std::array<T, 5> values;

    constexpr ByLevel(T always) : values{always, always, always, always, always} {}
    constexpr ByLevel(T first, T others) : values{first, others, others, others, others} {}
    constexpr ByLevel(T first, T second, T third, T fourth, T last) : values{first, second, third, fourth, last} {}

    constexpr T at(int level) const { return level >= 1 && level <= 4 ? values[level - 1] : values.back(); }
};

// A hero has either a ranged attack or a melee attack, never both.
struct HeroInfo {
    HeroType type;
    const char* name;
    const char* skeleton;
    int price;
    ByLevel<int> health;
    ByLevel<int> rangedAttack;
    ByLevel<int> collisionAttack;
};

inline constexpr std::array HEROES{
    HeroInfo{HERO_SWORD, "IVAN", "hero_commando", 10000, {800, 1200}, 0, {15, 25, 30, 30, 30}},
    HeroInfo{HERO_ARCHER, "KELLY", "hero_girl", 10000, {500, 600}, {30, 30, 35, 35, 35}, 0},
    HeroInfo{HERO_MAGIC, "ROBOTIK", "hero_robot", 20000, {300, 350}, {45, 45, 50, 50, 50}, 0},
};

constexpr const HeroInfo& heroInfo(HeroType type) {
    return HEROES[type - HERO_SWORD];
}

// The wins after which the game asks for a rating.
inline constexpr std::array RATE_US_LEVELS{2, 5, 9, 10};

// The last levels have no unit left to unlock and pay this instead. 0 for every other level.
int bonusGoldForLevel(int level);

}  // namespace qdr
