/*
 * Works out unions and overlaps of rectangles, and affine maps with their bounds and inverse. A
 * transform keeps where the two axes and the origin go, so turning a point, bounding a rectangle
 * and undoing a map all come down to sums over those three vectors.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Vec2 Vec2::rotatedAbout(Vec2 pivot, float degrees) const {
    return Transform::of(pivot, degrees, {1, 1}).apply(*this - pivot);
}

Rect Rect::unitedWith(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Rect::clippedTo(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Sides stop at 0 when the rectangles lie apart: 0 to 2 clipped to 5 to 7 gives x 5 and width
    // 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(toRadians(degrees));
    const float sin = std::sin(toRadians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 first = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Only the negative parts of the two side vectors pull the minimum down, so turned and
    // mirrored rectangles come out right without comparing corners.
    return {first.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            first.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    const Vec2 offset = point - origin;
    // Cramer's rule, with the two axes as the columns of the matrix.
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

}  // namespace engine
