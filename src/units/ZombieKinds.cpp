/*
 * Builds the zombie object for a given type and carries out the attack shared by the three kinds
 * that throw, which differ in their Throw constants. An attack stops the walk, plays the animation
 * and, at the moment of release, adds a weapon to the zombie's parent, so the zombie must be on
 * the field by then. The weapon flies left to x = 0.
 */
#include "units/ZombieKinds.h"

#include "app/Field.h"
#include "units/WeaponLayer.h"

namespace qdr {
namespace {

constexpr ThrowingZombie::Throw SHELL{"commando_fire_ball.png", {-0.2, 0.5}, 0.45, 3, 1, 1 / 1.1};
constexpr ThrowingZombie::Throw BALL_AND_CHAIN{"jail_zombie_weapon.png", {0, 0.95}, 0.5, 2, 1, 1 / 7.0};
constexpr ThrowingZombie::Throw MISSILE{"air_bomber_bullet.png", {-0.2, 0.52}, 0.6, 1.5, 2, 0};

}  // namespace

// There is no default, so a value the switch does not list becomes a NormalTypeZombie, just as
// ZOMBIE_SCREW_DRIVER does.
Ref<Zombie> makeZombie(ZombieType type, int row) {
    switch (type) {
        case ZOMBIE_BOMB:
            return ElectricZombieLayer::create(row);
        case ZOMBIE_MINER:
            return ZombieWithShield::create(row);
        case ZOMBIE_DEATH:
            return MagnetZombie::create(row);
        case ZOMBIE_MOTA:
            return GiantZombieLayer::create(row);
        case ZOMBIE_MORTAR:
            return MetalZombie::create(row);
        case ZOMBIE_JAIL:
            return CrippledZombie::create(row);
        case ZOMBIE_HELICOPTER:
            return ArielZombie::create(row);
        case ZOMBIE_SCREW_DRIVER:
            break;
    }
    return NormalTypeZombie::create(row);
}

MetalZombie::MetalZombie(int row) : Creatable(ZOMBIE_MORTAR, row, SHELL) {}

CrippledZombie::CrippledZombie(int row) : Creatable(ZOMBIE_JAIL, row, BALL_AND_CHAIN) {}

ArielZombie::ArielZombie(int row) : Creatable(ZOMBIE_HELICOPTER, row, MISSILE) {}

ThrowingZombie::ThrowingZombie(ZombieType type, int row, const Throw& style)
    : Zombie(type, row),
      style(style),
      throwDelay(static_cast<float>(skeleton->getAnimationDuration(rangedAttackAnimationName) * style.release)) {
    if (!isAirborne()) skeleton->setMix(rangedAttackAnimationName, rangedAttackAnimationName, CROSS_FADE);
}

void ThrowingZombie::startRangeFireSkeletonAnimation(Battlefield& battle) {
    stopActionByTag(eZOMBIE_WALK_ACTION_TAG);
    animate(rangedAttackAnimationName, style.rangedAttackTimeScale, false);
    if (throwDelay == 0) return createAndThrowWeapon(battle);
    // The delay is in animation time, so faster playback shortens it: 1 second at a time scale of
    // 2 becomes 0.5. The callback holds battle by reference, so battle must outlive the action.
    runAction(after(throwDelay / style.rangedAttackTimeScale,
                    [this, &battle] {
                        createAndThrowWeapon(battle);
                        skeleton->setTimeScale(stats.walkTimeScale);
                    }),
              eZOMBIE_THROW_WEAPON_ACTION_TAG);
}

void ThrowingZombie::createAndThrowWeapon(const Battlefield& battle) {
    // The target may have fallen during the wind-up.
    if (!battle.getFirstFriendlyUnitInRow(*this, rowNum)) return;

    const Vec2 start = getPosition() + pointAt(style.start.x, style.start.y);
    const int z = isAirborne() ? field::unitZOrder(rowNum) : getZOrder();
    WeaponLayer* weapon = getParent()->addChildAt(
        WeaponLayer::create(style.image, side, zombieType, stats.rangedDamage, false, rowNum, false), start, z - 1);
    // This has to come before the flip below, which negates whatever scale is set here.
    weapon->scaleToWidth(style.width * field::cellWidth());
    // Only the missile is drawn flying left.
    if (!isAirborne()) weapon->setScale(-weapon->getScaleX(), weapon->getScaleY());
    // Time is distance over speed, so the pace is the same from any column: half a field width at
    // speed 2 takes 0.25 seconds. A negative style.start.x can put the start left of 0, hence abs.
    weapon->launch(moveTo(std::abs(start.x) / (style.speed * field::width()), {0, start.y}));
}

}  // namespace qdr
