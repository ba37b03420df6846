/*
 * Turns the battle's request to attack into a projectile with its flight, its muzzle position and
 * the shooter's animation and reload. Soldier, commando and anti-aircraft gun share `makeGunShot`
 * and fly straight, while the mortar lobs a shell at a fixed point and shows a blast there.
 * `isFiring` goes up with a requested shot and comes down when the reload timer ends, whatever the
 * shot is doing by then. The mortar's boost skips the request: it cancels the pending timers,
 * throws one shell at each zombie to its right and then lowers its power flag by a chain of
 * delays.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/Effects.h"
#include "units/Humans.h"
#include "units/Zombie.h"

namespace qdr {
namespace {

// Screen widths a second.
constexpr double BULLET_SPEED = 0.7;
constexpr double FIRE_BALL_SPEED = 2.5 * BULLET_SPEED;
// In screen heights.
constexpr double BULLET_HEIGHT = 0.02;

// The mortar's attack animation launches the shell this long after it starts.
constexpr float SHELL_LOADING_TIME = 1.4f;
constexpr float SHELL_FLIGHT_TIME = 1.5f;
constexpr float SHELL_ARC_HEIGHT = 150;

float scaledWidth(const Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

// The shot fades in at the muzzle while it waits, flies to `end`, and lingers there as long again.
void flyStraight(WeaponLayer& shot, float wait, Vec2 end, double screenWidthsPerSecond) {
    // Only the horizontal distance counts: 700 points on a screen 1000 wide at 0.7 take one
    // second, however steep the flight. The lower bound of 0 keeps the duration from going
    // negative when the end lies left of the muzzle.
    const auto duration =
        static_cast<float>(std::max(0.f, end.x - shot.getPosition().x) / (screenWidthsPerSecond * screenWidth()));
    shot.launch(sequence(delay(wait), moveTo(duration, end), delay(duration)), Humans::eHUMAN_BULLET_MOVE_ACTION_TAG);
    shot.weaponSprite->setOpacity(0);
    shot.weaponSprite->runAction(fadeIn(0.15));
}

}  // namespace

Ref<WeaponLayer> Humans::globalAttack(Vec2 target) {
    switch (humanType) {
        case HUMAN_SOLDIER:
            return shootBullets();
        case HUMAN_BLACK_COMMANDO:
            return shootCommandoWeapon();
        case HUMAN_MORTAR_RANGER:
            // The gun shots raise this flag in `makeGunShot`; the mortar does not pass through
            // there.
            isFiring = true;
            return createCatapultObject(target, NO_TAG);
        case HUMAN_ANTI_AIRCRAFT:
            return fireOnAirEnemyUnit(target);
        default:
            return nullptr;
    }
}

Ref<WeaponLayer> Humans::shootBullets() {
    auto shot = makeGunShot("soldier_bullet.png", BULLET_HEIGHT * screenHeight(), pointAt(0.8, 0.48), 0);
    runShootBulletAction(*shot);
    return shot;
}

Ref<WeaponLayer> Humans::shootCommandoWeapon() {
    // The fire ball is half as tall as the drawn body: on a screen 1000 points high, 800 * 0.5 *
    // 0.2205 gives about 88 points.
    const double halfOfBody = skeleton->getContentSize().height * 0.5 * skeleton->getScaleY();
    auto shot = makeGunShot("commando_fire_ball.png", halfOfBody, pointAt(0.77, 0.4), 2);
    runCommandoShootWeaponAction(*shot);
    return shot;
}

Ref<WeaponLayer> Humans::fireOnAirEnemyUnit(Vec2 target) {
    auto shot = makeGunShot("pea_ball.png", BULLET_HEIGHT * screenHeight(), pointAt(1.3, 0.32), 2);
    // The shot starts where the muzzle is with the barrel at rest. Turning it about the same pivot
    // and by the same angle as the bone carries it to the tip of the raised barrel.
    const Vec2 weaponOffset = pointAt(0.55, 0.77);
    const Vec2 pivot = getBoundingBox().origin() + weaponOffset;
    const float angle = Common::findAngleToRotate(pivot, target);
    skeleton->setBoneRotation("top_wrapper", angle);
    shot->setPosition(shot->getPosition().rotatedAbout(pivot, angle));
    // `setRotation` counts clockwise, against the direction of the angle used above, hence the
    // minus sign.
    shot->setRotation(-angle);
    fireBulletOnAirUnit(*shot, target);
    return shot;
}

// `muzzle` is measured from the unit's centre.
Ref<WeaponLayer> Humans::makeGunShot(const std::string& image, double height, Vec2 muzzle, int z) {
    auto shot =
        WeaponLayer::create(image, side, humanType, rangedAttack, false, rowNum, humanType == HUMAN_ANTI_AIRCRAFT);
    shot->setTag(rowNum);
    shot->scaleToHeight(height);
    shot->setPosition(getPosition() + muzzle);
    shot->setZOrder(z);
    playClick();
    isFiring = true;
    // The interval is read at the moment of the shot, so a boost that begins or ends later does
    // not alter this reload.
    reload(*this, fireInterval);
    return shot;
}

void Humans::runShootBulletAction(WeaponLayer& shot) {
    fireAlongRow(shot, 0.15, BULLET_SPEED);
}

void Humans::runCommandoShootWeaponAction(WeaponLayer& shot) {
    fireAlongRow(shot, 0.1, FIRE_BALL_SPEED);
}

void Humans::fireAlongRow(WeaponLayer& shot, float wait, double screenWidthsPerSecond) {
    playAttackAnimation();
    skeleton->setAnimation(standAnimationName, true);
    // A shot is placed by its centre, so ending a full width past the right edge takes it wholly
    // off the screen.
    flyStraight(shot, wait, {screenWidth() + scaledWidth(shot), shot.getPosition().y}, screenWidthsPerSecond);
}

void Humans::fireBulletOnAirUnit(WeaponLayer& shot, Vec2 target) {
    playAttackAnimation();
    flyStraight(shot, 0.1, {target.x + scaledWidth(shot), target.y}, BULLET_SPEED);
}

void Humans::reload(Node& timer, float seconds) {
    // Dropping the earlier timer restarts the wait, so a volley of power shells leaves one reload,
    // counted from the last shell.
    timer.stopActionByTag(eHUMAN_RELOAD_ACTION_TAG);
    timer.runAction(after(seconds, [this] { resetHumanFiringFlag(); }), eHUMAN_RELOAD_ACTION_TAG);
}

Ref<WeaponLayer> Humans::createCatapultObject(Vec2 target, int zombieTag) {
    auto shell = returnsCatapultObjectSprite();
    // The boost's loop discards the returned shell, so a power shell joins the field here, while a
    // plain one is left to the caller. A zombie tagged 7 gives the shell tag 2007.
    if (isPowerActivated) {
        shell->setTag(zombieTag + MORTAR_POWER_SHELL_TAG_OFFSET);
        getParent()->addChild(shell);
    } else {
        playClick();
    }
    throwCatapultObjectOnEnemies(*shell, target);
    reload(*reloadTimerLayer, fireInterval);
    return shell;
}

Ref<WeaponLayer> Humans::returnsCatapultObjectSprite() const {
    // The shell copies `isPowerActivated` into a constant of its own, so it stays special after
    // the mortar's boost has ended.
    auto shell = WeaponLayer::create("morter_fire.png", side, humanType, rangedAttack, isPowerActivated, rowNum, false);
    shell->setZOrder(getZOrder() + 10);
    shell->scaleToHeight(0.01 * screenHeight());
    return shell;
}

// The shell loads for 1.4 seconds and flies for 1.5, so it lands 2.9 seconds after this call. The
// target is a copied point: a zombie that walks on meanwhile is not followed.
void Humans::throwCatapultObjectOnEnemies(WeaponLayer& shell, Vec2 target) {
    playAttackAnimation();
    shell.setPosition(getPosition() + pointAt(0.05, 0.3));
    // It tumbles into the tube. Once it flies it points along its arc instead.
    shell.runAction(rotateBy(SHELL_LOADING_TIME, 360 * SHELL_LOADING_TIME / 3));
    shell.scheduleTickAndSetEndPosition(target);
    // The mortar is held by a Ref because it may be removed before the shell lands. The shell is
    // captured plainly, since it runs this action itself and a Ref would make it hold itself.
    shell.launch(sequence(delay(SHELL_LOADING_TIME), jumpTo(SHELL_FLIGHT_TIME, target, SHELL_ARC_HEIGHT),
                          call([mortar = Ref(this), &shell] { mortar->showCatapultBlastSkeletonAnimation(shell); })));
    shell.weaponSprite->setOpacity(0);
    shell.weaponSprite->runAction(sequence(delay(0.4), fadeIn(0.1)));

    Sprite* shadow =
        getParent()->addChildAt(Sprite::create("shadow.png"), shell.getPosition() - getParent()->pointAt(0, 0.1));
    shadow->setScale(0.2);
    // The same delay and flight time as the shell's keep the shadow travelling beneath the arc.
    shadow->runAction(sequence(delay(SHELL_LOADING_TIME), moveTo(SHELL_FLIGHT_TIME, target), removeSelf()));
}

void Humans::showCatapultBlastSkeletonAnimation(const WeaponLayer& shell) {
    // The Ref in the callback keeps the mortar's object alive but not its place in the field;
    // without a parent there is nowhere to put the blast.
    if (!getParent()) return;
    addBlast(*getParent(), shell.getPosition() + Vec2{scaledWidth(shell) / 2, 0}, 0.1 * screenWidth(),
             0.16 * screenHeight(), 2);
}

void Humans::catapaultBoost() {
    // This has to come before the throw, because each shell reads the flag as it is created.
    setPowerActivated(true);
    globalAttackInPowerMode(battle->getZombiesOnField());
}

void Humans::globalAttackInPowerMode(const std::vector<Ref<Zombie>>& zombies) {
    // A reload left over from a plain shot would otherwise clear `isFiring` in the middle of the
    // boost. The second stop also drops the power-down delays of an earlier boost.
    reloadTimerLayer->stopAllActions();
    stopAllActions();
    throwPowerCatapultObjectOnEnemies(zombies);
}

void Humans::throwPowerCatapultObjectOnEnemies(const std::vector<Ref<Zombie>>& zombies) {
    for (const Zombie* zombie : zombies) {
        // A zombie's position is its left edge and the mortar's is its centre, so a zombie whose
        // left edge has reached that centre gets no shell.
        if (zombie->getPosition().x > getPosition().x) createCatapultObject(zombie->getPosition(), zombie->getTag());
    }
    // With the 0.3 seconds that follow, power ends 1.8 seconds after the throw: the shells left
    // the tube at 1.4 and are still in the air until 2.9.
    runAction(after(1.5, [this] { setPowerActivatedFalseForHuman(); }));
}

void Humans::setPowerActivatedFalseForHuman() {
    runAction(after(0.3, [this] { addPowerDownAnimation(); }));
}

// Starts a reload of its own because, with no zombie to the right, no shell started one, and the
// boost had cancelled any that was pending. Without it `isFiring` could then stay set.
void Humans::addPowerDownAnimation() {
    setPowerActivated(false);
    // The reload that the power shells started runs on beside this one.
    reloadTimerLayer->runAction(after(fireInterval, [this] { resetHumanFiringFlag(); }), eHUMAN_RELOAD_ACTION_TAG);
    skeleton->setAnimation(standAnimationName, true);
}

}  // namespace qdr
