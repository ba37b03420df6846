/*
 * Checks how a level's text becomes zombies in time. A line holds a name, a row and a second
 * joined by underscores, and start() plays a battle from such text. The tests follow the lines
 * into the lists of zombies, and the bad ones into the error log or, when nothing can be played,
 * into a message box on the map.
 */
#include "screens/LevelLayer.h"
#include "support/BattleTest.h"

namespace qdr {
namespace {

using LevelFile = BattleTest;

TEST_F(LevelFile, ReleasesEachLineAtItsSecondWhileTheCountdownFollowsTheLast) {
    // An extra field and a plus sign must not spoil a line. The bombZombie line ends without a
    // line break, and no zombie is expected from it at second 1.
    start("motaZombie_1_2_ignored\nmessage1_9_2\nhelicopterZombie_+4_6\njailZombie_0_4\nbombZombie_0_1");
    const auto& zombies = battle().arrayOfIncomingZombies;
    wait(1.9);
    EXPECT_TRUE(zombies.empty());
    EXPECT_TRUE(sees("3"));

    wait(0.2);
    // At 2.1 seconds two lines are due, yet the list holds one zombie: a message adds none, and
    // its row of 9 does no harm.
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(zombies[0]->zombieType, ZOMBIE_MOTA);
    EXPECT_EQ(zombies[0]->getZOrder(), 49);
    EXPECT_EQ(find("First Wave Of Zombies").node->getColor(), GREEN);

    wait(4);
    EXPECT_LT(find("timer.png").box.center().y, 0);
    EXPECT_EQ(zombies.back()->zombieType, ZOMBIE_HELICOPTER);
    EXPECT_EQ(zombies.back()->getZOrder(), 93);
    EXPECT_EQ(zombies.back()->getTag(), 3002);
}

TEST_F(LevelFile, ZombiesThatArriveTogetherEnterOneAFrame) {
    start("jailZombie_3_1\njailZombie_0_1\n");
    waitUntil([] { return !battle().arrayOfZombies.empty(); });
    // Both are due in the same second, but the one written first, in row 3, enters a frame ahead.
    ASSERT_EQ(battle().arrayOfZombies.size(), 1u);
    EXPECT_EQ(battle().arrayOfZombies[0]->rowNum, 3);
    step();
    EXPECT_EQ(battle().arrayOfZombies.size(), 2u);
}

TEST_F(LevelFile, LinesThatCouldNeverBeResolvedAreLoggedAndLeftOut) {
    start("\nmotaZombie_1\nMotaZombie_1_1\nmotaZombie_1_0\nmotaZombie_5_1\nmotaZombie_-1_1\nwitchZombie_7_2\n");
    const Strings errors = takeErrors();
    ASSERT_EQ(errors.size(), 6u);
    for (int line = 1; line <= 6; ++line) {
        EXPECT_NE(errors[line - 1].find(formatted("theme_1/level_3.txt:%d:", line)), std::string::npos);
    }
    EXPECT_NEAR(waitUntil([] { return battle().isLevelCompleted; }), 2, 0.05);
}

TEST_F(LevelFile, OneWithNothingToPlayLeadsToTheMap) {
    // The zombie line is well formed but has no line break after it, and the level still counts as
    // having nothing to play. No file is written here for level 99.
    writeAsset("theme_1/level_4.txt", "nonsense\nmotaZombie_1_1");
    launch();
    for (const int level : {4, 99}) {
        settings().setInteger(key::SELECTED_LEVEL, level);
        director().replaceScene(_GamePlayLayer::createScene());
        step();
        EXPECT_NE(findNode<_LevelLayer>(), nullptr);
        const Strings boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].starts_with(formatted("theme_1/level_%d.txt", level)));
        EXPECT_FALSE(takeErrors().empty());
    }
}

}  // namespace
}  // namespace qdr
