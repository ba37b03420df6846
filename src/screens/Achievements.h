/*
 * Defines the achievements and ties each to a counter in the settings. Whether a goal is met is
 * worked out from the counter at each call, while the status is stored under a key of its own and
 * does not follow by itself: setStatus has to be called.
 */
#pragma once

#include <array>

#include "app/Settings.h"
#include "app/Types.h"

namespace qdr {

// Stored as numbers, and only ever moved forwards: the map marks one reached, the achievements screen collected.
enum class AchievementStatus { Open, Reached, Collected };

struct Achievement {
    int number;
    const char* title;
    const char* text;
    // Achievements can share a counter, which runs on from one to the next: 60 kills meet the
    // goals of numbers 1, 2 and 6.
    const char* counterKey;
    // In units of the counter, not of the text: the second hero is the first one bought, so its
    // goal is 1.
    int goal;
    int gold;

    bool isGoalMet() const { return settings().getInteger(counterKey) >= goal; }
    AchievementStatus status() const { return AchievementStatus{settings().getInteger(key::achievement(number))}; }
    // Writes whatever status it is given, so the caller must see that it does not go backwards.
    void setStatus(AchievementStatus status) const {
        settings().setInteger(key::achievement(number), static_cast<int>(status));
    }
};

// Rows stay in order of number without gaps, since achievement() finds number 1 at index 0. The
// number also picks the settings key, so renumbering would mix up stored statuses.
inline constexpr std::array<Achievement, ACHIEVEMENT_COUNT> ACHIEVEMENTS{{
    {1, "Starter bonus", "Kill any 10 zombies", key::ZOMBIES_KILLED, 10, 500},
    {2, "Zombie lover", "Kill 25 zombies", key::ZOMBIES_KILLED, 25, 1000},
    {3, "Level jumper", "Clear third level on map", key::LEVELS_CLEARED, 3, 3000},
    {4, "Hero almighty", "Unlock second hero", key::HEROES_BOUGHT, 1, 1000},
    {5, "Level drifter", "Clear fifth level on map", key::LEVELS_CLEARED, 5, 5000},
    {6, "Zombie terror", "Kill 50 zombies", key::ZOMBIES_KILLED, 50, 1500},
    {7, "Zombie destroyer", "Kill 100 zombies", key::ZOMBIES_KILLED, 100, 3000},
    {8, "Gold collector", "Collect 10000 gold", key::GOLD_COLLECTED, 10000, 500},
    {9, "Unstoppable", "Clear tenth level", key::LEVELS_CLEARED, 10, 5000},
    {10, "Hero collector", "Unlock third hero", key::HEROES_BOUGHT, 2, 1500},
    {11, "Gold tanker", "Collect 25000 gold", key::GOLD_COLLECTED, 25000, 1000},
    {12, "Conquerer", "Clear 15th level", key::LEVELS_CLEARED, 15, 5000},
    {13, "Zombie annihilator", "Kill 250 zombies", key::ZOMBIES_KILLED, 250, 5000},
    {14, "Gold king", "Collect 50000 gold", key::GOLD_COLLECTED, 50000, 1500},
    {15, "God like", "Kill 500 zombies", key::ZOMBIES_KILLED, 500, 15000},
}};

constexpr const Achievement& achievement(int number) {
    return ACHIEVEMENTS[number - 1];
}

}  // namespace qdr
