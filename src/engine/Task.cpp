#include "engine/Task.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

// Durations are floats, so six frames fall short of 0.1 s by a hair. That must not cost a seventh.
constexpr double TOLERANCE = 1e-5;

}  // namespace

void Task::update(float seconds) {
    if (node && !isPaused && node->isRunning() && !node->isHeld()) advance(*node, seconds);
}

bool RunningAction::sweep() {
    if (!isStopped()) return false;
    action = {};
    motion = {};
    return true;
}

void RunningAction::advance(Node& node, float seconds) {
    elapsed += seconds;
    double elapsedAtLoopStart = stepIndex == 0 && !hasStepBegun ? elapsed : -1;

    while (stepIndex < action.steps.size()) {
        const Action::Step& step = action.steps[stepIndex];
        if (!hasStepBegun) motion = step.begin(node);
        hasStepBegun = true;
        if (isStopped() || director().isLeavingScene()) return;

        const bool isOver = elapsed + TOLERANCE >= step.duration;
        if (motion) motion(node, isOver ? 1 : static_cast<float>(std::max(0.0, elapsed) / step.duration));
        if (!isOver) return;
        elapsed -= std::max(0.f, step.duration);
        hasStepBegun = false;

        if (++stepIndex == action.steps.size() && action.loops) {
            stepIndex = 0;
            // A round that took no time would go on for ever, so it waits for the next frame.
            if (elapsed == elapsedAtLoopStart) {
                elapsed = 0;
                return;
            }
            elapsedAtLoopStart = elapsed;
        }
    }
    stop();
}

void Schedule::advance(Node& node, float seconds) {
    wait -= seconds;
    if (wait > TOLERANCE) return;
    wait = std::max(0.0, wait + interval);
    // The last run finds the schedule gone already, and so may start it again.
    if (repeats != Node::FOREVER && repeats-- == 0) stop();
    (node.*method)(std::max(interval, seconds));
}

}  // namespace engine
