/*
 * Draws an image, or a part of it, as one quad. Both `draw` methods choose a part in fractions and
 * leave the conversion to `drawPart`.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

Sprite::Sprite(const std::string& imageFile) {
    setAnchor({0.5, 0.5});
    setTexture(imageFile);
}

void Sprite::setTexture(const std::string& imageFile) {
    file = imageFile;
    image = director().assets().image(file);
    // Layouts divide by the size, so even a sprite without an image has one.
    setContentSize(image ? image->size : Size{1, 1});
}

void Sprite::draw(DrawList& list, const Transform& nodeToWorld) const {
    drawPart(list, nodeToWorld, {0, 0, 1, 1});
}

void Sprite::drawPart(DrawList& list, const Transform& nodeToWorld, const Rect& part) const {
    if (!image) return;
    const auto [width, height] = image->size;
    // Parts are measured from the bottom but `source` from the top, hence the flip: the bottom
    // quarter of an image 100 high has a source y of 75.
    const Rect source{part.x * width, (1 - part.top()) * height, part.width * width, part.height * height};
    const Rect area{part.x * width, part.y * height, source.width, source.height};
    list.emplace_back(Quad{image, source, nodeToWorld.corners(area), getColor()});
}

void ProgressTimer::setPercentage(float percent) {
    percentage = std::clamp(percent, 0.f, 100.f);
}

void ProgressTimer::draw(DrawList& list, const Transform& nodeToWorld) const {
    // Needed where the change rates are below 1, as some of the image would otherwise remain at
    // 0%.
    if (percentage == 0) return;
    // At 25% with a rate of {1, 0}, `hidden` is {0.75, 0}. A midpoint x of 0 shows the left
    // quarter, 1 the right quarter, and 0.5 the stretch from 0.375 to 0.625.
    const Vec2 hidden = changeRate * (1 - percentage / 100);
    drawPart(list, nodeToWorld, {hidden.x * midpoint.x, hidden.y * midpoint.y, 1 - hidden.x, 1 - hidden.y});
}

}  // namespace engine
