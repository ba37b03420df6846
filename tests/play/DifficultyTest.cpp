/*
 * Checks how hard the levels are by playing them one at a time with idle, careless and unhurried
 * habits. Each battle gets a save written for its level, so no result depends on the battle
 * before.
 */
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "play/Campaign.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace qdr {
namespace {

class Difficulty : public GameTest {
protected:
    // With the save of one who has just reached the level, and owns no power-up.
    BattleResult play(int level, Habits habits, HeroType hero = HERO_SWORD) {
        // Whatever a first launch stores is in place before the values below are written, and so
        // cannot replace them.
        launch();
        shutDown();
        settings().setBool(key::TUTORIAL_ON, false);
        settings().setInteger(key::unlockedLevel(1), level);
        settings().setInteger(key::ENGAGED_HERO, hero);
        // For level 5 this unlocks what levels 0 to 4 bring, but not the land mine, which level 5
        // itself brings.
        for (const auto& [type, wonIn] : UNIT_WON_IN) settings().setInteger(key::unlocked(type), wonIn < level);

        launch();
        const BattleResult result = Player(*this, habits).playBattle();
        EXPECT_EQ(settings().getInteger(key::SELECTED_LEVEL), level);
        printResult(level, result);
        shutDown();
        return result;
    }
};

TEST_F(Difficulty, DoingNothingLosesEveryLevel) {
    for (int level = 1; level <= LAST_LEVEL; ++level) EXPECT_FALSE(play(level, IDLE).isWon) << level;
}

TEST_F(Difficulty, CarelessPlayWinsTheFirstTwoLevelsAndLosesFromTheFifthOn) {
    for (const int level : {1, 2}) EXPECT_TRUE(play(level, CARELESS).isWon) << level;
    // Levels 3 and 4 may go either way and are not tested.
    for (int level = 5; level <= LAST_LEVEL; ++level) EXPECT_FALSE(play(level, CARELESS).isWon) << level;
}

TEST_F(Difficulty, UnhurriedPlayWinsWithEachHeroInTurn) {
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        // The remainder keeps the index inside the list and starts over at its first hero.
        EXPECT_TRUE(play(level, UNHURRIED, HEROES[level % HEROES.size()].type).isWon) << level;
    }
}

}  // namespace
}  // namespace qdr
