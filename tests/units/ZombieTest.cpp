/*
 * Checks the zombies without a real battle: stats and walking speed, stopping to bite, wounds,
 * freezing and stunning, dying, and throwing. Tests call the zombie's methods directly, in the
 * order a battle might, then let time pass and look at its position, its animation or the shared
 * list of shots. Several start an action twice or end effects in both orders, because overlapping
 * states are where a zombie could walk, throw or wake wrongly.
 */
#include "UnitsTest.h"

namespace qdr {
namespace {

using Zombies = UnitsTest;

TEST_F(Zombies, EachKindHasItsStatsAndWalksInFromTheRightAtItsSpeed) {
    const struct {
        const char* word;
        int health, bite, throwDamage;
        double pointsPerSecond;
    } kinds[] = {
        {"screwDriverZombie", 50, 15, 0, 12.31}, {"bombZombie", 100, 10000, 0, 9.47},
        {"minerZombie", 200, 35, 0, 13.25},      {"deathZombie", 350, 50, 0, 11.36},
        {"motaZombie", 500, 100, 0, 9.47},       {"mortarZombie", 150, 15, 15, 10.41},
        {"jailZombie", 120, 10, 10, 12.31},      {"helicopterZombie", 150, 0, 5, 9.47},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.word);
        const ZombieType type = findZombieByWord(kind.word)->type;
        // Added without a position, so the starting point checked below comes from the zombie's
        // own code.
        Zombie& zombie = *grid->addChild(makeZombie(type, 3));
        EXPECT_EQ(zombie.getZombieType(), type);
        EXPECT_EQ(zombie.health, kind.health);
        EXPECT_EQ(zombie.stats.collisionDamage, kind.bite);
        EXPECT_EQ(zombie.stats.rangedDamage, kind.throwDamage);
        EXPECT_EQ(zombie.isAirborne(), type == ZOMBIE_HELICOPTER);
        EXPECT_EQ(zombie.isExplodeOnContact(), type == ZOMBIE_BOMB);

        // The second call must not add a second walk.
        zombie.moveZombieTowardsDestination();
        zombie.moveZombieTowardsDestination();
        wait(10);
        // A screw driver zombie walks 123.1 points in ten seconds, from x = 889.39 to 766.29,
        // while y stays that of row 3. A doubled walk would miss this by far.
        EXPECT_LT(distanceFrom(zombie, {889.39 - 10 * kind.pointsPerSecond, 305.15}), 0.4);
    }
    EXPECT_EQ(findZombieByWord("zombie"), nullptr);
}

TEST_F(Zombies, StopsToBiteAndWalksOnAtTheSameSpeed) {
    Zombie& zombie = addZombie(ZOMBIE_MINER, {0, 2});
    const Vec2 start = zombie.getPosition();
    zombie.moveZombieTowardsDestination();
    // Stopping an action of another kind must leave the walk and its flag alone.
    zombie.stopActionByTag(Zombie::eZOMBIE_THROW_WEAPON_ACTION_TAG);
    EXPECT_TRUE(zombie.zombieMovingFlag);
    zombie.stopActionByTag(Zombie::eZOMBIE_WALK_ACTION_TAG);
    zombie.startCollisionAttackAnimation();
    wait(3);
    EXPECT_FALSE(zombie.zombieMovingFlag);
    // No frame has passed between the start of the walk and its end, so the position must match
    // exactly.
    EXPECT_EQ(zombie.getPosition(), start);
    EXPECT_EQ(zombie.getCurrentColumnNum(), 2);
    EXPECT_EQ(zombie.skeleton->getAnimationName(), "attack");

    zombie.walkOn();
    wait(3);
    EXPECT_NEAR(start.x - zombie.getPosition().x, 3 * zombie.speed, 0.3);
    // At 13.25 points a second it has gone about 40 points, enough to step from column 2 into
    // column 1.
    EXPECT_EQ(zombie.getCurrentColumnNum(), 1);
    EXPECT_EQ(zombie.skeleton->getAnimationName(), "walk");
}

TEST_F(Zombies, SomeWoundsShowAComicTextButAKillingBlowNever) {
    const auto showsText = [this] { return sees("skeleton_textanimation"); };
    Zombie& giant = addZombie(ZOMBIE_MOTA);
    int texts = 0;
    for (int hit = 0; hit < 150; ++hit) {
        giant.decreaseZombieHealth(1);
        texts += showsText();
        // Long enough for a text to vanish. If one lingered, the next hit would count it again, so
        // the test stops at once in that case.
        wait(0.65);
        ASSERT_FALSE(showsText());
    }
    // About one hit in three shows a text, but the number is not fixed, so 30 to 70 pass.
    EXPECT_NEAR(texts, 50, 20);
    // 150 hits of 1 leave 350 of 500, which is 70% on the bar.
    EXPECT_EQ(giant.health, 350);
    EXPECT_FLOAT_EQ(giant.healthBar->getPercentage(), 70);

    // Each blow takes at least the zombie's whole 50 health. Twenty are needed because one kill
    // without a text proves little: at one text in three wounds, twenty in a row would stay bare
    // by luck about 3 times in 10000.
    for (int damage = 50; damage < 70; ++damage) {
        EXPECT_EQ(addZombie(ZOMBIE_SCREW_DRIVER).decreaseZombieHealth(damage), 0);
    }
    EXPECT_FALSE(showsText());
}

TEST_F(Zombies, StandsUntilBothFreezeAndStunHaveEnded) {
    for (const bool thawsFirst : {true, false}) {
        Zombie& zombie = addZombie(ZOMBIE_SCREW_DRIVER);
        const Vec2 start = zombie.getPosition();
        const auto thawOrWake = [&](bool thaws) {
            thaws ? zombie.resumeSchedulerAndActions() : zombie.endStun();
            wait(1);
        };
        zombie.showIceBlockSpriteOnZombie();
        zombie.stun(Node::create());
        zombie.moveZombieTowardsDestination();
        // Resuming the whole grid, as after a pause, must not free a zombie that is still held.
        Common::resumeActionAndSchedulerForNode(*grid);
        EXPECT_EQ(zombie.skeleton->getAnimationName(), "ice");
        // The first call ends one effect and the second, with the flag negated, ends the other.
        // The zombie may move only after both.
        thawOrWake(thawsFirst);
        EXPECT_EQ(zombie.getPosition(), start);
        thawOrWake(!thawsFirst);
        EXPECT_LT(zombie.getPosition().x, start.x);
    }
}

TEST_F(Zombies, EachKindDiesAndLeavesTheFieldEvenWhenFrozen) {
    for (const ZombieType type : ZOMBIE_TYPES) {
        Zombie& zombie = addZombie(type);
        // Flying zombies are left unfrozen here; the others must die through the ice.
        if (!zombie.isAirborne()) zombie.showIceBlockSpriteOnZombie();
        zombie.removeZombieAfterDie();
    }
    wait(2.5);
    EXPECT_TRUE(grid->getChildren().empty());
}

TEST_F(Zombies, OnlyThrowersAskForDecisionsAndAtOneRhythm) {
    std::map<ZombieType, int> decisions;
    for (const ZombieType type : ZOMBIE_TYPES) {
        Zombie& zombie = addZombie(type);
        // The second call must not start a second timer, which would double the counts. `type` is
        // captured by value because the callbacks run after this loop, when its variable is gone.
        for (int call = 0; call < 2; ++call) zombie.startRangeFiring([&decisions, type] { ++decisions[type]; });
    }
    wait(3.1);
    // Kinds that never ask have no entry at all, since an entry appears with its first decision.
    // The helicopter asks about three times a second, the other two once.
    EXPECT_EQ(decisions, (std::map<ZombieType, int>{{ZOMBIE_MORTAR, 3}, {ZOMBIE_JAIL, 3}, {ZOMBIE_HELICOPTER, 9}}));
}

TEST_F(Zombies, AThrowFliesToTheLeftEdgeEvenWhenItsThrowerIsGone) {
    const struct {
        ZombieType type;
        const char* image;
        double windUp;
        Vec2 start;
        double pointsPerSecond;
    } throwers[] = {
        {ZOMBIE_MORTAR, "commando_fire_ball.png", 0.909, {655.9, 255.0}, 2640},
        {ZOMBIE_JAIL, "jail_zombie_weapon.png", 0.086, {674.7, 298.4}, 1760},
        {ZOMBIE_HELICOPTER, "air_bomber_bullet.png", 0, {655.9, 256.9}, 1320},
    };
    for (const auto& thrower : throwers) {
        SCOPED_TRACE(thrower.image);
        Zombie& zombie = addZombie(thrower.type);
        zombie.startRangeFireSkeletonAnimation(*this);
        EXPECT_FALSE(zombie.zombieMovingFlag);
        EXPECT_NEAR(waitForShot(), thrower.windUp, TWO_FRAMES);
        // This reference keeps the weapon readable after it has left both the list and the grid.
        const Ref<WeaponLayer> weapon = shots().at(0);
        EXPECT_TRUE(sees(thrower.image));
        EXPECT_LT(distanceFrom(*weapon, thrower.start), 0.2);
        EXPECT_EQ(weapon->side, SIDE_ZOMBIE);
        EXPECT_EQ(weapon->damage, zombie.stats.rangedDamage);
        // One below the thrower, so the weapon is drawn behind it.
        EXPECT_EQ(weapon->getZOrder(), zombie.getZOrder() - 1);

        zombie.removeFromParent();
        // Drops the last reference held here, so `zombie` must not be used from this point on.
        zombies.clear();
        // The flight ends at x = 0, so its time is the starting x over the speed: 655.9 / 2640 is
        // about 0.25 seconds for the mortar zombie.
        EXPECT_NEAR(waitForShotsToEnd(), thrower.start.x / thrower.pointsPerSecond, TWO_FRAMES);
        EXPECT_LT(distanceFrom(*weapon, {0, thrower.start.y}), 0.2);
        EXPECT_TRUE(grid->getChildren().empty());
    }
}

TEST_F(Zombies, ThrowsNothingWhenTheTargetFallsDuringTheWindUp) {
    Zombie& convict = addZombie(ZOMBIE_JAIL);
    convict.startRangeFireSkeletonAnimation(*this);
    // The target disappears after the throw has begun. The wind-up takes 0.086 seconds, so by 0.2
    // the zombie must have looked again and let the throw go.
    hasTargetInRow = false;
    wait(0.2);
    EXPECT_TRUE(shots().empty());
    EXPECT_FLOAT_EQ(convict.skeleton->getTimeScale(), 0.6);
}

}  // namespace
}  // namespace qdr
