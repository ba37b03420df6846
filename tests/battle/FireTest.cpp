/*
 * Plays short battles that pit units and the hero against zombies and checks who is hit, by how
 * much and from where. The tests lay out zombies as name, row and column with fight(), put units
 * into cells with deploy(), then let the clock run through nextLoss(), walks() or waitUntil()
 * before they compare health and positions. Weapons in flight are read from the static
 * Common::arrayOfWeapon, whose being empty or not tells whether anybody has fired.
 */
#include "battle/CombatTest.h"

namespace qdr {
namespace {

using Fire = CombatTest;

TEST_F(Fire, EachShotHurtsOnlyTheFirstZombieOfItsRowAndLayer) {
    struct Case {
        HumanType shooter;
        bool shootsAtAir;
        int damage;
    };
    for (const auto& [shooter, shootsAtAir, damage] :
         {Case{HUMAN_SOLDIER, false, 3}, Case{HUMAN_BLACK_COMMANDO, false, 50}, Case{HUMAN_MORTAR_RANGER, false, 20},
          Case{HUMAN_ANTI_AIRCRAFT, true, 10}}) {
        SCOPED_TRACE(shooter);
        const char* prey = shootsAtAir ? "helicopterZombie" : "motaZombie";
        const char* other = shootsAtAir ? "motaZombie" : "helicopterZombie";
        // Two prey share one spot, so a shot that hurt all it touched would show up on index 1.
        // The one of the other layer stands nearer, at column 4 against 6, and would stop a shot
        // that ignored layers.
        const Zombies zombies = fight({{prey, 1, 6}, {prey, 1, 6}, {other, 1, 4}, {prey, 2, 4}, {prey, 0, 4}});
        deploy(shooter, 1, 1);

        EXPECT_EQ(nextLoss(*zombies[0]), damage);
        EXPECT_TRUE(heard("Enemy_Attack.mp3"));
        // One more frame shows that the same shot does not count again: the total loss is still a
        // single damage.
        step();
        EXPECT_EQ(zombies[0]->health, zombies[0]->maxHealth - damage);
        for (std::size_t i = 1; i < zombies.size(); ++i) EXPECT_TRUE(isUnhurt(*zombies[i])) << i;
        // The next shooter needs a fresh battle, so this one ends inside the loop.
        shutDown();
    }
}

TEST_F(Fire, NobodyShootsBackwardsOrBeyondTheFiringLine) {
    // One zombie starts past the firing line and the other behind the soldier, who stands in
    // column 3, so at first he has no target.
    const Zombies zombies = fight({{"jailZombie", 1, 8.8}, {"motaZombie", 1, 1.5}});
    deploy(HUMAN_SOLDIER, 1, 3);
    waitUntil([] { return !Common::arrayOfWeapon->empty(); });
    // The first weapon appears just as the zombie in front reaches 0.9 of the field's width, give
    // or take one unit.
    EXPECT_NEAR(zombies[0]->getPosition().x, 0.9 * field::width(), 1);
    EXPECT_TRUE(walks(*zombies[0], 0.05));
}

TEST_F(Fire, ThrowerStandsAndThrowsOverMinesUntilItsTargetFalls) {
    const Zombies zombies = fight({{"mortarZombie", 1, 7}});
    const Humans& mine = deploy(HUMAN_LAND_MINE, 1, 3);
    EXPECT_TRUE(walks(*zombies[0], 2));
    // The mine in column 3 lies in his way and is still no reason to stop.
    EXPECT_TRUE(walks(*zombies[0]));

    const Humans& neighbour = deploy(HUMAN_ROAD_BLOCK, 2, 2);
    const Humans& miner = deploy(HUMAN_GEM_MINER, 1, 1);
    // Of the three units only the miner, in his row and not a mine, makes him stand and throw, for
    // 15 a hit.
    EXPECT_EQ(nextLoss(miner), 15);
    EXPECT_FALSE(walks(*zombies[0]));

    waitUntil([&] { return miner.health == 0; });
    // The cell is free as soon as health reaches 0, and the zombie must walk again within 1.1
    // seconds.
    EXPECT_EQ(unitAt(1, 1), nullptr);
    EXPECT_FALSE(miner.isVisible());
    EXPECT_TRUE(sees("skeleton_kaboom_gold"));
    EXPECT_TRUE(walks(*zombies[0], 1.1));
    EXPECT_TRUE(isUnhurt(mine) && isUnhurt(neighbour));
}

TEST_F(Fire, ThrowerAtCloseQuartersBitesInstead) {
    const Zombies zombies = fight({{"jailZombie", 1, 3}});
    const Humans& block = deploy(HUMAN_ROAD_BLOCK, 1, 2);
    // Ends on whichever comes first, 30 health lost or a weapon in the air, so that a throw fails
    // the next check.
    waitUntil([&] { return block.health <= block.maxHealth - 30 || !Common::arrayOfWeapon->empty(); });
    EXPECT_TRUE(Common::arrayOfWeapon->empty());
}

TEST_F(Fire, AirBomberShootsTheHeroAndThenFliesOverEverything) {
    engage(HERO_ARCHER);
    const Zombies zombies = fight({{"helicopterZombie", 2, 3.2}});
    const Humans& iceMine = deploy(HUMAN_NITRO_MINE, 2, 2);
    EXPECT_EQ(nextLoss(hero()), 5);

    waitUntil([] { return battle().isGameOver; });
    // The flier passes the ice mine and the mower of row 2 without setting off either, which is
    // why the game is lost with both still in place.
    EXPECT_TRUE(isUnhurt(*zombies[0]));
    EXPECT_EQ(unitAt(2, 2), &iceMine);
    EXPECT_FALSE(battle().arrayOfGrassMowers[2]->isVehicleActivated);
}

}  // namespace
}  // namespace qdr
