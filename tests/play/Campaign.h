/*
 * Ties the play tests to the level files, so that what a test expects follows from the text of the
 * levels. zombiesIn counts through readLevel, and printResult takes its count from there for its
 * line on the finished battle.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/Common.h"
#include "battle/LevelFile.h"
#include "support/Player.h"

namespace qdr {

// The level whose win brings each unit. 0 is the last lesson.
inline const std::map<HumanType, int> UNIT_WON_IN{
    {HUMAN_GEM_MINER, 0}, {HUMAN_SOLDIER, 0},    {HUMAN_MORTAR_RANGER, 2}, {HUMAN_BLACK_COMMANDO, 4},
    {HUMAN_LAND_MINE, 5}, {HUMAN_ROAD_BLOCK, 6}, {HUMAN_ANTI_AIRCRAFT, 8}, {HUMAN_NITRO_MINE, 10},
};

// The lessons are levels too, with numbers from 0 down: -2 gives theme_1/level_-2.txt.
inline std::string levelFileName(int level) {
    return formatted("theme_1/level_%d.txt", level);
}

inline std::vector<LevelEntry> readLevel(int level) {
    return parseLevel(Common::fileReader(levelFileName(level)), levelFileName(level));
}

// An entry may hold no zombie, so this can be lower than the number of entries.
inline int zombiesIn(int level) {
    return static_cast<int>(
        std::ranges::count_if(readLevel(level), [](const LevelEntry& entry) { return entry.zombie.has_value(); }));
}

// For whoever tunes the levels.
inline void printResult(int level, const BattleResult& result) {
    std::printf("Level %2d, %2d zombies: %s after %3.0f s, %d row mines spent\n", level, zombiesIn(level),
                result.isWon ? "won " : "lost", result.seconds, result.rowMinesSpent);
}

}  // namespace qdr
