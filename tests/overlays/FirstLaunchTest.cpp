/*
 * Plays from the very first launch into level 1 by letting Player do what the game asks, once for
 * each design size. The test itself taps nothing. It then checks the state that the lessons and
 * the gift leave behind, and the exact trail of analytics recorded on the way.
 */
#include <algorithm>

#include "app/Settings.h"
#include "battle/GamePlayLayer.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace qdr {
namespace {

class FirstLaunch : public GameTest, public testing::WithParamInterface<Size> {};

TEST_P(FirstLaunch, FollowingTheHandLeadsThroughTheLessonsAndTheGiftIntoLevelOne) {
    // Set before the launch, so that the first screen is already laid out for this size.
    setFrameSize(GetParam());
    launch();
    Player(*this).reachBattle();

    const _GamePlayLayer& battle = *_GamePlayLayer::running();
    EXPECT_EQ(battle.selectedLevel, 1);
    // Level 1 is an ordinary battle, without a lesson on top of it.
    EXPECT_EQ(battle.tutorialLayer, nullptr);
    EXPECT_TRUE(sees("air_strike_power_icon.png"));
    EXPECT_TRUE(settings().getBool(key::FIRST_GIFT_COLLECTED));
    EXPECT_EQ(goldBalance(), 0);

    Strings funnel = takeAnalytics();
    // Other events may come and go without breaking the test. Among those that start with DEMO, a
    // missing, doubled or swapped one fails it.
    std::erase_if(funnel, [](const std::string& event) { return !event.starts_with("DEMO"); });
    // The events of the CONTINUE buttons carry the level, which runs from -2 to 0 here, while
    // DEMO_1 to DEMO_3 count the lessons. The spelling is part of what is compared, so it has to
    // match the game letter by letter.
    EXPECT_EQ(funnel, (Strings{
                          "DEMO_ANALYTICS|DEMO|DEMO_START",
                          "DEMO_1_START|DEMO_START|demo_start",
                          "DEMO_1_TAP_SOLDIER|FIRST_TAP_ON_SOLDIER|DEMO_TAP_ON_SOLDIER",
                          "DEMO_TAP_1_SQUARE|FIRST_PLACE_SOLDIER|PLACE_SOLDIER",
                          "DEMO_1_TAP_GEM|COLLECT_GEMS|TAP_ON_GEM",
                          "DEMO_-2_END_CONTINUE_BTN_CLICK|CONTINUE_CLICK|Continue_-2",
                          "DEMO_2_TAP_MINER|TAP_ON_MINOR|TAP_ON_MINOR",
                          "DEMO_2_TAP_SQUARE|PLACE_MINOR|PLACE_MINOR",
                          "DEMO_-1_END_CONTINUE_BTN_CLICK|CONTINUE_CLICK|Continue_-1",
                          "DEMO_3_TAP_COMMANDO_1|TAP_ON_COMMANDO|TAP_ON_COMMANDO",
                          "DEMO_3_TAP_SQUARE_1|FIRST_PLACE_COMMANDO|FIRST_PLACE_COMMANDO",
                          "DEMO_3_TAP_COMMANDO_2|SECOND_TAP_ON_COMMANDO|SECOND_TAP_ON_COMMANDO",
                          "DEMO_3_TAP_SQUARE_2|SECOND_PLACE_COMMANDO|SECOND_PLACE_COMMANDO",
                          "DEMO_ANALYTICS|DEMO|DEMO_END",
                          "DEMO_0_END_CONTINUE_BTN_CLICK|CONTINUE_CLICK|Continue_0",
                          "DEMO_0_LEVEL_WIN_GIFT_BTN_CLICK|GAME_OVER_GIFT_CLICK|GAME_OVER_GIFT_CLICK_0",
                          ("DEMO_0_GIFT_COLLECTED_CONTINUE_CLICK|AFTER_GIFT_COLLECTED_CONTINUE_CLICK|"
                           "AFTER_GIFT_COLLECTED_CONTINUE_CLICK_0"),
                      }));
}

INSTANTIATE_TEST_SUITE_P(OnEachDesignSize, FirstLaunch, testing::ValuesIn(DESIGN_SIZES));

}  // namespace
}  // namespace qdr
