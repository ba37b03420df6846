/*
 * Checks how zombies bite a unit in their way and what becomes of both sides when one of them
 * dies. Each test starts a battle, moves the zombies next to column 2 and places a unit there.
 * Time then runs until a health, animation or kill count changes. Several cases turn on two things
 * happening within one frame.
 */
#include "battle/CombatTest.h"

namespace qdr {
namespace {

using Bite = CombatTest;

TEST_F(Bite, ZombiesEatAUnitAtTheirOwnPaceAndThenAllWalkOn) {
    // The zombie in row 2 has no unit before it and shows that a bite in row 1 does not hold up
    // other rows.
    const Zombies zombies = fight({{"motaZombie", 1, 3.2}, {"screwDriverZombie", 1, 3.45}, {"motaZombie", 2, 3.2}});
    const Humans& block = deploy(HUMAN_ROAD_BLOCK, 1, 2);
    waitUntil([&] { return zombies[0]->isCollisionAttackOn; });
    EXPECT_NEAR(zombies[0]->getPosition().x, field::cornerOf({1, 3}).x, 1);
    EXPECT_NEAR(waitUntil([&] { return block.health <= 200; }),
                2 * zombies[0]->skeleton->getAnimationDuration("attack"), 0.05);
    EXPECT_TRUE(sees("skeleton_catapult_blast"));
    EXPECT_TRUE(walks(*zombies[2]));
    waitUntil([&] { return zombies[1]->isCollisionAttackOn; });

    waitUntil([] { return battle().arrayOfHumans.empty(); });
    EXPECT_FALSE(block.isVisible());
    for (const Zombie* zombie : zombies) {
        EXPECT_TRUE(walks(*zombie));
        EXPECT_EQ(zombie->skeleton->getAnimationName(), "walk");
    }
    // The cell is free, and they are ready to bite again.
    EXPECT_EQ(unitAt(1, 2), nullptr);
    deploy(HUMAN_GEM_MINER, 1, 2);
    step();
    EXPECT_TRUE(zombies[0]->isCollisionAttackOn && zombies[1]->isCollisionAttackOn);
}

TEST_F(Bite, BombZombieTakesTheUnitWithHim) {
    const Zombies zombies = fight({{"bombZombie", 1, 3.1}});
    const Humans& block = deploy(HUMAN_ROAD_BLOCK, 1, 2);
    // The whole health goes in a single loss, not bite by bite.
    EXPECT_EQ(nextLoss(block), block.maxHealth);
    EXPECT_LT(waitUntil([&] { return kills() == 1; }), 0.11);
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "attack");
    waitUntil([&] { return !zombies[0]->getParent(); }, 5);
    // The kill was counted at the blast, and the removal of the body must not count it again.
    EXPECT_EQ(kills(), 1);
}

TEST_F(Bite, DeadBiterDoesNotWalkWhenItsVictimFalls) {
    const Zombies zombies = fight({{"screwDriverZombie", 1, 3}, {"motaZombie", 1, 3}});
    Humans& block = deploy(HUMAN_ROAD_BLOCK, 1, 2);
    deploy(HUMAN_BLACK_COMMANDO, 1, 0);
    waitUntil([&] { return kills() == 1; });
    EXPECT_TRUE(heard("Enemy_die_Gold_Coin.mp3"));

    // The unit falls with one biter dead and one alive, and only the living one may walk on.
    block.health = 0;
    EXPECT_FALSE(walks(*zombies[0]));
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "death");
    EXPECT_TRUE(walks(*zombies[1]));
}

TEST_F(Bite, UnitLeavesTheFieldWhenItsBiterDiesInTheSameFrame) {
    // With no latecomer the nuclear strike kills the last zombie, so the unit must also leave the
    // field when that same frame ends the fighting.
    for (const char* laterLines : {LATECOMER, ""}) {
        SCOPED_TRACE(laterLines);
        givePower(POWER_NUCLEAR);
        const Zombies zombies = fight({{"screwDriverZombie", 1, 3}}, laterLines);
        Humans& block = deploy(HUMAN_ROAD_BLOCK, 1, 2);
        // A click waits on its button, and so comes after whatever was set off before it for the same moment.
        down(find(powerUp(POWER_NUCLEAR).icon()).box.center());
        // The delay equals the button's spring-back time, so the unit's health runs out in the
        // frame in which the strike goes off.
        block.runAction(after(CustomMenuItemImage::SCALE_ANIM_DURATION, [&] { block.health = 0; }));
        up(find(powerUp(POWER_NUCLEAR).icon()).box.center());
        waitUntil([&] { return block.health == 0; });
        // This confirms that both deaths fell in the same frame, without which the checks below
        // would prove nothing.
        ASSERT_EQ(zombies[0]->health, 0);

        step();
        EXPECT_FALSE(block.isVisible());
        EXPECT_EQ(unitAt(1, 2), nullptr);
        shutDown();
    }
}

}  // namespace
}  // namespace qdr
