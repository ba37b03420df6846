#pragma once

#include <chrono>

namespace platform {

// Keeps a game of fixed steps in time with the clock, however often frames can be shown.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int MAX_STEPS = 4;

    FramePacer(float secondsPerStep, Clock::time_point start);

    // How many steps to take now. Time that cannot be made up in a few steps is lost, and a long stop, such as a
    // message box, is not made up at all.
    int takeDueSteps(Clock::time_point now);
    Clock::time_point nextStepTime() const { return next; }

private:
    Clock::duration interval;
    Clock::time_point next;
};

}  // namespace platform
