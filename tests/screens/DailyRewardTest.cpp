/*
 * Drives the daily reward by setting the clock that the game reads and counting the popups on the
 * map. It covers a full week of claims, a popup closed unclaimed, a clock that fails and one that
 * was reset. A day here is 24 hours since the stamp, not a change of date.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "screens/LevelLayer.h"
#include "screens/RewardLayer.h"
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

constexpr int DAY = 24 * 60 * 60;

class DailyReward : public ScreenTest {
protected:
    void neverClaimed() {
        settings().setBool(key::REWARD_CLAIMED, false);
        settings().setDouble(key::LAST_REWARD_TIME, 0);
    }

    // Three seconds give the open map time to act on the new clock. The result is the number of
    // popups on the screen, 0 or 1 in these tests.
    int popupsAt(int clock) {
        setClock(clock);
        wait(3);
        return count("reward_bg.jpg");
    }
};

TEST_F(DailyReward, RunsThroughTheWeekAndStartsOver) {
    neverClaimed();
    openMap();
    for (int claim = 0; claim < 8; ++claim) {
        SCOPED_TRACE(claim);
        // Claims 0 to 6 are days 1 to 7, and claim 7 is day 1 again.
        const int day = claim % 7 + 1;
        const int now = NOW + claim * DAY;
        // Emptied before each claim, so the balance afterwards is that day's reward alone, from
        // 500 up to 3500.
        setGold(0);
        ASSERT_EQ(popupsAt(now), 1);
        EXPECT_TRUE(sees(formatted("day_%d_select.png", day)));
        tapImage("collect_btn.png");

        EXPECT_EQ(goldBalance(), 500 * day);
        // The notification names the day to come, so after day 7 it is 1.
        EXPECT_EQ(std::ranges::count(takeJavaCalls(), formatted("setNotification|%d", day % 7 + 1)), 1);
        Strings events{formatted("REWARD_ANALYTICS|REWARD_COLLECTED|REWARD_%d", day - 1)};
        if (claim == 0) events.push_back("DEMO_END_DAILY_REWARD|REWARD_COLLECTED|REWARD_0");
        EXPECT_EQ(takeAnalytics(), events);
        // One second short of a whole day, no popup may come.
        EXPECT_EQ(popupsAt(now + DAY - 1), 0);
    }
}

TEST_F(DailyReward, ComesBackOnTheSameDayAfterTheBackKey) {
    openMap();
    ASSERT_EQ(popupsAt(NOW + DAY), 1);
    // Closed without collecting, so the same clock must offer the same day again.
    back();
    wait(0.3);
    openMap();
    EXPECT_EQ(popupsAt(NOW + DAY), 1);
    EXPECT_TRUE(sees("day_2_select.png"));
}

// A clock that is missing or throws gives nothing, which the game reads as 0.
TEST_F(DailyReward, AClockWithoutATimeNeitherPaysNorStampsNorTurnsTheDay) {
    openMap();
    for (const std::optional<int> failure : {std::optional<int>(), std::optional(0), std::optional(-5)}) {
        SCOPED_TRACE(failure ? std::to_string(*failure) : "missing");
        const JavaValue reading = failure ? JavaValue(*failure) : JavaValue();
        neverClaimed();
        setGold(0);
        ASSERT_EQ(popupsAt(NOW), 1);
        // The clock fails only after the popup has opened, so it is the collecting that meets the
        // failure.
        setJavaResult("getElapsedTime", reading);
        tapImage("collect_btn.png");
        EXPECT_EQ(takeErrors().size(), 1);
        wait(3);
        EXPECT_EQ(count("reward_bg.jpg"), 0);
        EXPECT_EQ(goldBalance(), 0);
        EXPECT_EQ(settings().getDouble(key::LAST_REWARD_TIME), 0);

        // The day is still to be claimed once the clock is back, and pays once.
        ASSERT_EQ(popupsAt(NOW + 5), 1);
        EXPECT_TRUE(sees("day_1_select.png"));
        tapImage("collect_btn.png");
        setJavaResult("getElapsedTime", reading);
        wait(3);
        // The clock has failed again since the claim, yet the stamp must keep the time of the
        // claim.
        EXPECT_EQ(settings().getDouble(key::LAST_REWARD_TIME), NOW + 5);
        EXPECT_EQ(popupsAt(NOW + 10), 0);
        EXPECT_EQ(goldBalance(), 500);

        // Nor does a popup that opens without a time turn the day, however old the stamp.
        settings().setDouble(key::LAST_REWARD_TIME, -2 * DAY);
        setJavaResult("getElapsedTime", reading);
        // Added by hand, since the map opens no popup without a time. With the stamp two days
        // before 0, a failed reading taken as a real 0 would turn the day.
        director().getRunningScene()->addChild(_RewardLayer::create(), MAP_POPUP_Z);
        EXPECT_TRUE(sees("day_1_select.png"));
        tapImage("collect_btn.png");
        EXPECT_EQ(settings().getInteger(key::REWARD_DAY), 0);
        EXPECT_EQ(goldBalance(), 500);
    }
}

TEST_F(DailyReward, WaitsOneWholeDayFromAClockReset) {
    openMap();
    // The day is counted from 100, the first reading after the reset: a second before 100 + DAY
    // there is still nothing.
    EXPECT_EQ(popupsAt(100), 0);
    EXPECT_EQ(popupsAt(100 + DAY - 1), 0);
    EXPECT_EQ(popupsAt(100 + DAY), 1);
}

}  // namespace
}  // namespace qdr
