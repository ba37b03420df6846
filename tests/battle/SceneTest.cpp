/*
 * Checks the battle scene as a whole: its opening, what it shows and reports, pausing, restarting,
 * and the hint to use a power. open() leaves the scene in its opening, while start() is used where
 * play itself matters. Pauses come from the back key or from the app going to the background, and
 * they have to stop zombies and the countdown together. The hint holds the battle in its own way,
 * so its tests also pause on top of it.
 */
#include "overlays/GamePauseLayer.h"
#include "support/BattleTest.h"

namespace qdr {
namespace {

using BattleScene = BattleTest;

TEST_F(BattleScene, PansToThePreviewsAndIsDeafUntilPlayBegins) {
    // The first zombie is due at second 51, so those seen in the opening are previews.
    open("message1_0_50\nscrewDriverZombie_0_51\nmotaZombie_0_52\nmotaZombie_1_52\nmessage2_0_53\njailZombie_0_54\n");
    wait(1.4);
    EXPECT_EQ(count("zombie_screw_driver"), 3);
    EXPECT_NEAR(find("zombie_mota").at.x, 0.74 * screenWidth() + field::cellWidth() / 2, 1);
    EXPECT_NEAR(find("zombie_mota").at.y, 0.52 * screenHeight(), 1);
    EXPECT_NEAR(find("zombie_jail").at.x, 0.86 * screenWidth() + field::cellWidth() / 2, 1);

    wait(1.6);
    // A drag, the back key and a trip to the background all come during the opening. None may
    // place a unit or leave a pause layer behind.
    drag(card(HUMAN_SOLDIER), cell(0, 0));
    back();
    background();
    foreground();
    EXPECT_EQ(unitAt(0, 0), nullptr);
    EXPECT_EQ(findNode<GamePauseLayer>(), nullptr);

    // Play begins about 1.4 + 1.6 + 1.6 = 4.6 seconds after opening.
    EXPECT_NEAR(waitUntil([] { return battle().isGameStarted; }), 1.6, 0.1);
    EXPECT_FALSE(sees("zombie_mota"));
    EXPECT_EQ(count("god_mine"), 5);
    EXPECT_EQ(playingMusic(), "gameplay.mp3");
    EXPECT_EQ(battle().arrayOfProducedIron.size(), 1u);
}

TEST_F(BattleScene, ReportsAFirstPlayOnlyOnce) {
    start(QUIET_LEVEL, 6);
    const std::string popularity = "LEVEL_ANALYTICS|LEVEL_POPULARITY|THEME1_LEVEL_6";
    EXPECT_EQ(takeAnalytics(), (Strings{popularity, "LEVEL_6_START|LEVEL_STARTED|LEVEL_STARTED",
                                        "LEVEL_ANALYTICS|ACTUAL_LEVEL_PLAYED|THEME1_LEVEL_6",
                                        "HERO_ANALYTICS|LEVEL_WITH_HERO|LEVEL_6"}));
    // Empties the record, so that the count below covers the second play alone.
    takeJavaCalls();

    // Without an engaged hero the battle has no hero layer, and the pointer stays null.
    settings().setInteger(key::ENGAGED_HERO, -1);
    battle().resetGame();
    wait(5);
    // The popularity is reported again, but the three lines that mark a first play are not.
    EXPECT_EQ(takeAnalytics(), (Strings{popularity, "HERO_ANALYTICS|LEVEL_WITHOUT_HERO|LEVEL_6"}));
    EXPECT_EQ(takeJavaCalls().size(), 2u) << "the heartbeat and the survey";
    EXPECT_EQ(battle().heroLayer, nullptr);
}

TEST_F(BattleScene, ShowsWhatThePlayerOwnsClosedUpFromTheLeft) {
    settings().setInteger(key::unlocked(HUMAN_SOLDIER), 0);
    settings().setInteger(key::GOLD, 37);
    givePower(POWER_FREEZE, 14);
    givePower(POWER_GEM);
    start(QUIET_LEVEL, 1);

    EXPECT_FALSE(sees(unitCard(HUMAN_SOLDIER).icon));
    // Gold is padded to four digits, 37 becoming "0037", and the stocks of the two owned powers
    // follow it.
    EXPECT_EQ(texts(), (Strings{"250", "0037", "14", "1", "75", "150", "100", "350", "350", "250", "200", "500"}));
    const Rect first = find("freeze_power_icon.png").box;
    EXPECT_NEAR(first.x, 0.02 * screenWidth(), 0.1);
    // Powers not owned leave no gap: the second icon starts 1.05 widths after the first.
    EXPECT_NEAR(find("gem_power_icon.png").box.x, first.x + 1.05 * first.width, 0.1);
}

TEST_F(BattleScene, TheBackKeyAndTheBackgroundPauseEverything) {
    // The zombie at second 500 keeps the countdown running long after the first has entered.
    start("screwDriverZombie_0_1\nscrewDriverZombie_0_500\n");
    wait(1.5);
    const Zombie& zombie = *battle().arrayOfIncomingZombies.at(0);
    const Vec2 before = zombie.getPosition();
    back();
    background();
    foreground();
    wait(3);
    // Three events that each ask for a pause must not stack up layers, or one press of the back
    // key would not be enough to resume.
    EXPECT_EQ(count("GAME PAUSED"), 1);
    EXPECT_EQ(zombie.getPosition(), before);
    EXPECT_TRUE(sees("499"));

    back();
    wait(1);
    EXPECT_LT(zombie.getPosition().x, before.x);
    // One second of play after three of pause takes the countdown from 499 to 498.
    EXPECT_TRUE(sees("498"));
    background();
    EXPECT_TRUE(sees("GAME PAUSED"));
}

TEST_F(BattleScene, ARestartFreesTheOldBattleAndLeavesTheNewOneWhole) {
    open("jailZombie_0_1\ndeathZombie_2_1\nmortarZombie_1_1\n", 5);
    // Counted when the battle is fresh, as the measure for the restarted one.
    const int nodesAtOpening = Node::liveCount();
    wait(5);
    place(HUMAN_SOLDIER, 0, 6);
    place(HUMAN_GEM_MINER, 1, 7);
    moveHero(2, 8);
    waitUntil([] { return !Common::arrayOfWeapon->empty(); });
    iron() = 5000;
    // The finger stays down through the restart on purpose.
    down(card(HUMAN_ROAD_BLOCK));

    battle().resetGame();
    step();
    // A higher count would mean that nodes of the old battle live on, a lower one that the new
    // battle is incomplete.
    EXPECT_EQ(Node::liveCount(), nodesAtOpening);
    EXPECT_EQ(playingMusic(), "");
    EXPECT_EQ(iron(), 550);
    // The list is static and shared by both battles, so clearing up the old one must not take away
    // the new one's.
    ASSERT_NE(Common::arrayOfWeapon, nullptr);

    // The finger that held a card in the old battle carries nothing in this one.
    wait(5);
    up(cell(0, 0));
    tap(cell(0, 0));
    EXPECT_EQ(unitAt(0, 0), nullptr);
    // The same unit can be placed in the same cell and fires again, so neither its card nor the
    // grid remembers the old battle.
    EXPECT_NE(place(HUMAN_SOLDIER, 0, 6), nullptr);
    waitUntil([] { return !Common::arrayOfWeapon->empty(); });
}

class PowerHint : public BattleTest {
public:
    static constexpr const char* TEXT = "You are under serious attack. Time to use power up.";
    // The third zombie comes at second 8. The hint is expected with three on the field.
    static constexpr const char* LEVEL = "helicopterZombie_0_1\njailZombie_1_1\njailZombie_3_8\n";

