#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

// A frame as the platform gets it: what to draw, back to front, in design coordinates.
namespace engine {

struct Image;
class Font;

struct Quad {
    // Null for a plain fill.
    const Image* image;
    // In pixels from the image's top left corner.
    Rect source;
    // Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    Color color;
};

// Characters are handed over unrendered, so that the platform can make them as large as they end up on the screen.
struct Glyph {
    const Font* font;
    char32_t character;
    // Maps ems, measured from the pen's place on the baseline, to design coordinates.
    Transform transform;
    // How far the shape is grown on every side, in ems.
    float outline;
    Color color;
};

// Confines everything after it, up to the next one. No area means the whole design area.
struct Clip {
    std::optional<Rect> area;
};

using DrawList = std::vector<std::variant<Quad, Glyph, Clip>>;

}  // namespace engine
