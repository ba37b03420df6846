/*
 * Keeps the taken area as a staircase, tries a new rectangle's left edge at each step where it
 * still fits the page's width, and moves the staircase down past the chosen place.
 */
#include "platform/sdl/Packer.h"

#include <algorithm>

namespace platform {

std::optional<Packer::Place> Packer::add(int width, int height) {
    std::optional<Place> best;
    for (auto first = steps.begin(); first != steps.end() && first->x + width <= pageWidth; ++first) {
        int y = 0;
        for (auto step = first; step != steps.end() && step->x < first->x + width; ++step) y = std::max(y, step->y);
        // Strictly less, so the leftmost of equally high places wins.
        if (y + height <= pageHeight && (!best || y < best->y)) best = {first->x, y};
    }
    if (!best) return std::nullopt;

    const int right = best->x + width;
    const auto first = std::ranges::lower_bound(steps, best->x, {}, &Place::x);
    const auto past = std::ranges::upper_bound(steps, right, {}, &Place::x);
    // The last step covered goes on from the right edge at its old height: 30 by 20 on an empty
    // page leaves {0, 20} and {30, 0}.
    const Place rest{right, past[-1].y};
    steps.insert(steps.erase(first, past), {{best->x, best->y + height}, rest});
    return best;
}

}  // namespace platform
