/*
 * Checks the three kinds of mine and the ice: the land mine's reach and arming, the ice mine's
 * hold on one zombie, and the mine at the head of a row that works once. Zombies are either placed
 * by fight() where a mine will meet them or shifted with moveTo() once it is armed. Freezing stops
 * a zombie's attack as well as its walk, so the tests also check that it takes up the right action
 * after the thaw.
 */
#include "battle/CombatTest.h"

namespace qdr {
namespace {

using Mines = CombatTest;

TEST_F(Mines, LandMineHurtsWhatIsWithinACellOfItInItsRow) {
    const Zombies zombies = fight({{"minerZombie", 1, 8},
                                   {"motaZombie", 1, 8},
                                   {"helicopterZombie", 1, 8},
                                   {"motaZombie", 1, 8},
                                   {"motaZombie", 2, 8}});
    // The Ref keeps the mine alive for the last check, after the battle has let go of it.
    const Ref<Humans> mine = &deploy(HUMAN_LAND_MINE, 1, 2);
    // Armed by now. The zombies waited at column 8 so that none met the mine earlier.
    wait(5.1);
    for (std::size_t i = 0; const double column : {3.0, 3.4, 1.6, 3.6, 3.0}) moveTo(*zombies[i++], column);
    wait(0.05);

    // The blast takes 200. It reaches from 1.6 to 3.4 around the mine in column 2 but not to 3.6
    // or to row 2, it hits the flier too, and health stops at 0.
    for (std::size_t i = 0; const int health : {0, 300, 0, 500, 500}) EXPECT_EQ(zombies[i++]->health, health);
    EXPECT_TRUE(heard("bomb_blast.mp3"));
    EXPECT_EQ(unitAt(1, 2), nullptr);
    EXPECT_NEAR(waitUntil([&] { return !mine->getParent(); }), 1, 0.1);
}

TEST_F(Mines, BiterThatSurvivesTheMineArmingUnderItWalksOn) {
    const Zombies zombies = fight({{"deathZombie", 1, 8}});
    deploy(HUMAN_LAND_MINE, 1, 2);
    // Not armed yet, so the zombie put next to the mine starts to bite it.
    wait(4.5);
    moveTo(*zombies[0], 3);
    wait(0.1);
    ASSERT_TRUE(zombies[0]->isCollisionAttackOn);

    EXPECT_EQ(nextLoss(*zombies[0]), 200);
    // The thing he was biting is gone, so the attack has to end. Biting the new block for 50
    // proves that he can also start another.
    EXPECT_TRUE(walks(*zombies[0]));
    EXPECT_EQ(nextLoss(deploy(HUMAN_ROAD_BLOCK, 1, 2)), 50);
}

TEST_F(Mines, IceMineHoldsOneZombieForTenSecondsEvenAcrossAPause) {
    // Only a tenth of a cell apart, yet the ice must take one and let the other walk on.
    const Zombies zombies = fight({{"motaZombie", 1, 3.1}, {"motaZombie", 1, 3.2}});
    deploy(HUMAN_NITRO_MINE, 1, 2);
    waitUntil([] { return !unitAt(1, 2); });
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "ice");
    EXPECT_TRUE(walks(*zombies[1], 1));

    pauseAndResume();
    // With up to 1 second spent on the other zombie, the 8 here and the 1.1 below, the hold comes
    // to about ten seconds of play, the pause not counted.
    EXPECT_FALSE(walks(*zombies[0], 8));
    EXPECT_TRUE(walks(*zombies[0], 1.1));
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "walk");
}

TEST_F(Mines, FrozenZombieWaitsForTheThawWhateverIsPlacedOrDiesInFrontOfIt) {
    givePower(POWER_FREEZE);
    const Zombies zombies = fight({{"motaZombie", 0, 2.9}, {"bombZombie", 1, 2.9}, {"motaZombie", 2, 2.9}});
    Humans& doomed = deploy(HUMAN_GEM_MINER, 2, 2);
    tapPower(POWER_FREEZE);
    const Humans& block = deploy(HUMAN_ROAD_BLOCK, 0, 2);
    const Humans& gun = deploy(HUMAN_ANTI_AIRCRAFT, 1, 2);
    // Clearing the cell in front of a frozen zombie must not set it walking, just as the units
    // placed in front of the other two must not start an attack.
    doomed.health = 0;

    EXPECT_FALSE(walks(*zombies[2], 9));
    EXPECT_TRUE(isUnhurt(block) && isUnhurt(gun));
    for (const Zombie* zombie : zombies) EXPECT_EQ(zombie->skeleton->getAnimationName(), "ice");

    EXPECT_TRUE(walks(*zombies[2], 1.5));
    // The bomber goes off after the thaw, not before, and the first zombie turns to the block for
    // 100 a bite.
    EXPECT_EQ(gun.health, 0);
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "attack");
    EXPECT_EQ(nextLoss(block), 100);
}

TEST_F(Mines, RowMineClearsTheGroundOfThreeColumnsOnce) {
    const Zombies zombies = fight({{"motaZombie", 1, 0},
                                   {"motaZombie", 1, 3},
                                   {"motaZombie", 1, 3.5},
                                   {"helicopterZombie", 1, 2.9},
                                   {"motaZombie", 2, 2}});
    waitUntil([&] { return kills() > 0; });
    // The zombie at column 0 sets it off. It kills up to column 3, and spares 3.5, the flier and
    // the other row.
    for (std::size_t i = 0; const int health : {0, 0, 500, 150, 500}) EXPECT_EQ(zombies[i++]->health, health);
    EXPECT_EQ(std::ranges::count(takeSounds(), "fire_arrow_hit_sound.mp3"), 2);

    // The row's mine is spent, so the next zombie to get there ends the game and the kills stay at
    // 2.
    moveTo(*zombies[2], 0);
    waitUntil([] { return battle().isGameOver; });
    EXPECT_EQ(kills(), 2);
}

}  // namespace
}  // namespace qdr
