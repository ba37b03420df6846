/*
 * Holds the figures of each zombie kind and runs the behaviour they share: walking, biting,
 * showing hits, being frozen or stunned, and dying. Walking is one tagged action towards a point
 * left of the screen; the battle stops it for a bite and `walkOn` resumes it. Animations of walk
 * and bite go through `animate`, which respects the ice, and every change to freeze or stun ends
 * in `updateHold`, which decides what stands still. Reaching zero health does not by itself kill:
 * the caller sees the returned value and calls `removeZombieAfterDie`.
 */
#include "units/Zombie.h"

#include <algorithm>

#include "app/Common.h"
#include "app/Field.h"

namespace qdr {
namespace {

// clang-format off
constexpr std::array ZOMBIES{
    //                                                                       health  bite         throw     speed scale   bar   idle bite walk
    ZombieStats{ZOMBIE_SCREW_DRIVER, "screwDriverZombie", "zombie_screw_driver", 50,    15, 2,     0, 0,    1.3, 0.006,  0.18, 0.9, 0.5, 1.0},
    ZombieStats{ZOMBIE_BOMB,         "bombZombie",        "zombie_bomb",        100, 10000, 0,     0, 0,    1.0, 0.008,  0.21, 0.9, 0.5, 0.5},
    ZombieStats{ZOMBIE_MINER,        "minerZombie",       "zombie_miner",       200,    35, 3,     0, 0,    1.4, 0.008,  0.22, 0.4, 0.5, 0.5},
    ZombieStats{ZOMBIE_DEATH,        "deathZombie",       "zombie_death",       350,    50, 1,     0, 0,    1.2, 0.005,  0.21, 1.0, 0.5, 0.5},
    ZombieStats{ZOMBIE_MOTA,         "motaZombie",        "zombie_mota",        500,   100, 1,     0, 0,    1.0, 0.009,  0.33, 0.5, 0.5, 0.5},
    ZombieStats{ZOMBIE_MORTAR,       "mortarZombie",      "zombie_mortar",      150,    15, 1,    15, 1,    1.1, 0.007,  0.22, 1.0, 1.0, 1.0},
    ZombieStats{ZOMBIE_JAIL,         "jailZombie",        "zombie_jail",        120,    10, 1,    10, 1,    1.3, 0.008,  0.22, 1.0, 0.6, 0.6},
    ZombieStats{ZOMBIE_HELICOPTER,   "helicopterZombie",  "zombie_air_bomber",  150,     0, 0,     5, 0.33, 1.0, 0.0045, 0.19, 1.0, 1.0, 1.0},
};
// clang-format on

const ZombieStats& statsOf(ZombieType type) {
    // The result is dereferenced unchecked, so each type that is constructed needs a row in the
    // table.
    return *std::ranges::find(ZOMBIES, type, &ZombieStats::type);
}

}  // namespace

const ZombieStats* findZombieByWord(std::string_view levelWord) {
    const auto* found = std::ranges::find(ZOMBIES, levelWord, &ZombieStats::levelWord);
    return found == ZOMBIES.end() ? nullptr : found;
}

Zombie::Zombie(ZombieType type, int row)
    : Unit(SIDE_ZOMBIE, statsOf(type).maxHealth, 0.98),
      stats(statsOf(type)),
      zombieType(type),
      layerType(type == ZOMBIE_HELICOPTER ? ZOMBIE_LAYER_AIR : ZOMBIE_LAYER_GROUND),
      speed(static_cast<float>(screenWidth() * stats.speedFactor / 120)) {
    rowNum = row;
    setPosition({field::width() + 0.1 * field::cellWidth(), field::cornerOf({row, 0}).y});
    intializeAndRunSkeletonAnimation();
}

void Zombie::intializeAndRunSkeletonAnimation() {
    const auto [width, height] = getContentSize();
    addHealthBar("zombie_healthbar.png", {0.5, 0}, {width / 2, screenHeight() * stats.healthBarHeight});
    skeleton = addChildAt(Skeleton::create(stats.skeleton), pointAt(0.5, 0));
    skeleton->setScale(screenHeight() * 0.12 * stats.skeletonScaleFactor);
    animate(idleAnimationName, stats.idleTimeScale, true);
    // A blow lands at the end of its loop, which therefore opens on the follow-through, far from any pose of the walk.
    if (!isAirborne() && zombieType != ZOMBIE_BOMB) {
        skeleton->setMix(walkAnimationName, collisionAttackAnimationName, CROSS_FADE);
        skeleton->setMix(collisionAttackAnimationName, walkAnimationName, CROSS_FADE);
    }
    initTextSkeleton();
    addShadow({0.25 * height, 0}, 0.5);
}

void Zombie::initTextSkeleton() {
    textSkeleton = addChild(Common::getSkeletonAnimationObject(
        "skeleton_textanimation.json", "skeleton_textanimation.atlas", "", 1, pointAt(-0.3, 1.2), {2048, 2048}, true));
    hideTextAnimation();
}

int Zombie::getCurrentColumnNum() const {
    // Counts by the left edge of the box: with cells 100 wide, x = 250 is column 2. The cast cuts
    // towards zero, so x = -50 is still column 0.
    return static_cast<int>(getPosition().x / field::cellWidth());
}

void Zombie::moveZombieTowardsDestination() {
    if (hasAction(eZOMBIE_WALK_ACTION_TAG)) return;
    animate(walkAnimationName, stats.walkTimeScale, true);
    zombieMovingFlag = true;
    const Vec2 destination{-0.15 * screenWidth(), getPosition().y};
    // The time comes from the distance that is left, so a walk resumed halfway keeps its pace:
    // from x = 850 to -150 at 10 points a second takes 100 seconds.
    runAction(moveTo((getPosition().x - destination.x) / speed, destination), eZOMBIE_WALK_ACTION_TAG);
}

void Zombie::stopActionByTag(int actionTag) {
    // `setZombieWalkAniamtion` chooses between walk and bite by this flag, so the walk should be
    // stopped by its tag through this override.
    if (actionTag == eZOMBIE_WALK_ACTION_TAG) zombieMovingFlag = false;
    Unit::stopActionByTag(actionTag);
}

int Zombie::decreaseZombieHealth(int damage) {
    // Tested before the health drops, so a blow that kills shows no text: 50 damage on 50 health
    // fails the comparison. Of the other blows about one in three passes.
    const bool showsText = damage < health && static_cast<int>(Common::getRandomNumber(1, 101)) % 3 == 0;
    if (showsText && !textSkeleton->isVisible()) playTxtAnimation();
    return setHealth(health - damage);
}

void Zombie::playTxtAnimation() {
    textSkeleton->setVisible(true);
    textSkeleton->setAnimation(std::to_string(static_cast<int>(Common::getRandomNumber(1, 10))), false);
    textSkeleton->setRotation(Common::getRandomNumber(-10, 10));
    // The zombie's own timer, so a text stays up while the zombie is held, and no second one starts meanwhile.
    runAction(after(0.6, [this] { hideTextAnimation(); }));
}

void Zombie::startRangeFiring(std::function<void()> decide) {
    // A kind without a throw leaves before the flag is touched, which also keeps its interval of 0
    // from reaching the timer. The flag is not lowered again, so later calls change nothing.
    if (stats.rangedDamage <= 0 || std::exchange(isRangeFiringStarted, true)) return;
    runAction(every(stats.rangedAttackInterval, std::move(decide)), eZOMBIE_RANGE_FIRE_ACTION_TAG);
}

// Does not stop the walk. The caller has to do so first, or the zombie slides on while it bites.
void Zombie::startCollisionAttackAnimation() {
    isCollisionAttackOn = true;
    animate(collisionAttackAnimationName, stats.collisionAttackTimeScale, true);
}

void Zombie::walkOn() {
    stopCollisionAttack();
    stopActionByTag(eZOMBIE_COLLISION_ATTACK_ACTION_TAG);
    moveZombieTowardsDestination();
}

void Zombie::showIceBlockSpriteOnZombie() {
    // Set directly and not through `animate`, which would refuse it for a zombie that is frozen
    // already.
    skeleton->setAnimation(iceAnimationName, true);
    isFrozen = true;
    updateHold();
}

void Zombie::stun(const Ref<Node>& stars) {
    earthquakeStarNode = addChild(stars);
    updateHold();
}

void Zombie::endStun() {
    // The pointer is cleared before `updateHold` reads it. With no stun this does nothing, so the
    // death can call it unconditionally.
    if (earthquakeStarNode) std::exchange(earthquakeStarNode, nullptr)->removeFromParent();
    updateHold();
}

// The skeleton still shows the ice afterwards. Call `setZombieWalkAniamtion` after this and not
// before, because `animate` ignores a new animation while the zombie is frozen.
void Zombie::resumeSchedulerAndActions() {
    isFrozen = false;
    updateHold();
}

void Zombie::setZombieWalkAniamtion() {
    // `animate` always writes a time scale, so the current one is passed back to leave it
    // unchanged.
    animate(zombieMovingFlag ? walkAnimationName : collisionAttackAnimationName, skeleton->getTimeScale(), true);
}

void Zombie::removeZombieAfterDie() {
    stopAllActions();
    // Freeze and stun must both end before the last action starts: on a held zombie the death
    // would wait, and the removal with it.
    isFrozen = false;
    endStun();
    health = 0;
    healthBar->setVisible(false);
    // The bomb zombie's attack is his explosion.
    const char* death = zombieType == ZOMBIE_BOMB ? collisionAttackAnimationName : "death";
    skeleton->setAnimation(death, false);
    runAction(sequence(delay(skeleton->getAnimationDuration(death)), removeSelf()));
}

void Zombie::animate(const char* animationName, float timeScale, bool loop) {
    // Stored even under the ice, so the right pace is already there when the animation is set
    // after the thaw.
    skeleton->setTimeScale(timeScale);
    if (!isFrozen) skeleton->setAnimation(animationName, loop);
}

void Zombie::updateHold() {
    // Ice holds the zombie's actions but not its skeleton, so the ice animation keeps looping. A
    // stun stops both, and with both at once the zombie is released only when the second ends.
    setHeld(isFrozen || earthquakeStarNode);
    skeleton->setHeld(earthquakeStarNode != nullptr);
}

}  // namespace qdr
