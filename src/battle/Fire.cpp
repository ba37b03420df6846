#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

constexpr float MAGIC_FREEZE_SECONDS = 3;

// Nothing to the right of this line shoots or is shot at, so a zombie is well on the screen before either happens.
bool isWithinFiringLine(const Zombie& zombie) {
    return zombie.getPosition().x <= 0.9 * field::width();
}

bool isTargetFor(const Unit& shooter, const Zombie& zombie, bool shootsAtAir) {
    return zombie.rowNum == shooter.rowNum && zombie.isAirborne() == shootsAtAir &&
           zombie.getPosition().x > shooter.getPosition().x && isWithinFiringLine(zombie);
}

// Whether the shot would hit this zombie if their boxes met.
bool canHit(const WeaponLayer& weapon, const Zombie& zombie) {
    if (zombie.isAirborne() != (weapon.weaponType == HUMAN_ANTI_AIRCRAFT)) return false;
    if (!weapon.isSpecialWeapon) return zombie.rowNum == weapon.rowNum;
    // A power shell is for one zombie, and a hero's special shot for any row that it crosses.
    return weapon.weaponType != HUMAN_MORTAR_RANGER ||
           zombie.getTag() == weapon.getTag() - Humans::MORTAR_POWER_SHELL_TAG_OFFSET;
}

// Narrower than the unit's own box, so that a throw is seen to reach the body.
Rect hitBoxOf(const Humans& unit) {
    const Size size = unit.getContentSize();
    return {unit.getPosition() - unit.pointAt(0.16, 0.5), {0.4 * size.width, size.height}};
}

}  // namespace

void _GamePlayLayer::letUnitsAttack() {
    for (Humans* unit : arrayOfHumans) {
        if (unit->rangedAttack == 0 || unit->isFiring || unit->isPowerActivated) continue;
        const std::optional<Vec2> target = getFirstObjectPositionInRow(*unit);
        if (!target) continue;
        if (const Ref<WeaponLayer> shot = unit->globalAttack(*target)) gamePlayGridLayer->addChild(shot);
    }
}

// The point to aim at for the nearest enemy in front of the unit.
std::optional<Vec2> _GamePlayLayer::getFirstObjectPositionInRow(const Humans& unit) const {
    std::optional<Vec2> nearest;
    for (const Zombie* zombie : arrayOfZombies) {
        if (!isTargetFor(unit, *zombie, unit.humanType == HUMAN_ANTI_AIRCRAFT)) continue;
        if (!nearest || zombie->getPosition().x < nearest->x) nearest = {zombie->getPosition().x, unit.getPosition().y};
    }
    return nearest;
}

Node* _GamePlayLayer::getFirstFriendlyUnitInRow(const Zombie& zombie, int row) const {
    Unit* nearest = nullptr;
    const auto consider = [&](Unit& unit) {
        const float x = unit.getPosition().x;
        if (unit.rowNum == row && x < zombie.getPosition().x && (!nearest || x > nearest->getPosition().x)) {
            nearest = &unit;
        }
    };
    for (Humans* unit : arrayOfHumans) {
        if (!unit->isMine()) consider(*unit);
    }
    if (hasLiveHero()) consider(*heroLayer);
    return nearest;
}

void _GamePlayLayer::fireZombieWeaponOnHuman(Zombie& zombie) {
    if (isDecided() || zombie.isCollisionAttackOn) return;
    if (!getFirstFriendlyUnitInRow(zombie, zombie.rowNum)) return zombie.moveZombieTowardsDestination();
    if (isWithinFiringLine(zombie)) zombie.startRangeFireSkeletonAnimation(*this);
}

void _GamePlayLayer::fireHeroWeaponIfZombieIsInSameRow() {
    const auto isTarget = [this](const Zombie* zombie) { return isTargetFor(*heroLayer, *zombie, false); };
    if (!heroLayer->isTeleporting && std::ranges::any_of(arrayOfZombies, isTarget)) {
        heroLayer->startFireSkeletonAnimation();
    }
}

// A projectile hits one target at most, and is gone in the same frame.
void _GamePlayLayer::checkForcollisionWithWeapon() {
    if (!Common::arrayOfWeapon) return;
    std::vector<WeaponLayer*> spent;
    for (WeaponLayer* weapon : *Common::arrayOfWeapon) {
        const bool hasHit =
            weapon->side == SIDE_DEFENDER ? hitZombie(*weapon) : hitDefender(*weapon) || hitHero(*weapon);
        if (hasHit) spent.push_back(weapon);
    }
    for (WeaponLayer* weapon : spent) weapon->removeObjectFromCorrespondingArrayOnGamePlay();
}

bool _GamePlayLayer::hitZombie(WeaponLayer& weapon) {
    const Rect box = weapon.getBoundingBox();
    const auto found = std::ranges::find_if(arrayOfZombies, [&](const Zombie* zombie) {
        return canHit(weapon, *zombie) && box.intersects(zombie->getBoundingBox());
    });
    if (found == arrayOfZombies.end()) return false;

    Zombie& zombie = **found;
    if (weapon.weaponType == HERO_MAGIC && weapon.isSpecialWeapon && zombie.rowNum == weapon.rowNum) {
        playClick();
        startFreezActionOnZombie(zombie, MAGIC_FREEZE_SECONDS);
        return true;
    }
    Common::playEffectSound("Enemy_Attack.mp3");
    decreaseZombieHealth(zombie, weapon.weaponType, true, &weapon);
    addHitFlash(*gamePlayGridLayer, {box.right(), box.y});
    return true;
}

bool _GamePlayLayer::hitDefender(const WeaponLayer& weapon) {
    const Rect box = weapon.getBoundingBox();
    const auto found = std::ranges::find_if(arrayOfHumans, [&](const Humans* unit) {
        return (weapon.isAnyRowWeapon || unit->rowNum == weapon.rowNum) && !unit->isMine() &&
               box.intersects(hitBoxOf(*unit));
    });
    if (found == arrayOfHumans.end()) return false;

    Humans& unit = **found;
    updateHumanHealth(unit, weapon.damage);
    if (unit.health <= 0) removeHumanAndResumeCollidingUnits(unit);
    return true;
}

// A throw that brushes the hero in another row is used up without harm.
bool _GamePlayLayer::hitHero(const WeaponLayer& weapon) {
    if (!hasLiveHero() || !weapon.getBoundingBox().intersects(heroLayer->getBoundingBox())) return false;
    if (heroLayer->rowNum == weapon.rowNum) updateHeroHealth(weapon.damage);
    return true;
}

}  // namespace qdr
