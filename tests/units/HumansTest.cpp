/*
 * Checks the defending units on an otherwise empty grid: health and shot damage, reload times, the
 * flight of their shots, and their boosts. A test places a unit, makes it act, lets game time run
 * until a flag or the shared list of shots changes, and compares the seconds, angles or positions
 * with fixed numbers. Tests that shoot twice with one unit wait for `isFiring` to clear in
 * between.
 */
#include "UnitsTest.h"

namespace qdr {
namespace {

class Defenders : public UnitsTest {
protected:
    static constexpr Vec2 TARGET{700, 256};

    // Asks the unit to attack whenever it is ready, as the battle does.
    int countShots(Humans& unit, int seconds) {
        int fired = 0;
        // Time advances in the loop header, so a frame also passes when a reloading unit is
        // skipped by `continue`.
        for (int frame = 0; frame < 60 * seconds; ++frame, step()) {
            if (unit.isFiring) continue;
            fire(unit, TARGET);
            ++fired;
        }
        return fired;
    }
};

TEST_F(Defenders, EachTypeHasItsStatsAndLosesHealthDownToZero) {
    const struct {
        HumanType type;
        int health, rangedAttack;
    } types[] = {
        {HUMAN_GEM_MINER, 50, 0},      {HUMAN_SOLDIER, 125, 3},        {HUMAN_BLACK_COMMANDO, 120, 50},
        {HUMAN_MORTAR_RANGER, 90, 20}, {HUMAN_LAND_MINE, 50, 0},       {HUMAN_ROAD_BLOCK, 300, 0},
        {HUMAN_NITRO_MINE, 1, 0},      {HUMAN_ANTI_AIRCRAFT, 150, 10},
    };
    for (const auto& [type, health, rangedAttack] : types) {
        SCOPED_TRACE(type);
        Humans& unit = addHuman(type);
        const Ref<WeaponLayer> shot = unit.globalAttack(TARGET);
        // No shot at all counts as 0 damage.
        EXPECT_EQ(shot ? shot->damage : 0, rangedAttack);
        if (shot) grid->addChild(shot);
        // Health stops at zero: a soldier with 125 loses 124 and keeps 1, then loses 2 and reports
        // 0, not -1.
        EXPECT_EQ(unit.decreaseHumanHealth(health - 1), 1);
        EXPECT_EQ(unit.decreaseHumanHealth(2), 0);
        EXPECT_EQ(unit.healthBar->getPercentage(), 0);
        EXPECT_EQ(unit.healthBar->isVisible(), type != HUMAN_NITRO_MINE);
    }
}

TEST_F(Defenders, EachGunnerReloadsInItsTimeAndItsShotOutlivesIt) {
    const struct {
        HumanType type;
        double reload, lifetime;
        int z;
    } gunners[] = {
        {HUMAN_SOLDIER, 0.25, 2.49, 0},
        {HUMAN_BLACK_COMMANDO, 4, 1.09, 2},
        {HUMAN_MORTAR_RANGER, 2, 2.9, 56},
        {HUMAN_ANTI_AIRCRAFT, 0.25, 1.19, 2},
    };
    for (const auto& [type, reload, lifetime, z] : gunners) {
        SCOPED_TRACE(type);
        Humans& unit = addHuman(type);
        EXPECT_EQ(fire(unit, TARGET)->getZOrder(), z);
        EXPECT_EQ(takeSounds(), Strings{"button.mp3"});
        EXPECT_NEAR(waitUntil([&] { return !unit.isFiring; }), reload, TWO_FRAMES);
        // The first shot must be gone before the second is fired, or the lifetime measured below
        // would mix the two.
        waitForShotsToEnd();
        wait(0.5);

        fire(unit, TARGET);
        // Drops the second shot's sound, so that the next gunner's check finds nothing but its
        // own.
        takeSounds();
        // The shooter goes while its shot is in the air, which must neither end nor prolong the
        // flight.
        unit.removeFromParent();
        EXPECT_NEAR(waitForShotsToEnd(), lifetime, 2 * TWO_FRAMES);
        step();
        EXPECT_TRUE(grid->getChildren().empty());
    }
}

TEST_F(Defenders, AShellWaitsThenArcsNoseFirstOntoItsTarget) {
    // The reference keeps the shell readable after it has left the grid.
    const Ref<WeaponLayer> shell = fire(addHuman(HUMAN_MORTAR_RANGER), TARGET);
    const Vec2 start = shell->getPosition();
    wait(1.35);
    EXPECT_EQ(shell->getPosition(), start);
    wait(0.2);
    // Angles count clockwise, so 360 - 40 is a nose pointing 40 degrees up. The shell lives 2.9
    // seconds and is halfway at 2.15, so it takes off at about 1.4. This look at 1.55 and the
    // later one at 2.75 are both 0.15 seconds from an end of the arc.
    EXPECT_NEAR(shell->getRotation(), 360 - 40, 5);
    wait(0.6);
    EXPECT_NEAR(shell->getPosition().y, (start.y + TARGET.y) / 2 + 150, 2);
    wait(0.6);
    // On the way down the angle runs past 360 instead of wrapping, so 43 would not match.
    EXPECT_NEAR(shell->getRotation(), 360 + 43, 5);
    waitForShotsToEnd();
    EXPECT_LT(distanceFrom(*shell, TARGET), 0.1);
    EXPECT_TRUE(sees("skeleton_catapult_blast"));
    wait(0.35);
    // The blast has cleaned itself up and the ranger alone remains.
    EXPECT_EQ(grid->getChildren().size(), 1);
}

TEST_F(Defenders, OnlyAShellTurnsAndOnlyWhenItHasMoved) {
    const auto addShot = [this](HumanType type) {
        WeaponLayer* shot =
            grid->addChild(WeaponLayer::create("morter_fire.png", SIDE_DEFENDER, type, 1, false, 0, false));
        shot->scheduleTickAndSetEndPosition({50, 0});
        return shot;
    };
    WeaponLayer* shell = addShot(HUMAN_MORTAR_RANGER);
    WeaponLayer* bullet = addShot(HUMAN_SOLDIER);
    // Each angle follows from the step since the previous point: (9, 9) to (19, 19) goes up and
    // right, 45 degrees anticlockwise, hence 315. Staying at (19, 19) must keep 315, and the first
    // point must not turn the shell yet.
    const std::pair<Vec2, float> path[] = {
        {{9, 9}, 0}, {{19, 19}, 315}, {{19, 19}, 315}, {{19, 30}, 270}, {{19, 0}, 90}, {{80, 0}, 180}, {{70, 10}, 225},
    };
    for (const auto& [point, rotation] : path) {
        shell->setPosition(point);
        bullet->setPosition(point);
        wait(0.05);
        EXPECT_NEAR(shell->getRotation(), rotation, 0.01) << testing::PrintToString(point);
        EXPECT_EQ(bullet->getRotation(), 0);
    }
}

TEST_F(Defenders, TurningOneAntiAircraftGunTurnsNoOther) {
    Humans& gun = addHuman(HUMAN_ANTI_AIRCRAFT);
    const Humans& other = addHuman(HUMAN_ANTI_AIRCRAFT);
    const float level = other.skeleton->getLocalBounds().height;
    const Ref<WeaponLayer> shot = fire(gun, gun.getPosition() + Vec2{300, 300});
    EXPECT_NEAR(shot->getRotation(), -43, 1);
    // Compared before any time passes, so nothing but the aiming itself could have changed the
    // other gun.
    EXPECT_EQ(other.skeleton->getLocalBounds().height, level);
    wait(1);
    EXPECT_GT(gun.skeleton->getLocalBounds().height, 1.2 * level);
}

TEST_F(Defenders, AShotAtATargetNearerThanTheMuzzleArrivesAtOnce) {
    Humans& gun = addHuman(HUMAN_ANTI_AIRCRAFT);
    fire(gun, gun.getPosition() + Vec2{30, 20});
    // Far less than the 1.19 seconds that this gun's shot takes to the usual target.
    EXPECT_NEAR(waitForShotsToEnd(), 0.1, TWO_FRAMES);
}

TEST_F(Defenders, ALandMineArmsAfterFiveSeconds) {
    Humans& mine = addHuman(HUMAN_LAND_MINE);
    mine.activationActionOnMine();
    EXPECT_NEAR(waitUntil([&] { return mine.isMineActivated; }), 5, TWO_FRAMES);
}

TEST_F(Defenders, ABoostedSoldierFiresTwiceAsFastForFiveSeconds) {
    Humans& soldier = addHuman(HUMAN_SOLDIER);
    soldier.gunmanBoost();
    EXPECT_TRUE(sees("human_power_skeleton"));
    // A reload of 0.25 seconds gives 20 shots in five seconds, and half of that gives 40. The
    // margin is wider here because a reload ends on a whole frame: 0.125 seconds are 7.5 frames,
    // and waiting 8 makes 38 shots out of 300 frames.
    EXPECT_NEAR(countShots(soldier, 5), 40, 3);
    EXPECT_NEAR(countShots(soldier, 5), 20, 1);
    EXPECT_FALSE(sees("human_power_skeleton"));
}

TEST_F(Defenders, ABoostedMortarSendsASilentShellAtEachZombieToItsRight) {
    Humans& mortar = addHuman(HUMAN_MORTAR_RANGER, {2, 3});
    // The mortar stands in column 3, so the zombies in columns 6 and 8 are targets and the one in
    // column 1 is behind it.
    for (const field::Cell cell : {field::Cell{0, 6}, {2, 1}, {4, 8}}) {
        addZombie(ZOMBIE_SCREW_DRIVER, cell).setTag(3000 + cell.row);
    }
    // Set by hand, so no reload is running that could clear it: the boost has to.
    mortar.isFiring = true;
    mortar.catapaultBoost();
    // A copy, because the live list empties as the shells land.
    const Common::Weapons shells = shots();
    ASSERT_EQ(shells.size(), 2);
    // A shell's tag is its zombie's tag plus 2000: 3000 becomes 5000 and 3004 becomes 5004.
    EXPECT_EQ(shells[0]->getTag(), 5000);
    EXPECT_EQ(shells[1]->getTag(), 5004);
    EXPECT_TRUE(shells[1]->isSpecialWeapon);
    EXPECT_EQ(takeSounds(), Strings{});
    EXPECT_NEAR(waitUntil([&] { return !mortar.isPowerActivated; }), 1.8, 2 * TWO_FRAMES);
    waitForShotsToEnd();
    EXPECT_LT(distanceFrom(*shells[1], zombies[2]->getPosition()), 0.1);
    EXPECT_FALSE(mortar.isFiring);

    // With nothing to shoot at it must still come out of the boost reloaded.
    zombies.clear();
    fire(mortar, TARGET);
    mortar.catapaultBoost();
    // The 1.8 seconds of the boost and then a whole reload of 2.
    EXPECT_NEAR(waitUntil([&] { return !mortar.isFiring; }), 3.8, 2 * TWO_FRAMES);
}

TEST_F(Defenders, AMinerKeepsOneProductionChainThroughOverlappingBoosts) {
    Humans& miner = addHuman(HUMAN_GEM_MINER);
    miner.produceIronAfter(9);
    for (int boost = 0; boost < 3; ++boost) {
        miner.creatorBoost();
        wait(2.5);
    }
    wait(2);
    // Three boosts at 0, 2.5 and 5 seconds bring 15 gems. It is now 9.5 seconds, so the production
    // first due at 9 must have been cancelled, or there would be 16.
    EXPECT_EQ(gems, 15);
    EXPECT_FALSE(miner.isPowerActivated);

    EXPECT_NEAR(waitUntil([&] { return gems > 15; }), 11.5, 2.1);
    wait(55);
    // After the sixteenth gem a single chain adds one every 10 seconds, five within 55, which
    // makes 21. A second chain left over from a boost would push the count higher.
    EXPECT_EQ(gems, 21);
}

}  // namespace
}  // namespace qdr
