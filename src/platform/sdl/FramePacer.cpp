/*
 * Counts the steps that have fallen due and moves the next one's time past now.
 */
#include "platform/sdl/FramePacer.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds LONG_STOP{200};

}  // namespace

FramePacer::FramePacer(float secondsPerStep, Clock::time_point start)
    : interval(std::chrono::round<Clock::duration>(std::chrono::duration<double>(secondsPerStep))), next(start) {}

int FramePacer::takeDueSteps(Clock::time_point now) {
    if (now < next) return 0;
    if (now - next > LONG_STOP) next = now;
    // With steps of 16 ms, being 40 ms late gives 40 / 16 + 1 = 3, and next moves on by 48 ms.
    const int due = static_cast<int>((now - next) / interval) + 1;
    next += due * interval;
    return due < MAX_STEPS ? due : MAX_STEPS;
}

}  // namespace platform
