/*
 * Starts the game, swaps its scene for an empty one and puts a field-sized grid there, on which
 * tests place units and run time. The fixture is also the battle that the units call back: it
 * counts gems, hands out its own list of zombies and says whether a row has a target. Tests steer
 * those answers through `zombies` and `hasTargetInRow`.
 */
#pragma once

#include "app/Common.h"
#include "app/Field.h"
#include "support/GameTest.h"
#include "units/HeroKinds.h"
#include "units/Humans.h"
#include "units/ZombieKinds.h"

namespace qdr {

inline constexpr std::array ZOMBIE_TYPES{ZOMBIE_SCREW_DRIVER, ZOMBIE_BOMB,   ZOMBIE_MINER, ZOMBIE_DEATH,
                                         ZOMBIE_MOTA,         ZOMBIE_MORTAR, ZOMBIE_JAIL,  ZOMBIE_HELICOPTER};

// Units on a bare grid, with a battle that decides nothing and deals no damage.
class UnitsTest : public GameTest, public Battlefield {
protected:
    // A timer is noticed up to a frame late at either end.
    static constexpr double TWO_FRAMES = 0.034;

    explicit UnitsTest(Size frameSize = DESIGN_SIZES[0]) {
        setFrameSize(frameSize);
        launch();
        director().replaceScene(Scene::create());
        // The new scene has to be running before the grid is added to it, and what the launch left
        // in the event queue must not show up in a test.
        step();
        takeEvents();
        grid = director().getRunningScene()->addChildAt(Node::create(), field::origin());
        grid->setContentSize({field::width(), field::height()});
        // The list of shots is global, so each test gets a fresh one and drops it at the end.
        Common::arrayOfWeapon = std::make_unique<Common::Weapons>();
    }
    ~UnitsTest() override { Common::arrayOfWeapon.reset(); }

    Humans& addHuman(HumanType type, field::Cell cell = {2, 1}) {
        Humans& unit = stand(Humans::create(type), cell);
        unit.rowNum = cell.row;
        return unit;
    }

    HeroLayer& addHero(HeroType type, field::Cell cell = {2, 1}) {
        return stand(makeHero(type, cell.row, cell.column), cell);
    }

    Zombie& addZombie(ZombieType type, field::Cell cell = {2, 7}) {
        // The list shares ownership: clearing it hides the zombies from the units, and destroys
        // those that have already left the grid.
        return *zombies.emplace_back(
            grid->addChildAt(makeZombie(type, cell.row), field::cornerOf(cell), field::unitZOrder(cell.row)));
    }

    Ref<WeaponLayer> fire(Humans& unit, Vec2 target) { return grid->addChild(unit.globalAttack(target)); }

    static const Common::Weapons& shots() { return *Common::arrayOfWeapon; }
    static float distanceFrom(const Node& node, Vec2 point) { return node.getPosition().distanceTo(point); }

    double waitForShot() {
        return waitUntil([] { return !shots().empty(); });
    }
    double waitForShotsToEnd() {
        return waitUntil([] { return shots().empty(); });
    }

    Node* grid;
    std::vector<Ref<Zombie>> zombies;
    bool hasTargetInRow = true;
    int gems = 0;

private:
    template <class T>
    T& stand(const Ref<T>& unit, field::Cell cell) {
        // Set before the unit enters the grid, so it never runs there without a battle.
        unit->battle = this;
        return *grid->addChildAt(unit, field::centerOf(cell), field::unitZOrder(cell.row));
    }

    void produceIron(Humans* miner) override {
        ++gems;
        // Gems made during a boost must not schedule a successor, or each would start a chain of
        // its own.
        if (!miner->isPowerActivated) miner->produceIronAfter(10);
    }
    // Any node will do as a target, so the grid itself plays the part.
    Node* getFirstFriendlyUnitInRow(const Zombie&, int) const override { return hasTargetInRow ? grid : nullptr; }
    const std::vector<Ref<Zombie>>& getZombiesOnField() const override { return zombies; }
    Node& getTimerNode() override { return *grid; }
};

}  // namespace qdr
