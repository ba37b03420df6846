/*
 * Holds what the heroes share: looks, timed attacks, health, death and rebirth. Ranged and close
 * attacks run on separate loops, and each counts its plain attacks through countAttack until a
 * special one is due, which it marks with a flag for the derived class. When health reaches 0 the
 * hero is held rather than removed, and a timer on his parent revives him.
 */
#include "units/HeroLayer.h"

#include "app/Effects.h"
#include "app/Field.h"
#include "app/Settings.h"

namespace qdr {
namespace {

constexpr const char* standAnimationName = "stand";
constexpr int FIRST_LEVEL_WITH_SPECIALS = 4;
constexpr float REBIRTH_DELAY = 45;

int upgradeLevelOf(HeroType type) {
    return settings().getInteger(key::upgradeLevel(type), 1);
}

}  // namespace

// The base class is built before the members, so the health calls upgradeLevelOf itself; the
// attack values read upgradeLevel, which must be declared ahead of them.
HeroLayer::HeroLayer(HeroType type, int row, int column, const Style& style)
    : Unit(SIDE_DEFENDER, heroInfo(type).health.at(upgradeLevelOf(type)), 0.95),
      heroType(type),
      upgradeLevel(upgradeLevelOf(type)),
      rangedAttack(heroInfo(type).rangedAttack.at(upgradeLevel)),
      collisionAttack(heroInfo(type).collisionAttack.at(upgradeLevel)),
      columnNum(column),
      style(style) {
    rowNum = row;
    setIgnoresAnchorForPosition(false);

    const double bodyHeight = 1.4f * field::cellHeight();
    skeleton = addChildAt(Skeleton::create(heroInfo(type).skeleton), pointAt(0.5, 0));
    skeleton->setContentSize(style.skeletonSize);
    skeleton->scaleToHeight(bodyHeight);
    skeleton->setAnimation(standAnimationName, true);

    selectionSkeleton = addHiddenAura("hero_selection", pointAt(0.5, -0.5), -1);
    powerSkeleton = addPowerGlow();
    addShadow({getContentSize().height * 0.5, 0}, 0.6);
    addHealthBar("hero_healthbar.png", {0, 0}, {0, bodyHeight + 0.005 * screenHeight()});
}

void HeroLayer::startFiring(std::function<void()> decide) {
    // A second call while firing is ignored, and the first decide stays in force.
    if (rangedAttack <= 0 || std::exchange(isFiring, true)) return;
    runAction(every(fireInterval, std::move(decide)), eHERO_FIRE_ACTION_TAG);
}

void HeroLayer::startFireSkeletonAnimation() {
    if (countAttack(rangedShotCount)) isSpecialRangedAttack = true;
    skeleton->setAnimation("attack", false);
    // Divided by the time scale, the delay keeps step with the animation: 0.15 seconds at double
    // speed become 0.075.
    runAction(after(style.launchDelay / skeleton->getTimeScale(), [this] { makeAndMoveRangedWeaponForHero(); }),
              eHERO_SHOOT_ACTION_TAG);
}

void HeroLayer::startCollisionAttackSkeletonAnimation() {
    if (collisionAttack <= 0 || std::exchange(isCollisionAttackRunning, true)) return;
    schedule(&HeroLayer::runCollisionSkeletonAnimation, collisionInterval, FOREVER, 0.01);
}

void HeroLayer::runCollisionSkeletonAnimation(float) {
    if (!countAttack(collisionHitCount)) return skeleton->setAnimation("attack", false);
    isSpecialCollisionAttack = true;
    skeleton->setAnimation(upgradeLevel == FIRST_LEVEL_WITH_SPECIALS ? "fly_level_4" : "fly_level_5", false);
    // The effect follows one second into the swing; the tag lets heroIsDead call it off.
    runAction(after(1, [this] { makeSpecialCollisionAttackEffectforHero(); }),
              eHERO_SPECIAL_COLLISION_ATTACK_ACTION_TAG);
}

void HeroLayer::resetCollisionAttackAction() {
    // A dead hero's loop is held and must stay scheduled, so that it resumes on rebirth.
    if (!isAlive) return;
    isCollisionAttackRunning = false;
    unschedule(&HeroLayer::runCollisionSkeletonAnimation);
    skeleton->setAnimation(standAnimationName, true);
}

void HeroLayer::makeSpecialCollisionAttackEffectforHero() {
    logDebug("Special :: collision");
}

// Returns whether this attack is a special one.
bool HeroLayer::countAttack(int& plainAttacks) const {
    const int needed =
        upgradeLevel == FIRST_LEVEL_WITH_SPECIALS ? style.plainAttacksAtLevel4 : style.plainAttacksAtLevel5;
    // With needed at 5, five plain attacks raise the count from 0 to 5, the sixth attack is
    // special, and the count returns to 0. Below level 4 it just grows.
    const bool isSpecial = upgradeLevel >= FIRST_LEVEL_WITH_SPECIALS && plainAttacks >= needed;
    plainAttacks = isSpecial ? 0 : plainAttacks + 1;
    return isSpecial;
}

int HeroLayer::decreaseHeroHealth(int damage) {
    if (setHealth(health - damage) == 0) heroIsDead();
    return health;
}

void HeroLayer::heroIsDead() {
    // Hits on a dead hero would otherwise add another grave and another rebirth timer.
    if (!isAlive) return;
    setAlive(false);
    selectionSkeleton->setVisible(false);
    stopActionByTag(eHERO_SPECIAL_COLLISION_ATTACK_ACTION_TAG);
    rangedShotCount = 0;
    collisionHitCount = 0;

    graveSprite = addChildAt(Sprite::create("hero_death_grave.png"), pointAt(0.5, 0.2));
    graveSprite->setAnchor({0.5, 0});
    graveSprite->scaleToHeight(getContentSize().height / 2);
    // The hero is held, so his own actions would not run this delay; the parent's do, and the
    // captured Ref keeps him in memory until then.
    getParent()->runAction(after(REBIRTH_DELAY, [hero = Ref(this)] { hero->rebornTheHero(); }),
                           eHERO_REBORN_ACTION_TAG);
}

void HeroLayer::rebornTheHero() {
    if (isAlive) return;
    std::exchange(graveSprite, nullptr)->removeFromParent();
    setHealth(maxHealth);
    setAlive(true);
}

// A dead hero is held, so his loops carry on from where they were when he comes back.
void HeroLayer::setAlive(bool alive) {
    isAlive = alive;
    skeleton->setVisible(alive);
    healthBar->setVisible(alive);
    setHeld(!alive);
}

void HeroLayer::runKaboomAnimation(bool vanish) {
    isTeleporting = vanish;
    // Ends an unfinished fade, which would otherwise work against the new one.
    skeleton->stopAllActions();
    skeleton->runAction(vanish ? fadeOut(0.2) : fadeIn(0.5));
    // He can be killed on the way.
    healthBar->setVisible(isAlive && !vanish);
    addKaboom(*this, pointAt(0.5, 0.5), 0.3 * screenHeight() / KABOOM_HEIGHT, 0.5);
}

void HeroLayer::showPowerGlow(float seconds) {
    powerSkeleton->setVisible(true);
    powerSkeleton->runAction(after(seconds, [this] { setPowerSkeletonVisibleFalse(); }));
}

}  // namespace qdr
