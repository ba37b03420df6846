#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// Something that a node does over time: a list of steps, run once or for ever. It is a plain value.
struct Action {
    // Brings the node to where it is when `progress` (0 to 1) of the step has passed.
    using Motion = std::function<void(Node&, float progress)>;

    struct Step {
        float duration;
        // Called when the step's turn comes, which is when it reads its start values. The motion may be empty.
        std::function<Motion(Node&)> begin;
    };

    std::vector<Step> steps;
    bool loops = false;
};

// A cubic curve, relative to wherever it starts.
struct Bezier {
    Vec2 firstControl;
    Vec2 secondControl;
    Vec2 end;

    constexpr Bezier reversed() const { return {secondControl - end, firstControl - end, -end}; }
};

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();
// The short way to say `sequence(delay(seconds), call(callback))`.
Action after(float seconds, std::function<void()> callback);
// The first call comes after one interval. An interval of 0 means once a frame.
Action every(float seconds, std::function<void()> callback);

// Moves on one node add up, with each other and with any position that is set meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height);
Action jumpTo(float seconds, Vec2 position, float height);
Action bezierBy(float seconds, const Bezier& curve);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);
Action flipBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
// For whatever else changes over time.
Action tween(float seconds, std::function<void(float progress)> apply);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

Action repeat(const Action& action, int times);
// Cannot be part of a sequence.
Action repeatForever(Action action);

template <class... Actions>
Action sequence(Action first, const Actions&... rest) {
    (first.steps.insert(first.steps.end(), rest.steps.begin(), rest.steps.end()), ...);
    return first;
}

}  // namespace engine
