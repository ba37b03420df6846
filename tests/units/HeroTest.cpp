/*
 * Checks the three heroes by running them in game time: their stats by level, the rhythm of shots
 * and swings, special attacks, death and return, and teleporting. The fixture sets an upgrade
 * level, adds a hero and can fire one volley and spell it out in letters. Most expectations are
 * durations returned by the wait helpers, compared within a few frames, so the order of waits
 * within a test is part of what it checks.
 */
#include "UnitsTest.h"
#include "app/Settings.h"

namespace qdr {
namespace {

class Heroes : public UnitsTest {
protected:
    // The level goes into the settings before the hero is made, so that the hero starts out with
    // it.
    HeroLayer& addHeroOfLevel(HeroType type, int level) {
        settings().setInteger(key::upgradeLevel(type), level);
        return addHero(type);
    }

    // A letter for each projectile of one shot: "S" for a special one and "-" for a plain one.
    std::string shoot(HeroLayer& hero) {
        hero.startFireSkeletonAnimation();
        waitForShot();
        std::string volley;
        for (const WeaponLayer* shot : shots()) volley += shot->isSpecialWeapon ? 'S' : '-';
        // The volley must be gone before the next call, or its projectiles would be counted again
        // in the next string.
        waitForShotsToEnd();
        return volley;
    }
};

TEST_F(Heroes, StatsFollowTheUpgradeLevel) {
    const struct {
        HeroType type;
        int level, health, ranged, melee;
    } cases[] = {
        {HERO_SWORD, 1, 800, 0, 15},  {HERO_SWORD, 2, 1200, 0, 25}, {HERO_SWORD, 3, 1200, 0, 30},
        {HERO_ARCHER, 1, 500, 30, 0}, {HERO_ARCHER, 2, 600, 30, 0}, {HERO_ARCHER, 3, 600, 35, 0},
        {HERO_MAGIC, 1, 300, 45, 0},  {HERO_MAGIC, 2, 350, 45, 0},  {HERO_MAGIC, 6, 350, 50, 0},
    };
    // Not every level changes every number: the sword's second level raises health from 800 to
    // 1200 and melee from 15 to 25, while the third raises melee only.
    for (const auto& [type, level, health, ranged, melee] : cases) {
        const HeroLayer& hero = addHeroOfLevel(type, level);
        EXPECT_EQ(std::tie(hero.health, hero.rangedAttack, hero.collisionAttack), std::tie(health, ranged, melee))
            << type << " at level " << level;
    }
}

TEST_F(Heroes, RangedHeroesDecideEveryTwoSecondsAndOnlyTheSwordSwings) {
    for (const HeroType type : {HERO_SWORD, HERO_ARCHER, HERO_MAGIC}) {
        HeroLayer& hero = addHero(type);
        int decisions = 0;
        // Starting twice must not double the rhythm. Decisions fall at 2 and 4 seconds, and the
        // wait of 5.9 ends just before the one at 6, so two are expected where two running timers
        // would give four.
        for (int call = 0; call < 2; ++call) hero.startFiring([&] { ++decisions; });
        hero.startCollisionAttackSkeletonAnimation();
        wait(5.9);
        EXPECT_EQ(decisions, type == HERO_SWORD ? 0 : 2);
        EXPECT_EQ(hero.skeleton->getAnimationName(), type == HERO_SWORD ? "attack" : "stand");
        hero.resetCollisionAttackAction();
        wait(3);
        EXPECT_EQ(hero.skeleton->getAnimationName(), "stand");
        hero.removeFromParent();
    }
}

TEST_F(Heroes, AShotLeavesAfterItsDelayAndEndsPastTheGrid) {
    for (const auto& [type, delay] : {std::pair{HERO_ARCHER, 0.15}, {HERO_MAGIC, 0.2}}) {
        HeroLayer& hero = addHero(type);
        hero.startFireSkeletonAnimation();
        EXPECT_NEAR(waitForShot(), delay, TWO_FRAMES);
        // The reference keeps the shot alive after it has left its parent, as its last position is
        // read then.
        const Ref<WeaponLayer> shot = shots().at(0);
        EXPECT_EQ(shot->weaponType, type);
        EXPECT_EQ(shot->damage, hero.rangedAttack);
        EXPECT_NEAR(waitForShotsToEnd(), 0.449, TWO_FRAMES);
        EXPECT_LT(distanceFrom(*shot, {924, hero.getPosition().y}), 0.1);
        EXPECT_EQ(shot->getParent(), nullptr);
    }
}

// Each list also sets how many times the hero fires. The archer's special volley is the sixth at
// level 4 and every fourth at level 5; the magic hero's is the fourth, then every third. A plain
// volley after a special one shows that the count starts again.
TEST_F(Heroes, SpecialShotsComeFromLevelFour) {
    const struct {
        HeroType type;
        int level;
        Strings volleys;
    } cases[] = {
        {HERO_ARCHER, 3, {"-", "-", "-", "-", "-", "-", "-"}},
        {HERO_ARCHER, 4, {"-", "-", "-", "-", "-", "S-S", "-"}},
        {HERO_ARCHER, 5, {"-", "-", "-", "S-S", "-", "-", "-", "S-S"}},
        {HERO_MAGIC, 4, {"-", "-", "-", "S", "-"}},
        {HERO_MAGIC, 5, {"-", "-", "S", "-", "-", "S"}},
    };
    for (const auto& [type, level, expected] : cases) {
        HeroLayer& hero = addHeroOfLevel(type, level);
        Strings volleys;
        while (volleys.size() < expected.size()) volleys.push_back(shoot(hero));
        EXPECT_EQ(volleys, expected) << type << " at level " << level;
    }
}

TEST_F(Heroes, TheOuterArrowsOfTheFanPointWhereTheyFly) {
    HeroLayer& archer = addHeroOfLevel(HERO_ARCHER, 5);
    // Three plain volleys bring the level 5 archer to the fourth, which is the fan.
    for (int plain = 0; plain < 3; ++plain) shoot(archer);
    archer.startFireSkeletonAnimation();
    waitForShot();
    const Common::Weapons fan = shots();
    waitForShotsToEnd();
    EXPECT_EQ(fan.at(0)->getRotation(), 15);
    EXPECT_EQ(fan.at(2)->getRotation(), -15);
    // The arrow turned by 15 ends about 197 below the middle one, and the arrow turned by -15
    // about as far above it.
    EXPECT_NEAR(fan[0]->getPosition().y - fan[1]->getPosition().y, -197, 2);
    EXPECT_NEAR(fan[2]->getPosition().y - fan[1]->getPosition().y, 199, 2);
}

TEST_F(Heroes, ASpecialSwingMakesOneEarthquakeForTheNeighbouringCells) {
    // Seen from row 2, column 1, the first two zombies are diagonal neighbours, the third is two
    // columns away and the fourth two rows away. Only the first two may be hit.
    for (const field::Cell cell : {field::Cell{1, 0}, {3, 2}, {2, 3}, {4, 1}}) addZombie(ZOMBIE_SCREW_DRIVER, cell);
    for (const auto& [level, landing] : {std::pair{4, 11.01}, {5, 7.01}}) {
        auto& hero = static_cast<SwordHeroLayer&>(addHeroOfLevel(HERO_SWORD, level));
        hero.startCollisionAttackSkeletonAnimation();
        EXPECT_NEAR(waitUntil([&] { return hero.isAfterEffectOn; }), landing, 2 * TWO_FRAMES);
        EXPECT_EQ(hero.skeleton->getAnimationName(), "fly_level_" + std::to_string(level));
        EXPECT_EQ(hero.arrayOfAfterEffectZombies, (std::vector{zombies[0], zombies[1]}));

        // The test clears the flag itself, so a second earthquake would raise it again. Running
        // out of time is the success here, and 4 seconds are too few for another swing to land.
        hero.isAfterEffectOn = false;
        EXPECT_THROW(waitUntil([&] { return hero.isAfterEffectOn; }, 4), std::runtime_error);
        EXPECT_TRUE(hero.arrayOfAfterEffectZombies.empty());
    }
}

TEST_F(Heroes, LiesStillFor45SecondsAndComesBackWhole) {
    HeroLayer& hero = addHero(HERO_ARCHER);
    int decisions = 0;
    hero.startFiring([&] { ++decisions; });
    wait(1.5);
    EXPECT_EQ(hero.decreaseHeroHealth(499), 1);
    EXPECT_TRUE(hero.isAlive);
    EXPECT_EQ(hero.decreaseHeroHealth(1), 0);
    // A blow to a hero who is already dead changes nothing and must not add a second grave.
    EXPECT_EQ(hero.decreaseHeroHealth(1), 0);
    EXPECT_EQ(count("hero_death_grave.png"), 1);
    EXPECT_FALSE(sees("hero_girl"));

    // Waking everything on the grid must not wake the dead hero or cut the 45 seconds short.
    Common::resumeActionAndSchedulerForNode(*grid);
    EXPECT_NEAR(waitFor("hero_girl"), 45, TWO_FRAMES);
    EXPECT_EQ(hero.health, 500);
    EXPECT_FALSE(sees("hero_death_grave.png"));
    // The firing timer stood still during death: 1.5 seconds had passed before it, so the decision
    // due at 2 comes 0.5 after the return.
    EXPECT_NEAR(waitUntil([&] { return decisions > 0; }), 0.5, TWO_FRAMES);
}

TEST_F(Heroes, DeathDropsASpecialSwingAndRestartsTheCount) {
    HeroLayer& hero = addHeroOfLevel(HERO_SWORD, 5);
    hero.startCollisionAttackSkeletonAnimation();
    wait(6.5);
    hero.heroIsDead();
    // The swing was half a second from landing. Had death merely paused it, it would land soon
    // after the 45 seconds; instead the full 7 are counted anew, which makes 53.5 in all.
    EXPECT_NEAR(waitUntil([&] { return hero.isAfterEffectOn; }), 45 + 1.5 + 7, 0.1);
}

TEST_F(Heroes, TeleportsInAPuffAndShowsNoBarIfKilledOnTheWay) {
    HeroLayer& hero = addHero(HERO_MAGIC);
    // One hero serves both passes, so the deadly one has to come last: he would still be lying
    // dead during the other.
    for (const bool isKilled : {false, true}) {
        hero.runKaboomAnimation(true);
        EXPECT_TRUE(hero.isTeleporting);
        EXPECT_TRUE(sees("skeleton_kaboom_gold"));
        wait(0.5);
        EXPECT_EQ(hero.skeleton->getOpacity(), 0);
        if (isKilled) hero.heroIsDead();
        hero.runKaboomAnimation(false);
        wait(0.6);
        EXPECT_FALSE(hero.isTeleporting);
        EXPECT_EQ(hero.skeleton->getOpacity(), 255);
        EXPECT_EQ(hero.healthBar->isVisible(), !isKilled);
        EXPECT_FALSE(sees("skeleton_kaboom_gold"));
    }
}

}  // namespace
}  // namespace qdr
