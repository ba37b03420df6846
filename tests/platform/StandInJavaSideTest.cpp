#include "platform/desktop/StandInJavaSide.h"

#include <ctime>

#include "support/GameTest.h"

namespace qdr {
namespace {

class DesktopJavaSide : public GameTest {
protected:
    engine::JavaValue call(const char* method) { return platform::StandInJavaSide().callStatic({"", method, ""}, {}); }
};

// Saves hold readings of this clock, so its start can never move.
TEST_F(DesktopJavaSide, CountsTheSecondsSince2020) {
    EXPECT_NEAR(std::get<int>(call("getElapsedTime")), std::time(nullptr) - 1577836800, 60);
}

TEST_F(DesktopJavaSide, HasNoVideoAndNothingElse) {
    EXPECT_EQ(call("getUnomerBigSurveyStatus"), engine::JavaValue{});
    EXPECT_EQ(takeBoxes(), Strings{});
    call("showVideoAdOnDemand");
    EXPECT_TRUE(takeBoxes().at(0).ends_with("|Video Ad not found"));
}

}  // namespace
}  // namespace qdr
