#pragma once

#include <algorithm>

#include "engine/Geometry.h"

namespace platform {

// Shows the design area whole, in the middle of a surface whose y points down, with its edges on whole pixels.
inline engine::Transform letterbox(engine::Size design, engine::Size surface) {
    const float scale = std::min(surface.width / design.width, surface.height / design.height);
    const float width = std::round(design.width * scale);
    const float height = std::round(design.height * scale);
    return {{width / design.width, 0},
            {0, -height / design.height},
            {std::floor((surface.width - width) / 2), std::floor((surface.height + height) / 2)}};
}

}  // namespace platform
