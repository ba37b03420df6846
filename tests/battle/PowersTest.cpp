/*
 * Checks the powers a player can spend in battle: what each one does, when it is refused and when
 * its stock goes down. Some act as soon as their button is tapped, which use() covers together
 * with the payment. Others wait for a tap on a unit, which useOn() performs without a check, since
 * a wrong cell must cost nothing. Effects are read from health, kills, iron and the skeletons on
 * show.
 */
#include "battle/CombatTest.h"

namespace qdr {
namespace {

class Powers : public CombatTest {
public:
    Powers() {
        // The stock of 2 is what the refusal tests compare with. givePower() sets the count rather
        // than adding to it, so a test can override it.
        for (const PowerUp& power : POWER_UPS) givePower(power.type, 2);
    }

    // Taps the power and checks that it is paid for.
    void use(SpecialPowerType type) {
        const int stock = stockOf(type);
        tapPower(type);
        EXPECT_EQ(stockOf(type), stock - 1);
    }

    void useOn(SpecialPowerType type, int row, int column) {
        // A gem over the cell would take the tap for itself and the unit would not get the boost.
        waitUntilNoGemCovers(row, column);
        tapPower(type);
        tap(cell(row, column));
    }

    int damageTakenIn(double seconds, const Zombie& zombie) {
        const int before = zombie.health;
        wait(seconds);
        return before - zombie.health;
    }
};

TEST_F(Powers, RefusalsSayWhyAndKeepTheStock) {
    engage(HERO_SWORD);
    start(LATECOMER);
    for (const auto& [type, reason] : std::initializer_list<std::pair<SpecialPowerType, const char*>>{
             {POWER_HERO_HEALTH, "Hero health already full."},
             {POWER_HUMANS_HEALTH, "You need to build some unit before using this power up"},
             {POWER_AIR_STRIKE, "There are no zombies"},
             {POWER_GUN_MAN, "You need to build some soldier before using this power up"},
             {POWER_CREATOR, "You need to build some miner before using this power up"},
             {POWER_FREEZE, "There are no zombies"},
             {POWER_NUCLEAR, "There are no zombies"},
             {POWER_BOOMER_STRIKE, "There are no zombies"},
             {POWER_SINGLE_CREATOR, "You need to build Gem Miner before using this power up"},
             {POWER_SINGLE_GUN_MAN, "You need to build Soldier before using this power up"},
             {POWER_HUMAN_MORTAR, "You need to build Mortar Ranger before using this power up"}}) {
        SCOPED_TRACE(type);
        tapPower(type);
        // The text fades, so its opacity is set aside and the colour alone compared.
        EXPECT_EQ(find(reason).node->getColor().withAlpha(255), RED);
        EXPECT_EQ(stockOf(type), 2);
        // Several cases share the text about zombies. Without this wait the next one could be
        // satisfied by the message of the last.
        waitUntil([&, text = reason] { return !sees(text); });
    }
}

TEST_F(Powers, HealthPacksHealAShareUpToTheMaximum) {
    engage(HERO_SWORD);
    givePower(POWER_HERO_HEALTH, 3);
    start(LATECOMER);
    hero().decreaseHeroHealth(300);
    use(POWER_HERO_HEALTH);
    // A pack gives 240 of the hero's 800: 500 becomes 740, and the second pack stops at 800
    // instead of 980.
    EXPECT_EQ(hero().health, 740);
    EXPECT_TRUE(sees("human_power_skeleton"));
    use(POWER_HERO_HEALTH);
    EXPECT_TRUE(isUnhurt(hero()));
    wait(1);
    EXPECT_FALSE(sees("human_power_skeleton"));

    hero().decreaseHeroHealth(hero().health);
    tapPower(POWER_HERO_HEALTH);
    EXPECT_EQ(hero().health, 0);
    // Three packs less the two used: a dead hero is refused and costs nothing.
    EXPECT_EQ(stockOf(POWER_HERO_HEALTH), 1);

    Humans& soldier = deploy(HUMAN_SOLDIER, 0, 0);
    Humans& mine = deploy(HUMAN_LAND_MINE, 0, 1);
    soldier.decreaseHumanHealth(100);
    mine.decreaseHumanHealth(1);
    use(POWER_HUMANS_HEALTH);
    // The soldier has 25 left of 125 and gets 12 back. The mine lacks a single point and must not
    // rise above its maximum.
    EXPECT_EQ(soldier.health, 25 + 12);
    EXPECT_TRUE(isUnhurt(mine));
}

TEST_F(Powers, GemPackPaysAndItsButtonGoesWithTheLastOne) {
    start(LATECOMER);
    const int before = iron();
    use(POWER_GEM);
    // Two taps so quick that both clicks are on their way.
    tap(find(powerUp(POWER_GEM).icon()).box.center());
    tapPower(POWER_GEM);
    EXPECT_EQ(stockOf(POWER_GEM), 0);
    EXPECT_FALSE(sees(powerUp(POWER_GEM).icon()));
    waitFor(std::to_string(before + 200), 2);
    EXPECT_EQ(iron(), before + 200);
}

TEST_F(Powers, FreezeStopsTheGroundAndTheNukeKillsAllThatHaveEntered) {
    const Zombies zombies =
        fight({{"jailZombie", 0, 5}, {"helicopterZombie", 1, 5}}, "motaZombie_2_2\n" + std::string(LATECOMER));
    const Humans& block = deploy(HUMAN_ROAD_BLOCK, 0, 0);
    use(POWER_FREEZE);
    EXPECT_FALSE(walks(*zombies[0], 1));
    // The ice holds the ground alone; the flier goes on.
    EXPECT_TRUE(walks(*zombies[1]));
    EXPECT_TRUE(isUnhurt(block));

    use(POWER_NUCLEAR);
    // Two had entered and die, the frozen one among them. The one still to come is spared and
    // stays in its list.
    EXPECT_EQ(kills(), 2);
    EXPECT_EQ(battle().arrayOfIncomingZombies.size(), 1U);
    // The ice does not keep a body on the field, and the thaw finds nobody.
    waitUntil([&] { return !zombies[0]->getParent(); }, 5);
    // Longer than the ice lasts, so a thaw that revived the body would change its animation from
    // "death".
    wait(10);
    EXPECT_EQ(zombies[0]->skeleton->getAnimationName(), "death");
}

TEST_F(Powers, StrikesReachEveryCellOnEveryScreen) {
    std::vector<Arrival> everywhere;
    for (int row = 0; row < field::ROWS; ++row) {
        // One zombie in every cell of the grid, so any gap in the bombing leaves an unhurt one.
        for (int column = 0; column < field::COLUMNS; ++column) everywhere.push_back({"motaZombie", row, column + 0.7});
    }
    for (const Size size : DESIGN_SIZES) {
        for (const auto& [type, bombDamage] : {std::pair{POWER_AIR_STRIKE, 10}, std::pair{POWER_BOOMER_STRIKE, 15}}) {
            SCOPED_TRACE(formatted("Power %d at a width of %g", type, size.width));
            // The size has to be set before fight() so that the battle is laid out for it.
            setFrameSize(size);
            givePower(type);
            const Zombies zombies = fight(everywhere);
            use(type);
            wait(5.5);
            for (std::size_t i = 0; i < zombies.size(); ++i) {
                const int damage = zombies[i]->maxHealth - zombies[i]->health;
                // Bombs may overlap, so any whole multiple of one bomb's damage is fine, such as
                // 10, 20 or 30 for the air strike, but not 0.
                EXPECT_TRUE(damage > 0 && damage % bombDamage == 0) << "Zombie " << i << " lost " << damage;
            }
            EXPECT_NEAR(battle().getPosition().distanceTo({}), 0, 0.01) << "The shake ends where it began";
            EXPECT_FALSE(sees("zombie_fighter_jet") || sees("santa_boomer"));
            for (const SeenNode& bomb : findAll("air_strike_blast")) EXPECT_EQ(bomb.box.size(), Size{});
            // Size and power change with each round, so the battle is closed before the next
            // begins.
            shutDown();
        }
    }
}

TEST_F(Powers, SoldierMegaBoostDoublesEverySoldiersFireForFiveSeconds) {
    const Zombies zombies = fight({{"motaZombie", 0, 7}, {"motaZombie", 1, 7}});
    deploy(HUMAN_SOLDIER, 0, 2);
    // The second soldier has to wait until his card has cooled down.
    wait(10.1);
    deploy(HUMAN_SOLDIER, 1, 2);
    deploy(HUMAN_BLACK_COMMANDO, 2, 0);
    wait(1);
    // The usual loss over 3 seconds is the yardstick for the two measurements below.
    const int usual = damageTakenIn(3, *zombies[1]);

    use(POWER_GUN_MAN);
    // The two soldiers glow and the commando does not, since he is of another kind.
    EXPECT_EQ(count("human_power_skeleton"), 2);
    wait(1);
    EXPECT_NEAR(damageTakenIn(3, *zombies[1]), 2 * usual, 12);
    // Past the five seconds now: 1 + 3 + 1.1. The extra second after that keeps boosted shots
    // still in the air out of the last measurement.
    wait(1.1);
    EXPECT_FALSE(sees("human_power_skeleton"));
    wait(1);
    EXPECT_NEAR(damageTakenIn(3, *zombies[1]), usual, 3);
}

TEST_F(Powers, SingleBoostIsSpentOnlyOnAUnitOfItsKind) {
    start(LATECOMER);
    deploy(HUMAN_GEM_MINER, 0, 0);
    deploy(HUMAN_SOLDIER, 0, 1);
    deploy(HUMAN_MORTAR_RANGER, 0, 2);
    int column = 0;
    for (const auto& [type, name] :
         {std::pair{POWER_SINGLE_CREATOR, "Gem Miner"}, std::pair{POWER_SINGLE_GUN_MAN, "Soldier"},
          std::pair{POWER_HUMAN_MORTAR, "Mortar Ranger"}}) {
        SCOPED_TRACE(name);
        tapPower(type);
        EXPECT_TRUE(sees(formatted("Tap on any %s unit to boost it", name)));
        EXPECT_TRUE(sees("selected_power_up_icon.png"));
        // The next column holds a unit of another kind: (0 + 1) % 3 is 1 and (2 + 1) % 3 is 0.
        // This tap ends the selection, so the right unit tapped afterwards gets nothing and the
        // stock stays at 2.
        tap(cell(0, (column + 1) % 3));
        EXPECT_FALSE(sees("selected_power_up_icon.png"));
        tap(cell(0, column));
        EXPECT_EQ(stockOf(type), 2);

        useOn(type, 0, column);
        EXPECT_EQ(stockOf(type), 1);
        // The glow hangs on the boosted unit itself. The column moves on here, after its last use
        // in the round.
        EXPECT_EQ(find("human_power_skeleton").node->getParent(), unitAt(0, column++));
        // The next round looks for the same skeleton, so the old one has to be gone first.
        waitUntil([&] { return !sees("human_power_skeleton"); }, 6);
    }
}

TEST_F(Powers, BoostedMortarShellsEachZombieToItsRightOnce) {
    const Zombies zombies =
        fight({{"motaZombie", 0, 6}, {"motaZombie", 0, 6}, {"motaZombie", 4, 8}, {"motaZombie", 2, 1.5}});
    deploy(HUMAN_MORTAR_RANGER, 1, 2);
    useOn(POWER_HUMAN_MORTAR, 1, 2);
    wait(4);
    // One shell of 20 each, even for the two that share a spot; hitting both with both shells
    // would leave 460.
    for (std::size_t i = 0; const int health : {480, 480, 480, 500}) EXPECT_EQ(zombies[i++]->health, health);
}

TEST_F(Powers, FreedCellForgetsWhoStoodOnIt) {
    start(LATECOMER);
    Humans& fallen = deploy(HUMAN_SOLDIER, 0, 0);
    wait(10.1);
    deploy(HUMAN_SOLDIER, 0, 1);
    fallen.health = 0;
    // The tapped cell is empty, though a soldier died there and another stands beside it. The
    // boost must go to neither.
    useOn(POWER_SINGLE_GUN_MAN, 0, 0);
    EXPECT_EQ(stockOf(POWER_SINGLE_GUN_MAN), 2);
}

TEST_F(Powers, NoneIsSpentOnADecidedBattle) {
    // With no further lines in the level, killing this zombie completes it.
    const Zombies zombies = fight({{"motaZombie", 0, 5}}, "");
    use(POWER_NUCLEAR);
    ASSERT_TRUE(battle().isLevelCompleted);
    // Even a power that needs no target is refused once the battle is decided.
    tapPower(POWER_GEM);
    EXPECT_EQ(stockOf(POWER_GEM), 2);
}

}  // namespace
}  // namespace qdr
