/*
 * Builds a gem and moves it by one of three ways: a fall, a jump, or the flight to the counter
 * once it is tapped. The fall and the jump share a tag, so that other code can stop either without
 * knowing which it was. The flight cancels everything else on the gem and ends by paying and
 * removing it.
 */
#include "battle/IronLayer.h"

#include "app/Common.h"
#include "app/Field.h"

namespace qdr {
namespace {

constexpr int GEM_VALUE = 25;

float randomBetween(double min, double max) {
    return Common::getRandomNumber(static_cast<float>(min), static_cast<float>(max));
}

}  // namespace

void addIron(int amount) {
    Common::ScoreOfProducedIronCollected += amount;
    Common::shouldUpdateIronCollectionCounter = true;
}

IronLayer::IronLayer(Vec2 centre) {
    const double side = 0.07 * screenWidth() * 1.5;
    setContentSize({side, side});
    // The size has to be set before this, since half of it is subtracted to get from the centre to
    // the corner.
    setIronPosition(centre);
    setScale(0.75);

    Sprite* starburst = addChildAt(Sprite::create("iron_backgroud.png"), pointAt(0.5, 0.5));
    starburst->scaleToWidth(1.5 * field::cellWidth());
    starburst->runAction(repeatForever(rotateBy(6, 360)));
    ironSprite = addChildAt(Sprite::create("gem_icon.png"), pointAt(0.5, 0.5));
    ironSprite->scaleToWidth(0.8 * field::cellWidth());
}

void IronLayer::animteIronFromTop(float speed) {
    const auto [x, y] = getPosition();
    const float ground = randomBetween(0.15 * screenHeight(), 0.5 * y);
    // Distance over speed gives the seconds. On a screen 600 high, a gem at 500 lands between 90
    // and 250, so at speed 50 it falls for 5 to 8.2 seconds.
    runAction(moveTo((y - ground) / speed, {x, ground}), eIRON_MOVE_ACTION_TAG);
    runIronBounceAction();
}

void IronLayer::animateIronProduceAction() {
    const float dx = randomBetween(-0.12 * screenWidth(), 0.12 * screenWidth());
    const float dy = randomBetween(-0.03 * screenHeight(), 0.18 * screenHeight());
    const float height = randomBetween(0.15 * screenHeight(), 0.2 * screenHeight());
    runAction(easeOut(jumpBy(randomBetween(1, 2), {dx, dy}, height), 1.5), eIRON_MOVE_ACTION_TAG);
    runIronBounceAction();
}

void IronLayer::runIronBounceAction() {
    // The second factor undoes the first, 1.05 times 0.952381 being 1, so the size does not drift.
    // The action runs on the inner sprite, so stopping the gem's own actions leaves it pulsing.
    ironSprite->runAction(repeatForever(sequence(scaleBy(0.55, 1.05), scaleBy(0.55, 0.952381))));
}

void IronLayer::animteTappedIronSprite() {
    stopAllActions();
    const Rect box = getBoundingBox();
    // The gem is placed by its corner, so its box is subtracted. On a screen of 1000 by 600, a box
    // of 80 by 80 flies to (630, 490).
    const Vec2 counter = screenPoint(0.71, 0.95) - Vec2{box.width, box.height};
    runAction(sequence(moveTo(0.71, counter), call([this] { removeIronSprite(); })));
}

void IronLayer::removeIronSprite() {
    logDebug("REmove iron");
    addIron(GEM_VALUE);
    removeFromParent();
}

}  // namespace qdr
