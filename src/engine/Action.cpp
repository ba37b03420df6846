/*
 * Builds actions as lists of steps that are not tied to a node. When a step's turn comes, its
 * begin function gets the node, reads the start values and returns the motion that places the node
 * for a given progress. So one action can be repeated, and each round starts from wherever the
 * node then is. Plain moves are jumps of height 0, and curved ones share the same path helper. The
 * eases wrap the steps of a finished action.
 */
#include "engine/Action.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

using Motion = Action::Motion;

Action step(float seconds, std::function<Motion(Node&)> begin) {
    return {{{seconds, std::move(begin)}}};
}

// Whatever else has moved the node since the last frame moves the whole path along with it.
template <class Path>
Motion follow(const Node& node, Path offsetAt) {
    return [offsetAt, start = node.getPosition(), last = node.getPosition()](Node& node, float progress) mutable {
        // Say a move by 100 from 0 has reached 50 and other code pushes the node to 60: start
        // becomes 10, and the move ends at 110.
        start += node.getPosition() - last;
        last = start + offsetAt(progress);
        node.setPosition(last);
    };
}

// The height term is 0 at both ends and peaks halfway, where 4 * 0.5 * 0.5 gives exactly the
// height.
Motion jump(const Node& node, Vec2 offset, float height) {
    return follow(node, [=](float t) { return offset * t + Vec2{0, 4 * height * t * (1 - t)}; });
}

Motion rescale(const Node& node, Vec2 end) {
    return [end, start = Vec2{node.getScaleX(), node.getScaleY()}](Node& node, float t) {
        node.setScale(std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t));
    };
}

// Bends the time of each step separately: in an eased sequence of two moves, both have their own
// slow part. The curve has to map 1 to 1, or steps would end in the wrong place.
template <class Curve>
Action eased(Action action, Curve curve) {
    for (Action::Step& step : action.steps) {
        step.begin = [curve, begin = step.begin](Node& node) -> Motion {
            Motion motion = begin(node);
            // Steps such as a delay have no motion. Wrapping the empty function would make it look
            // callable, and calling it would throw.
            if (!motion) return {};
            return [curve, motion](Node& node, float t) { motion(node, curve(t)); };
        };
    }
    return action;
}

}  // namespace

Action delay(float seconds) {
    return step(seconds, [](Node&) { return Motion{}; });
}

Action call(std::function<void()> callback) {
    // The work is done as the step begins, so no motion is left to run.
    return step(0, [callback = std::move(callback)](Node&) {
        callback();
        return Motion{};
    });
}

Action removeSelf() {
    return step(0, [](Node& node) {
        node.removeFromParent();
        return Motion{};
    });
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action every(float seconds, std::function<void()> callback) {
    return repeatForever(after(seconds, std::move(callback)));
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height) {
    return step(seconds, [=](Node& node) { return jump(node, offset, height); });
}

Action jumpTo(float seconds, Vec2 position, float height) {
    // The offset is fixed when the step begins. A node at 30 sent to 100 gets 70; if something
    // pushes it by 5 on the way, it ends at 105.
    return step(seconds, [=](Node& node) { return jump(node, position - node.getPosition(), height); });
}

// The start point has no term of its own, as its offset is zero. Halfway the weights are 3/8, 3/8
// and 1/8.
Action bezierBy(float seconds, const Bezier& curve) {
    return step(seconds, [curve](Node& node) {
        return follow(node, [curve](float t) {
            const float rest = 1 - t;
            return curve.firstControl * (3 * rest * rest * t) + curve.secondControl * (3 * rest * t * t) +
                   curve.end * (t * t * t);
        });
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return step(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

// Multiplies the scale found when the step begins, so repeats compound: a factor of 2 run twice
// makes 4.
Action scaleBy(float seconds, float factor) {
    return step(seconds, [=](Node& node) { return rescale(node, Vec2{node.getScaleX(), node.getScaleY()} * factor); });
}

Action rotateBy(float seconds, float degrees) {
    return step(seconds, [=](Node& node) -> Motion {
        // Whole turns are dropped, so that an endless spin keeps its precision.
        const float start = std::fmod(node.getRotation(), 360.f);
        return [=](Node& node, float t) { node.setRotation(start + degrees * t); };
    });
}

Action flipBy(float seconds, float degrees) {
    return step(seconds, [=](Node& node) -> Motion {
        return [degrees, start = node.getFlip()](Node& node, float t) { node.setFlip(start + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return step(seconds, [=](Node& node) -> Motion {
        return [end = static_cast<float>(opacity), start = static_cast<float>(node.getOpacity())](Node& node, float t) {
            // The cast rounds down, so halfway from 0 to 255 is 127; at progress 1 the end value
            // is exact.
            node.setOpacity(static_cast<int>(std::lerp(start, end, t)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tween(float seconds, std::function<void(float)> apply) {
    return step(seconds, [apply = std::move(apply)](Node&) -> Motion { return [apply](Node&, float t) { apply(t); }; });
}

// A rate above 1 starts slowly: with rate 2, half the time covers a quarter of the way.
Action easeIn(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

// The inverse power starts fast: with rate 2, half the time covers about 0.71 of the way. The rate
// must not be 0.
Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

// Two mirrored halves that meet at 0.5: with rate 2, a time of 0.25 gives 0.125 and 0.75 gives
// 0.875.
Action easeInOut(Action action, float rate) {
    return eased(std::move(action),
                 [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

// Copies the steps, so the list grows with the count; 0 or less gives an action without steps. A
// loop flag on the original is not carried over.
Action repeat(const Action& action, int times) {
    Action repeated;
    for (int i = 0; i < times; ++i) repeated = sequence(std::move(repeated), action);
    return repeated;
}

Action repeatForever(Action action) {
    action.loops = true;
    return action;
}

}  // namespace engine