    PowerHint() { settings().setBool(key::FIRST_GIFT_COLLECTED, true); }
};

TEST_F(PowerHint, HoldsTheBattleThroughAPauseUntilAPowerIsTapped) {
    givePower(POWER_GEM, 2);
    start(LEVEL, 1);
    waitFor(TEXT);
    ASSERT_EQ(battle().arrayOfZombies.size(), 3u);
    const Zombie& zombie = *battle().arrayOfZombies[0];
    const Vec2 before = zombie.getPosition();
    // Pausing and resuming under the hint must not set the battle going, since the hint still
    // holds it.
    back();
    back();
    wait(2);
    EXPECT_EQ(zombie.getPosition(), before);
    EXPECT_NEAR(find("story_teller.png").box.y, 0, 0.1);

    // Tapping a power closes the hint, lets the zombies walk on and records that the gift has been
    // used.
    tapPower(POWER_GEM);
    wait(3);
    EXPECT_FALSE(sees(TEXT));
    EXPECT_LT(zombie.getPosition().x, before.x);
    EXPECT_TRUE(settings().getBool(key::FIRST_GIFT_USED));
}

TEST_F(PowerHint, StaysShutWhenThePlayerOwnsNoPower) {
    start(LEVEL, 1);
    wait(20);
    // All three have entered, so it is the lack of a power that keeps the hint away.
    EXPECT_EQ(battle().arrayOfZombies.size(), 3u);
    EXPECT_FALSE(sees(TEXT));
}

TEST_F(PowerHint, StaysShutOnceTheBattleIsLost) {
    givePower(POWER_GEM);
    start(LEVEL, 1);
    // Stops in the very frame the third zombie is there, so the battle is lost before the hint can
    // open.
    waitUntil([] { return battle().arrayOfZombies.size() == 3; });
    loseToFlier();
    wait(2);
    EXPECT_FALSE(sees(TEXT));
}

}  // namespace
}  // namespace qdr
