/*
 * Checks the hero's fights: the swordsman at close quarters, the archer and the robot along their
 * rows, the earthquake, and his death and rebirth. The tests choose a hero with engage(), whose
 * optional second argument of 5 brings stronger hits and the special attacks, and then lay out
 * zombies with fight(). Expected healths are written as full health less hits times damage, so
 * that a failure shows which count is off. Several tests pause in the middle, since stuns and the
 * rebirth have to wait while the game stands still.
 */
#include "battle/CombatTest.h"

namespace qdr {
namespace {

// The hero starts in row 2 and column 0.
using HeroCombat = CombatTest;

TEST_F(HeroCombat, SwordsmanTradesBlowsWithEachZombieThatReachesHim) {
    engage(HERO_SWORD);
    const Zombies zombies = fight({{"screwDriverZombie", 2, 1}, {"minerZombie", 2, 1}, {"motaZombie", 1, 2}});
    // Time for three blows of 15 to both zombies in his cell, leaving 5 and 155. He takes three
    // hits of 15 and two of 35 in return and is left with 685.
    wait(6.2);
    EXPECT_EQ(zombies[0]->health, 50 - 3 * 15);
    EXPECT_EQ(zombies[1]->health, 200 - 3 * 15);
    EXPECT_TRUE(isUnhurt(*zombies[2]));
    EXPECT_EQ(hero().health, 800 - 3 * 15 - 2 * 35);

    waitUntil([&] { return zombies[0]->health == 0; });
    EXPECT_FALSE(walks(*zombies[0]));
    // One opponent has fallen, but the fight has to go on for the other. He returns to "stand" a
    // frame after the last one dies.
    EXPECT_TRUE(hero().isCollisionAttackRunning);
    waitUntil([&] { return zombies[1]->health == 0; });
    step();
    EXPECT_EQ(hero().skeleton->getAnimationName(), "stand");
}

TEST_F(HeroCombat, MovingAwayEndsTheFightForBoth) {
    engage(HERO_SWORD);
    const Zombies zombies = fight({{"minerZombie", 2, 1}});
    // Short enough that no blow has landed yet, so both must still be unhurt after he leaves.
    wait(0.5);
    moveHero(0, 0);
    EXPECT_TRUE(walks(*zombies[0], 4));
    EXPECT_TRUE(isUnhurt(hero()) && isUnhurt(*zombies[0]));
    EXPECT_EQ(hero().skeleton->getAnimationName(), "stand");
}

TEST_F(HeroCombat, ShootersFireEveryTwoSecondsAlongTheirRow) {
    for (const auto& [type, damage] : {std::pair{HERO_ARCHER, 30}, std::pair{HERO_MAGIC, 45}}) {
        SCOPED_TRACE(type);
        engage(type);
        const Zombies zombies = fight({{"motaZombie", 2, 6}, {"motaZombie", 3, 4}});
        // Seven equal hits in a row show that no shot is special without the 5, unlike the third
        // one in the freezing test below.
        for (int shot = 0; shot < 7; ++shot) EXPECT_EQ(nextLoss(*zombies[0]), damage);
        // The health is copied into the lambda once, when it is made, so the wait ends at the
        // first loss after that.
        EXPECT_NEAR(waitUntil([&, before = zombies[0]->health] { return zombies[0]->health < before; }), 2, 0.05);
        EXPECT_TRUE(isUnhurt(*zombies[1]));
        shutDown();
    }
}

TEST_F(HeroCombat, ArchersFanReachesTheNeighbouringRows) {
    engage(HERO_ARCHER, 5);
    const Zombies zombies = fight({{"motaZombie", 2, 7}, {"motaZombie", 1, 5.5}, {"motaZombie", 3, 4.5}});
    // The zombie in row 3 is the nearest, so the side shot of the fan reaches it before the others
    // are hit.
    EXPECT_EQ(nextLoss(*zombies[2]), 35);
    wait(1);
    // Four hits in his own row leave 360, while the neighbour in row 1 has taken one and has 465.
    EXPECT_EQ(zombies[0]->health, 500 - 4 * 35);
    EXPECT_EQ(zombies[1]->health, 500 - 35);
}

TEST_F(HeroCombat, RobotsThirdShotFreezesWithoutHurting) {
    engage(HERO_MAGIC, 5);
    const Zombies zombies = fight({{"motaZombie", 2, 7}});
    waitUntil([&] { return zombies[0]->skeleton->getAnimationName() == "ice"; });
    // Two shots of 50 leave 400. The third brings the ice and takes nothing.
    EXPECT_EQ(zombies[0]->health, 500 - 2 * 50);
    EXPECT_FALSE(walks(*zombies[0], 2.9));
    EXPECT_TRUE(walks(*zombies[0]));
}

TEST_F(HeroCombat, EarthquakeStunsTheGroundAroundHimForASecondEvenAcrossAPause) {
    engage(HERO_SWORD, 5);
    // The first two are in reach. The others are spared for one reason each: too far off, in the
    // air, and two rows away.
    const Zombies zombies = fight({{"minerZombie", 2, 1},
                                   {"motaZombie", 1, 2},
                                   {"motaZombie", 3, 3.5},
                                   {"helicopterZombie", 3, 2},
                                   {"motaZombie", 0, 2}});
    waitFor("skeleton_star");
    EXPECT_EQ(count("skeleton_star"), 2);
    // The pause lasts 2 seconds, longer than the stun itself, so a stun that ran on meanwhile
    // would be over at the next check.
    back();
    wait(2);
    back();
    EXPECT_FALSE(walks(*zombies[1], 0.9));
    EXPECT_TRUE(walks(*zombies[1], 0.5));
    EXPECT_FALSE(sees("skeleton_star"));

    wait(2);
    // A single loss of 10 even after the extra wait. Index 0 is left out because it also trades
    // blows with the hero.
    EXPECT_EQ(zombies[1]->health, 500 - 10);
    for (std::size_t i = 2; i < zombies.size(); ++i) EXPECT_TRUE(isUnhurt(*zombies[i])) << i;
}

TEST_F(HeroCombat, DeadHeroLiesStillUntilHisRebirthEvenAcrossAPause) {
    engage(HERO_ARCHER);
    // The bomber kills him at once and dies with it, the second walks on past the grave, and the
    // third stays far off as a target for after the rebirth.
    const Zombies zombies = fight({{"bombZombie", 2, 1.05}, {"motaZombie", 2, 1}, {"motaZombie", 2, 8.8}});
    EXPECT_EQ(nextLoss(hero()), hero().maxHealth);
    EXPECT_TRUE(sees("hero_death_grave.png"));
    EXPECT_TRUE(walks(*zombies[1]));
    EXPECT_EQ(kills(), 1);

    pauseAndResume();
    EXPECT_NEAR(waitUntil([] { return hero().isAlive; }), 44.5, 0.5);
    // The zombie in his row is unhurt after all that time, so a dead hero does not shoot. His next
    // hit on it is the usual 30.
    EXPECT_TRUE(isUnhurt(hero()) && isUnhurt(*zombies[2]));
    EXPECT_FALSE(sees("hero_death_grave.png"));
    EXPECT_EQ(nextLoss(*zombies[2]), 30);
}

}  // namespace
}  // namespace qdr
