/*
 * Plays battles to their end and checks what a win or a loss leaves behind: the analytics event,
 * the music, the stored progress, the gold and the layer that opens. The tests that win go through
 * nukeTheFirstZombie, which empties the analytics just before the killing tap, so the next reading
 * holds only what the end of the battle sent. The tests that lose let a flier through with
 * loseToFlier.
 */
#include "overlays/GameOverPopUpLayer.h"
#include "overlays/GamePauseLayer.h"
#include "overlays/NewHumanUnlockPopUpLayer.h"
#include "support/BattleTest.h"

namespace qdr {
namespace {

class BattleEnd : public BattleTest {
public:
    void nukeTheFirstZombie(const std::string& levelText, int level) {
        givePower(POWER_NUCLEAR);
        start(levelText, level);
        waitUntil([] { return !battle().arrayOfZombies.empty(); });
        takeAnalytics();
        tapPower(POWER_NUCLEAR);
    }
    int stored(const std::string& name) { return settings().getInteger(name); }
};

TEST_F(BattleEnd, OnlyAWinOfTheNewestLevelMovesThePlayerOn) {
    struct Case {
        int level;
        int newest;
        int newestAfter;
        int clears;
    };
    settings().setInteger(key::unlocked(HUMAN_BLACK_COMMANDO), 0);
    // Winning level 4 while 4 is the newest moves the player to 5 and counts a clear; winning it
    // again with 5 open changes neither. Level 15 still counts as a clear, though the stored level
    // stays at 15.
    for (const auto [level, newest, newestAfter, clears] : {Case{4, 4, 5, 1}, Case{4, 5, 5, 0}, Case{15, 15, 15, 1}}) {
        SCOPED_TRACE(formatted("level %d of %d", level, newest));
        settings().setInteger(key::unlockedLevel(1), newest);
        settings().setInteger(key::LEVELS_CLEARED, 0);
        settings().setInteger(key::SHOW_PATH_PROGRESS, 0);
        nukeTheFirstZombie("jailZombie_0_1\n", level);
        EXPECT_EQ(takeAnalytics(), Strings{formatted("LEVEL_ANALYTICS|GAME_WIN|LEVEL_%d", level)});
        EXPECT_EQ(playingMusic(), "game_win.mp3");
        EXPECT_EQ(stored(key::unlockedLevel(1)), newestAfter);
        EXPECT_EQ(stored(key::LEVELS_CLEARED), clears);
        EXPECT_EQ(stored(key::SHOW_PATH_PROGRESS), clears);
        EXPECT_EQ(stored(key::unlocked(HUMAN_BLACK_COMMANDO)), 1);
        shutDown();
    }
}

TEST_F(BattleEnd, TheBagPaysOnceWithTheUnfiredMinesAndTheBonus) {
    nukeTheFirstZombie("jailZombie_4_1\n", 12);
    battle().arrayOfGrassMowers[1]->isVehicleActivated = true;
    const Vec2 start = find("rotating_sprite_new.png").at;
    tapImage("potli.png");
    back();
    drag(card(HUMAN_SOLDIER), cell(0, 0));
    // Ten seconds are enough to show that the first tap, made while the bag was in the air,
    // started no payment that arrives late.
    wait(10);
    EXPECT_EQ(goldBalance(), 0) << "the bag was still in the air";
    EXPECT_EQ(findNode<GamePauseLayer>(), nullptr);
    EXPECT_EQ(unitAt(0, 0), nullptr);
    EXPECT_NEAR(find("rotating_sprite_new.png").at.x, start.x - 2 * field::cellWidth(), 5);

    tapImage("potli.png");
    EXPECT_TRUE(sees("1500"));
    // The second tap on the landed bag must add nothing: the balance below is 1500, not 3000.
    tapImage("potli.png");
    wait(2.3);
    EXPECT_EQ(goldBalance(), 1500);
    EXPECT_NEAR(waitUntil([&] { return findNode<NewHumanUnlockPopUpLayer>(); }), 3.6, 0.1);
    // The count is 400 above the bag's 1500, and the balance is a further 700 above the count, so
    // the two differ on purpose.
    EXPECT_EQ(stored(key::GOLD_COLLECTED), 1900);
    EXPECT_EQ(goldBalance(), 1900 + 700);
}

TEST_F(BattleEnd, ABannerAfterTheLastKillWinsTheLevel) {
    nukeTheFirstZombie("jailZombie_0_1\nmessage3_0_12\n", 3);
    EXPECT_EQ(kills(), 1);
    EXPECT_FALSE(battle().isLevelCompleted);
    // The kill alone does not complete the level while the message is still due; the bag appears
    // once the banner has come.
    waitFor("Last Wave Of Zombies");
    EXPECT_TRUE(sees("potli.png"));
}

TEST_F(BattleEnd, AnIntruderEndsTheBattleInTheDark) {
    start("helicopterZombie_3_1\n");
    takeAnalytics();
    loseToFlier();
    EXPECT_EQ(takeAnalytics(), Strings{"LEVEL_ANALYTICS|GAME_LOOSE|LEVEL_3"});
    EXPECT_EQ(playingMusic(), "game_loose.mp3");
    EXPECT_EQ(see().back().name, "zombie_air_bomber");

    back();
    drag(card(HUMAN_SOLDIER), cell(0, 0));
    EXPECT_EQ(findNode<GamePauseLayer>(), nullptr);
    EXPECT_EQ(unitAt(0, 0), nullptr);
    EXPECT_NEAR(waitUntil([&] { return findNode<GameOverPopUpLayer>(); }), 2.8, 0.1);
}

TEST_F(BattleEnd, ALateBombDoesNotWinALostBattle) {
    givePower(POWER_AIR_STRIKE);
    start("helicopterZombie_1_1\n");
    waitUntil([] { return !battle().arrayOfZombies.empty(); });
    // One point of health lets the air strike kill the flier even though its bombs land after the
    // battle is lost.
    battle().arrayOfZombies[0]->health = 1;
    tapPower(POWER_AIR_STRIKE);
    loseToFlier();
    waitUntil([&] { return kills() == 1; }, 5);
    EXPECT_FALSE(battle().isLevelCompleted);
    EXPECT_FALSE(sees("potli.png"));
}

}  // namespace
}  // namespace qdr
