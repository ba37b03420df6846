#pragma once

#include <string>
#include <vector>

#include "units/Battlefield.h"
#include "units/Unit.h"
#include "units/WeaponLayer.h"

namespace qdr {

// A defender of one of the eight placeable types, placed by the centre of its box. It fires when the battle asks it
// to, and runs its own reload, its arming and its boosts.
class Humans : public Creatable<Humans, Unit> {
public:
    static constexpr int eHUMAN_BULLET_MOVE_ACTION_TAG = 15;
    static constexpr int eGUNMAN_BOOST_ACTION_TAG = 123;
    static constexpr int eHUMAN_RELOAD_ACTION_TAG = 415;
    // A power shell is tagged with this plus the tag of the one zombie that it can hit.
    static constexpr int MORTAR_POWER_SHELL_TAG_OFFSET = 2000;

    explicit Humans(HumanType type);

    bool isMine() const { return humanType == HUMAN_LAND_MINE || humanType == HUMAN_NITRO_MINE; }
    int decreaseHumanHealth(int damage) { return setHealth(health - damage); }
    void playAttackAnimation() { skeleton->setAnimation(attackAnimationName, false); }

    // Returns the shot for the battle to add to the field, or null for a type that does not shoot.
    Ref<WeaponLayer> globalAttack(Vec2 target);
    // A land mine is harmless for its first five seconds.
    void activationActionOnMine();
    // A miner has one production timer, which this sets or replaces.
    void produceIronAfter(float seconds);

    void creatorBoost();
    void gunmanBoost();
    // The mortar's boost: a shell for each zombie to its right.
    void catapaultBoost();

    const HumanType humanType;
    const int rangedAttack;
    int columnNum = -1;
    // Not owned.
    Battlefield* battle = nullptr;
    // From a shot until the unit has reloaded.
    bool isFiring = false;
    bool isPowerActivated = false;
    bool isMineActivated = false;

private:
    static constexpr int MINER_PRODUCTION_ACTION_TAG = 416;
    static constexpr int MINER_BOOST_ACTION_TAG = 417;

    Ref<WeaponLayer> shootBullets();
    Ref<WeaponLayer> shootCommandoWeapon();
    Ref<WeaponLayer> fireOnAirEnemyUnit(Vec2 target);
    Ref<WeaponLayer> makeGunShot(const std::string& image, double height, Vec2 muzzle, int z);
    void runShootBulletAction(WeaponLayer& shot);
    void runCommandoShootWeaponAction(WeaponLayer& shot);
    void fireAlongRow(WeaponLayer& shot, float wait, double screenWidthsPerSecond);
    void fireBulletOnAirUnit(WeaponLayer& shot, Vec2 target);
    void reload(Node& timer, float seconds);
    void resetHumanFiringFlag() { isFiring = false; }

    Ref<WeaponLayer> createCatapultObject(Vec2 target, int zombieTag);
    Ref<WeaponLayer> returnsCatapultObjectSprite() const;
    void throwCatapultObjectOnEnemies(WeaponLayer& shell, Vec2 target);
    void showCatapultBlastSkeletonAnimation(const WeaponLayer& shell);

    void setMineActivatedFlag();
    void setPowerActivated(bool isActive);
    void powerFlagFalse();
    void resetGunManFrequency();
    void globalAttackInPowerMode(const std::vector<Ref<Zombie>>& zombies);
    void throwPowerCatapultObjectOnEnemies(const std::vector<Ref<Zombie>>& zombies);
    void setPowerActivatedFalseForHuman();
    void addPowerDownAnimation();

    const char* attackAnimationName;
    const char* standAnimationName;
    // Seconds to reload.
    float fireInterval;
    Skeleton* powerSkeleton = nullptr;
    // The mortar's reload runs here, where stopping the unit's own actions does not reach it.
    Node* reloadTimerLayer = nullptr;
};

}  // namespace qdr
