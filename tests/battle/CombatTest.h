#pragma once

#include <algorithm>

#include "support/BattleTest.h"

namespace qdr {

// A battle that starts in the thick of it, and without a hero unless one is engaged.
class CombatTest : public BattleTest {
public:
    struct Arrival {
        const char* word;
        int row;
        // Of the zombie's left edge. It meets whatever stands in column 2 when this is 3.
        double column;
    };
    using Zombies = std::vector<Ref<Zombie>>;

    // Keeps a battle from being won.
    static constexpr const char* LATECOMER = "screwDriverZombie_0_999\n";

    CombatTest() { settings().setInteger(key::ENGAGED_HERO, 0); }

    void engage(HeroType type, int upgradeLevel = 1) {
        settings().setInteger(key::ENGAGED_HERO, type);
        settings().setInteger(key::upgradeLevel(type), upgradeLevel);
    }
    static HeroLayer& hero() { return *battle().heroLayer; }

    // Starts a level of these zombies, and spares them the walk to their places.
    Zombies fight(const std::vector<Arrival>& arrivals, const std::string& laterLines = LATECOMER) {
        std::string level;
        for (const Arrival& arrival : arrivals) level += formatted("%s_%d_1\n", arrival.word, arrival.row);
        start(level + laterLines);
        waitUntil([&] { return battle().arrayOfIncomingZombies.size() == arrivals.size(); });
        // A walk takes its pace from where the zombie stands in its first frame.
        step();
        Zombies zombies = battle().arrayOfIncomingZombies;
        for (std::size_t i = 0; i < zombies.size(); ++i) moveTo(*zombies[i], arrivals[i].column);
        waitUntil([] { return battle().arrayOfIncomingZombies.empty(); });
        takeSounds();
        return zombies;
    }

    static void moveTo(Zombie& zombie, double column) {
        zombie.setPosition({field::cornerOf({0, 0}).x + column * field::cellWidth(), zombie.getPosition().y});
    }

    // A gem would take the tap.
    void waitUntilNoGemCovers(int row, int column) {
        const auto covers = [=](const IronLayer* gem) { return gem->getBoundingBox().contains(cell(row, column)); };
        waitUntil([&] { return std::ranges::none_of(battle().arrayOfProducedIron, covers); });
    }

    Humans& deploy(HumanType type, int row, int column) {
        waitUntilNoGemCovers(row, column);
        Humans* unit = place(type, row, column);
        if (!unit) throw std::runtime_error("The unit was refused");
        return *unit;
    }

    // Waits until the unit is next hurt, and returns what that cost it.
    int nextLoss(const Unit& unit) {
        const int before = unit.health;
        waitUntil([&] { return unit.health != before; });
        return before - unit.health;
    }

    bool walks(const Zombie& zombie, double seconds = 0.2) {
        const float x = zombie.getPosition().x;
        wait(seconds);
        return zombie.getPosition().x < x;
    }

    void pauseAndResume() {
        back();
        wait(0.5);
        back();
        wait(0.5);
    }

    static bool isUnhurt(const Unit& unit) { return unit.health == unit.maxHealth; }
    bool heard(const std::string& sound) { return std::ranges::count(takeSounds(), sound) > 0; }
    int stockOf(SpecialPowerType type) { return settings().getInteger(key::powerCount(type)); }
};

}  // namespace qdr
