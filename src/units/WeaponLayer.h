#pragma once

#include <string>

#include "app/Layout.h"
#include "app/Types.h"

namespace qdr {

// Every projectile of the game, placed by its centre. It is passive: the shooter gives it its flight, and the battle
// decides what it hits. It needs nothing of the shooter once launched, and so may outlive it.
class WeaponLayer : public Creatable<WeaponLayer, LayerColor> {
public:
    WeaponLayer(const std::string& image, UnitSide side, int weaponType, int damage, bool isSpecialWeapon, int rowNum,
                bool isAnyRowWeapon);

    // Joins `Common::arrayOfWeapon` and runs the flight, at whose end it leaves the game.
    void launch(const Action& flight, int actionTag = NO_TAG);
    void removeObjectFromCorrespondingArrayOnGamePlay();
    // Makes a mortar shell turn its nose along its arc. Other projectiles ignore it.
    void scheduleTickAndSetEndPosition(Vec2 landingPoint);

    Sprite* const weaponSprite;
    const bool isAnyRowWeapon;
    // A hero's special shot or a mortar's power shell, which hit by rules of their own.
    const bool isSpecialWeapon;
    const UnitSide side;
    // What a zombie's throw takes from a defender. A zombie's loss is looked up from `weaponType` instead.
    const int damage;
    // The shooter's `HumanType`, `HeroType` or `ZombieType`.
    const int weaponType;
    const int rowNum;
    float damageFactor = 1;

private:
    void rangedWeaponReachedDestination() { removeObjectFromCorrespondingArrayOnGamePlay(); }
    void tick(float);

    int tickCount = 0;
    Vec2 previousPosition;
    Vec2 endPosition;
};

}  // namespace qdr
