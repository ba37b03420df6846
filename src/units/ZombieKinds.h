#pragma once

#include "units/Zombie.h"

namespace qdr {

Ref<Zombie> makeZombie(ZombieType type, int row);

class NormalTypeZombie : public Creatable<NormalTypeZombie, Zombie> {
public:
    explicit NormalTypeZombie(int row) : Creatable(ZOMBIE_SCREW_DRIVER, row) {}
};

// The bomb zombie.
class ElectricZombieLayer : public Creatable<ElectricZombieLayer, Zombie> {
public:
    explicit ElectricZombieLayer(int row) : Creatable(ZOMBIE_BOMB, row) {}

    bool isExplodeOnContact() const override { return true; }
};

// The hammer zombie.
class ZombieWithShield : public Creatable<ZombieWithShield, Zombie> {
public:
    explicit ZombieWithShield(int row) : Creatable(ZOMBIE_MINER, row) {}
};

class MagnetZombie : public Creatable<MagnetZombie, Zombie> {
public:
    explicit MagnetZombie(int row) : Creatable(ZOMBIE_DEATH, row) {}

    // The gems it has stolen, which it drops where it dies.
    int collectedIronCount = 0;
};

// The sumo.
class GiantZombieLayer : public Creatable<GiantZombieLayer, Zombie> {
public:
    explicit GiantZombieLayer(int row) : Creatable(ZOMBIE_MOTA, row) {}
};

// A zombie that stands and throws along its row for as long as there is something to hit.
class ThrowingZombie : public Zombie {
public:
    struct Throw {
        const char* image;
        // In fractions of the zombie's box.
        Vec2 start;
        // In cells.
        double width;
        // Grid widths a second.
        double speed;
        float rangedAttackTimeScale;
        // How far into the attack animation the weapon leaves the hand.
        double release;
    };

    void startRangeFireSkeletonAnimation(Battlefield& battle) override;

protected:
    ThrowingZombie(ZombieType type, int row, const Throw& style);

private:
    void createAndThrowWeapon(const Battlefield& battle);

    Throw style;
    float throwDelay;
};

// The shell thrower.
class MetalZombie : public Creatable<MetalZombie, ThrowingZombie> {
public:
    explicit MetalZombie(int row);
};

// The convict.
class CrippledZombie : public Creatable<CrippledZombie, ThrowingZombie> {
public:
    explicit CrippledZombie(int row);
};

// The air bomber, which flies over everything on the ground.
class ArielZombie : public Creatable<ArielZombie, ThrowingZombie> {
public:
    explicit ArielZombie(int row);
};

}  // namespace qdr
