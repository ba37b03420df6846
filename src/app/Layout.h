#pragma once

#include "engine/Engine.h"

// Everything is laid out in proportion to the design area, which has one of three sizes.
namespace qdr {

using namespace engine;

inline constexpr const char* FONT = "GROBOLD.ttf";

inline double screenWidth() {
    return director().getVisibleSize().width;
}

inline double screenHeight() {
    return director().getVisibleSize().height;
}

// The point at these fractions of the screen.
inline Vec2 screenPoint(double x, double y) {
    return {x * screenWidth(), y * screenHeight()};
}

// Text sizes are given for a screen 600 high.
inline double fontSize(double size) {
    return screenHeight() / 600 * size;
}

}  // namespace qdr
