/*
 * Builds the stock animations for popups, buttons and flashes, and works out the angle between two
 * points. Each animation is queued as an action on the node, so the call returns before anything
 * has moved.
 */
#include <cmath>
#include <numbers>

#include "app/Common.h"

namespace qdr {

void Common::openPopupAnimation(Node& node) {
    node.setScale(1);
    node.runAction(sequence(scaleTo(0.14, 1.1), scaleTo(0.07, 1)));
}

void Common::closePopupAnimation(Node& node) {
    fadeOutAnimation(node);
    node.runAction(sequence(scaleTo(0.1, 1.1), scaleTo(0.15, 1)));
}

void Common::fadeOutAnimation(Node& node) {
    if (!dynamic_cast<LayerColor*>(&node)) node.runAction(sequence(delay(0.05), fadeOut(0.2)));
}

void Common::buttonBezierAnimation(float duration, Node& node) {
    constexpr Bezier WOBBLE{{20, 10}, {10, -10}, {20, 10}};
    // The reversed curve leads back to the start, so the endless repeat does not make the node
    // drift.
    node.runAction(repeatForever(sequence(bezierBy(duration, WOBBLE), bezierBy(duration, WOBBLE.reversed()))));
}

void Common::runBounceActionOnNode(Node& node) {
    constexpr int BOUNCE_ACTION_TAG = 8000;
    // A second bounce begun midway would read the swollen or shrunken scale as the resting one and
    // end there.
    if (node.hasAction(BOUNCE_ACTION_TAG)) return;
    const float scale = node.getScaleX();
    node.runAction(sequence(scaleTo(0.1, scale + 0.1f), scaleTo(0.1, scale - 0.1f), scaleTo(0.1, scale)),
                   BOUNCE_ACTION_TAG);
}

float Common::findAngleToRotate(Vec2 from, Vec2 to) {
    const auto [dx, dy] = to - from;
    // The arctangent covers only the right half-plane, so a target to the left gets half a turn
    // more: from (0, 0) to (-1, 1) it gives -45, which becomes 135. Testing dx first avoids a
    // division by zero.
    const float angle = dx == 0 ? 90 : static_cast<float>(std::atan(dy / dx) * 180 / std::numbers::pi);
    return dx < 0 ? angle + 180 : angle;
}

void Common::whiteLayerAnimation(Node& node, float duration) {
    node.addChild(LayerColor::create(WHITE))->runAction(sequence(fadeOut(duration), removeSelf()));
}

}  // namespace qdr
