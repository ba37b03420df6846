#pragma once

#include "engine/Geometry.h"

namespace engine {

inline constexpr int BACK_KEY = 6;

struct Touch {
    // The same from the moment a finger comes down until it lifts.
    int id;
    // In design coordinates.
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class TouchMode {
    None,
    // One touch at a time, topmost node first. A touch that the node claims still goes on to the nodes below.
    Observe,
    // The same, but a touch that the node claims goes no further.
    Swallow,
    // Last of all, every touch of an event that nobody has swallowed.
    AllAtOnce,
};

}  // namespace engine
