/*
 * Carries out the powers that hit the whole field: the freeze, the nuclear blast and the bombing
 * planes. The first two act at once and cover themselves with a white flash. The planes work
 * through timed actions: each one drops bombs as it flies, and each bomb damages the zombies that
 * its blast touches.
 */
#include "app/Common.h"
#include "battle/GamePlayLayer.h"

namespace qdr {
namespace {

constexpr float FREEZE_SECONDS = 10;
constexpr int NUKE_DAMAGE = 10000;
constexpr float FLASH_SECONDS = 3;

constexpr int BOMBS_A_PLANE = 13;
constexpr float FIRST_BOMB_DELAY = 0.9f;
constexpr float BOMB_INTERVAL = 0.2f;

Ref<Skeleton> makeLooping(const std::string& name, const char* animation, Vec2 position) {
    return Common::getSkeletonAnimationObject(name + ".json", name + ".atlas", animation, 1, position, {10, 10}, true);
}

// The second half runs the curve backwards, so the node ends where it began and repeats don't make
// it drift.
Action thereAndBack(float seconds, const Bezier& curve) {
    return sequence(bezierBy(seconds, curve), bezierBy(seconds, curve.reversed()));
}

}  // namespace

void _GamePlayLayer::freezePower() {
    for (Zombie* zombie : arrayOfZombies) {
        if (!zombie->isAirborne()) startFreezActionOnZombie(*zombie, FREEZE_SECONDS);
    }
    Common::whiteLayerAnimation(*this, FLASH_SECONDS);
}

void _GamePlayLayer::nuclearMissileAttack() {
    // The targets are a copy, so they stay fixed even if arrayOfZombies changes during the blast.
    blastZombies(std::vector(arrayOfZombies), NUKE_DAMAGE);
    Common::whiteLayerAnimation(*this, FLASH_SECONDS);
}

// One plane for each row.
void _GamePlayLayer::flyPlanes(const std::string& skeletonName, int bombDamage) {
    for (const float start : {0.f, 1.2f, 2.4f}) runAction(after(start, [this] { shakeAnimation(*this); }));

    const double scale = 0.12 * 0.0015 * screenWidth();
    for (int row = 0; row < field::ROWS; ++row) {
        const double y = 0.15 * screenHeight() * (row + 1);
        Skeleton* plane = addChild(makeLooping(skeletonName, "walk", {-100, y}));
        // The negative x scale mirrors the plane.
        plane->setScale(-scale, scale);
        // The plane must outlive its bombing run, which holds a pointer to it. The last of the 13
        // bombs falls at 0.9 + 12 * 0.2 = 3.3 seconds, and the plane goes at 5.
        plane->runAction(sequence(moveTo(5, {1.5 * screenWidth(), y}), removeSelf()));
        const Action dropBomb = call([=, this] { fireAirStrikeattack(*plane, bombDamage); });
        plane->runAction(
            sequence(delay(FIRST_BOMB_DELAY), repeat(sequence(dropBomb, delay(BOMB_INTERVAL)), BOMBS_A_PLANE)));
    }
}

void _GamePlayLayer::fireAirStrikeattack(Skeleton& plane, int damage) {
    plane.setAnimation("attack", true);
    // The plane lives on the battle layer and the bomb on the grid, so the field's origin is
    // subtracted. Half the plane's width moves the drop point from its centre to its front.
    const Vec2 nose = plane.getPosition() - field::origin() + Vec2{plane.getBoundingBox().width / 2, 0};
    Skeleton* bomb = gamePlayGridLayer->addChild(makeLooping("air_strike_blast", "attack", nose));
    bomb->setScale(0.12 * 0.007 * screenWidth());
    bomb->runAction(sequence(moveBy(0.1, {0, -30}), call([=, this] { playBlastAnimation(*bomb, damage); })));
}

// The spent bomb stays on the grid, but its last frame shows nothing.
void _GamePlayLayer::playBlastAnimation(Skeleton& bomb, int damage) {
    bomb.setAnimation("meteor_1", false);
    const Rect area = bomb.getBoundingBox();
    blastZombies(zombiesWhere([&](const Zombie& zombie) { return area.intersects(zombie.getBoundingBox()); }), damage);
}

void _GamePlayLayer::shakeAnimation(Node& node) {
    // Lasts about 1.46 seconds: 8 strong swings of 0.1 and then 11 weaker ones of 0.06.
    node.runAction(sequence(repeat(thereAndBack(0.05, {{20, 10}, {10, -10}, {}}), 8),
                            repeat(thereAndBack(0.03, {{10, 5}, {5, -5}, {}}), 11)));
}

}  // namespace qdr
