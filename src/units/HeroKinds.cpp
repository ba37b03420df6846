/*
 * Makes the three kinds of hero and gives each its attacks. HeroLayer decides when an attack is
 * special and raises a flag; the overrides here lower the flag and carry the attack out. The sword
 * hero collects nearby zombies for a short after-effect, while the other two launch shots that fly
 * out past the right edge of the field.
 */
#include "units/HeroKinds.h"

#include <cstdlib>

#include "app/Field.h"

namespace qdr {

Ref<HeroLayer> makeHero(int type, int row, int column) {
    switch (type) {
        case HERO_SWORD:
            return SwordHeroLayer::create(row, column);
        case HERO_ARCHER:
            return ArcherHeroLayer::create(row, column);
        case HERO_MAGIC:
            return MagicHeroLayer::create(row, column);
        default:
            return nullptr;
    }
}

SwordHeroLayer::SwordHeroLayer(int row, int column) : Creatable(HERO_SWORD, row, column, {{200, 550}, 0, 5, 3}) {}

void SwordHeroLayer::makeSpecialCollisionAttackEffectforHero() {
    // The flag is lowered even without a battle, so it cannot carry over into a later swing.
    if (!std::exchange(isSpecialCollisionAttack, false) || !battle) return;
    isAfterEffectOn = true;
    arrayOfAfterEffectZombies = battle->getZombiesOnField();
    // Works on a copy of the field's list. A hero at row 2, column 4 keeps the zombies in rows 1
    // to 3 and columns 3 to 5.
    std::erase_if(arrayOfAfterEffectZombies, [this](const Zombie* zombie) {
        return std::abs(rowNum - zombie->rowNum) > 1 || std::abs(columnNum - zombie->getCurrentColumnNum()) > 1;
    });

    // The reset comes in the same frame as the first repeat, and after it, so one swing makes one earthquake.
    const Ref self = this;
    // Both timers run on the battle's node, so they finish even if the hero dies and is held
    // meanwhile, and self keeps him in memory until then.
    battle->getTimerNode().runAction(every(1, [self] { self->setHeroAfterEffectFlag(); }),
                                     eHERO_AFTER_EFFECT_ACTION_TAG);
    battle->getTimerNode().runAction(after(1, [self] { self->resetHeroAfterEffectFlag(); }));
}

void SwordHeroLayer::setHeroAfterEffectFlag() {
    if (isAlive) isAfterEffectOn = true;
}

void SwordHeroLayer::resetHeroAfterEffectFlag() {
    // Runs for a dead hero too, so the zombies are released and the repeat stops.
    arrayOfAfterEffectZombies.clear();
    battle->getTimerNode().stopActionByTag(eHERO_AFTER_EFFECT_ACTION_TAG);
    isAfterEffectOn = false;
}

WeaponLayer* RangedHero::addShot(const std::string& image, bool isSpecial, double height) {
    // The shot hangs on the hero's parent, so later moves of the hero do not carry it along. One
    // z-order lower, it is drawn behind the hero.
    WeaponLayer* shot =
        getParent()->addChildAt(WeaponLayer::create(image, side, heroType, rangedAttack, isSpecial, rowNum, false),
                                getPosition() + pointAt(0.01, height), getZOrder() - 1);
    shot->scaleToWidth(0.3 * field::cellWidth());
    return shot;
}

Vec2 RangedHero::endOfRow() const {
    return {field::width() * 1.05, getPosition().y};
}

// Keeps the speed at 1.5 screen widths a second: 0.75 of a width takes half a second.
float RangedHero::flightTime(float distance) {
    return static_cast<float>(distance / (1.5 * screenWidth()));
}

ArcherHeroLayer::ArcherHeroLayer(int row, int column) : Creatable(HERO_ARCHER, row, column, {{200, 280}, 0.15, 5, 3}) {}

void ArcherHeroLayer::makeAndMoveRangedWeaponForHero() {
    if (!std::exchange(isSpecialRangedAttack, false)) return fireArrowInGivenDirection(0);
    for (const float angle : {-15.f, 0.f, 15.f}) fireArrowInGivenDirection(angle);
}

void ArcherHeroLayer::fireArrowInGivenDirection(float angleDegrees) {
    // Only the outer arrows of the fan are special, which lets them hit in the rows that they cross.
    WeaponLayer* arrow = addShot("archer_hero_weapon.png", angleDegrees != 0, 0.25);
    arrow->setAnchor({0, 0.5});
    // setRotation and rotatedAbout turn in opposite directions, hence the minus sign.
    arrow->setRotation(-angleDegrees);
    // Turning the end about the arrow keeps its distance, so the three arrows of a fan fly equally
    // long.
    const Vec2 end = endOfRow().rotatedAbout(arrow->getPosition(), angleDegrees);
    arrow->launch(moveTo(flightTime(arrow->getPosition().distanceTo(end)), end), eHERO_SHOOT_ACTION_TAG);
}

MagicHeroLayer::MagicHeroLayer(int row, int column) : Creatable(HERO_MAGIC, row, column, {{200, 280}, 0.2, 3, 2}) {}

void MagicHeroLayer::makeAndMoveRangedWeaponForHero() {
    addShot("magic_hero_weapon.png", isSpecialRangedAttack, 0.5)
        ->launch(moveTo(flightTime(endOfRow().x - getPosition().x), endOfRow()), eHERO_SHOOT_ACTION_TAG);
    // Lowered after the shot, because addShot is given the flag.
    if (std::exchange(isSpecialRangedAttack, false)) logDebug("Hero ::Special Power");
}

}  // namespace qdr
