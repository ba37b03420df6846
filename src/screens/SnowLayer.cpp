/*
 * Keeps fifty chains of flakes going, in which each fallen flake calls createComponents for its
 * successor and then removes itself.
 */
#include "screens/SnowLayer.h"

#include <array>

#include "app/Common.h"

namespace qdr {
namespace {

constexpr int FLAKE_COUNT = 50;
constexpr float SECONDS_BETWEEN_FLAKES = 0.5f;
constexpr std::array OPACITIES{255, 100, 255, 150, 190};

Action swayBy(float distance) {
    return easeInOut(moveBy(5, {distance, 0}), 2);
}

}  // namespace

_SnowLayer::_SnowLayer() {
    // The chains start half a second apart, the last after 49 * 0.5 = 24.5 seconds.
    for (int i = 0; i < FLAKE_COUNT; ++i) runAction(after(i * SECONDS_BETWEEN_FLAKES, [this] { createComponents(); }));
}

// One flake, which makes the next when it has fallen.
void _SnowLayer::createComponents() {
    Sprite* flake = addChild(Sprite::create("snow.png"));
    flake->scaleToHeight(screenHeight() * Common::getRandomNumber(1, 7) / 200);
    flake->setOpacity(OPACITIES[static_cast<std::size_t>(Common::getRandomNumber(0, OPACITIES.size()))]);
    const double x = Common::getRandomNumber(1, 20) / 20.0 - 0.05;
    flake->setPosition(pointAt(x, 1.05));

    // A draw of 1 gives 23 seconds, a draw of 5 gives 15.
    const float fallSeconds = 25 - 2 * Common::getRandomNumber(1, 6);
    flake->runAction(
        sequence(moveTo(fallSeconds, pointAt(x, -0.1)), call([this] { createComponents(); }), removeSelf()));
    // The sway is relative, so it adds to the fall; it ends when removeSelf takes the flake away.
    flake->runAction(repeatForever(sequence(swayBy(90), swayBy(-90))));
}

}  // namespace qdr
