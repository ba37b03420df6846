/*
 * Feeds the pacer made-up times counted from START, so that no test waits on a real clock, and
 * counts the steps that each call says are due.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::FramePacer;

const FramePacer::Clock::time_point START;

TEST(FramePacer, TakesSixtyStepsASecondAtAnyRefreshRate) {
    for (const double hertz : {20., 30., 59.94, 60., 75., 144.}) {
        FramePacer pacer(1.f / 60, START);
        int steps = 0;
        for (int frame = 0; frame < hertz * 100; ++frame) {
            steps += pacer.takeDueSteps(START + std::chrono::round<std::chrono::nanoseconds>(1s / hertz * frame));
        }
        EXPECT_NEAR(steps, 6000, 3) << hertz;
    }
}

TEST(FramePacer, MakesUpForAHitchByAFewStepsAndForALongStopNotAtAll) {
    FramePacer pacer(1.f / 60, START);
    // Nine steps fit into 150 ms, yet the call gives MAX_STEPS, and the next step time then brings
    // one step, not a backlog.
    EXPECT_EQ(pacer.takeDueSteps(START + 150ms), FramePacer::MAX_STEPS);
    EXPECT_EQ(pacer.takeDueSteps(pacer.nextStepTime()), 1);
    EXPECT_EQ(pacer.takeDueSteps(START + 1h), 1);
    // The long stop starts the count anew: 16 ms later is still short of a sixtieth of a second,
    // 17 ms is past it.
    EXPECT_EQ(pacer.takeDueSteps(START + 1h + 16ms), 0);
    EXPECT_EQ(pacer.takeDueSteps(START + 1h + 17ms), 1);
}

}  // namespace
