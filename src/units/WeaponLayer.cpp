/*
 * Gives a projectile its box, its flight and its way out of the game. `launch` registers it and
 * appends its removal to the flight, so a projectile that hits nothing still cleans up after
 * itself. A mortar shell is also sampled by `tick`, which turns it by comparing successive
 * positions.
 */
#include "units/WeaponLayer.h"

#include <cmath>

#include "app/Common.h"

namespace qdr {

WeaponLayer::WeaponLayer(const std::string& image, UnitSide side, int weaponType, int damage, bool isSpecialWeapon,
                         int rowNum, bool isAnyRowWeapon)
    : weaponSprite(addChild(Sprite::create(image))),
      isAnyRowWeapon(isAnyRowWeapon),
      isSpecialWeapon(isSpecialWeapon),
      side(side),
      damage(damage),
      weaponType(weaponType),
      rowNum(rowNum) {
    setIgnoresAnchorForPosition(false);
    setContentSize(weaponSprite->getContentSize());
    weaponSprite->setPosition(pointAt(0.5, 0.5));
}

void WeaponLayer::launch(const Action& flight, int actionTag) {
    if (Common::arrayOfWeapon) Common::arrayOfWeapon->emplace_back(this);
    runAction(sequence(flight, call([this] { rangedWeaponReachedDestination(); })), actionTag);
}

void WeaponLayer::removeObjectFromCorrespondingArrayOnGamePlay() {
    removeFromParent();
    if (Common::arrayOfWeapon) std::erase(*Common::arrayOfWeapon, this);
}

void WeaponLayer::scheduleTickAndSetEndPosition(Vec2 landingPoint) {
    if (weaponType != HUMAN_MORTAR_RANGER) return;
    endPosition = landingPoint;
    schedule(&WeaponLayer::tick, 0.01);
}

void WeaponLayer::tick(float) {
    const Vec2 step = getPosition() - std::exchange(previousPosition, getPosition());
    // The first tick has no earlier position to compare with. A zero step means that the shell is
    // still waiting in the tube, where its tumbling must not be overwritten.
    if (tickCount++ == 0 || step == Vec2{}) return;
    if (step.x == 0) return setRotation(step.y > 0 ? 270 : 90);
    const float slope = std::atan(step.y / step.x) * 57.29578f;
    // Rotation counts clockwise: a step of (3, 3) to the right gives 315, nose up, and (3, -3)
    // gives 405, the same as 45, nose down.
    setRotation((endPosition.x < getPosition().x ? 180.f : 360.f) - slope);
}

}  // namespace qdr
