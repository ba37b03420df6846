/*
 * Sets up layers that start at the size of the visible screen, and coloured ones that draw
 * themselves as one plain quad.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().getVisibleSize());
    setAnchor({0.5, 0.5});
    setIgnoresAnchorForPosition(true);
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    // `setColor` keeps the alpha already there, so the given one needs a call of its own.
    Node::setOpacity(color.a);
}

LayerColor::LayerColor(Color color, Size size) : LayerColor(color) {
    setContentSize(size);
}

void LayerColor::draw(DrawList& list, const Transform& nodeToWorld) const {
    list.emplace_back(Quad{nullptr, {}, nodeToWorld.corners(getLocalBounds()), getColor()});
}

}  // namespace engine
