#pragma once

#include "harness/EmptyApplication.h"
#include "support/GameTest.h"

namespace qdr {

// A test that starts with an empty scene of 1136x640 running, and builds what it needs in it.
class SceneTest : public GameTest {
public:
    SceneTest() : GameTest(std::make_unique<EmptyApplication>(DESIGN_SIZES[0])) { launch(); }

    static engine::Scene& scene() { return *engine::director().getRunningScene(); }

    // Returns the name.
    std::string writeImage(const std::string& name, const platform::Bitmap& pixels) {
        pixels.saveAsPng(temporaryFolder() / name);
        return name;
    }

    void stepTimes(int frames) {
        while (frames-- > 0) step();
    }
};

inline testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected) {
    if (actual.distanceTo(expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}

inline testing::AssertionResult isNear(const engine::Rect& actual, const engine::Rect& expected) {
    if (isNear(actual.origin(), expected.origin()) && isNear(actual.center(), expected.center())) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}

}  // namespace qdr
