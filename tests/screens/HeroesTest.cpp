/*
 * Opens the hero screen by way of the map and compares what it shows, and what taps on it do, with
 * the stored settings, the gold balance and the recorded events. A save that the screen is to show
 * is written before it opens.
 */
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

using Heroes = ScreenTest;

TEST_F(Heroes, BuysAtThePriceAndEngagesOnlyWhenAsked) {
    setGold(10000);
    openFromMap("map_hero_button.png");
    tapText("20000");
    EXPECT_TRUE(sees("You do not have sufficient gold balance"));
    EXPECT_EQ(settings().getInteger(key::unlocked(HERO_MAGIC)), 0);

    tapText("10000");
    EXPECT_TRUE(sees("0000"));
    EXPECT_EQ(takeBoxes(), Strings{"New Hero unlocked|Unlocked"});
    EXPECT_EQ(settings().getInteger(key::HEROES_BOUGHT), 1);
    // Buying unlocks the archer but leaves the sword engaged until SELECT is pressed.
    EXPECT_EQ(settings().getInteger(key::ENGAGED_HERO), HERO_SWORD);

    tapText("SELECT");
    EXPECT_EQ(settings().getInteger(key::ENGAGED_HERO), HERO_ARCHER);
    EXPECT_EQ(takeAnalytics(), (Strings{"KELLY_UNLOCKED|HERO_UNLOCK|HERO_UNLOCK", "HERO_ANALYTICS|HERO_ENGAGE|KELLY"}));
    EXPECT_TRUE(find("hero_select_bg.png").box.contains(find("hero_girl").at));
    EXPECT_NEAR(find("SELECT").at.x, find("IVAN").at.x, 0.1);
}

TEST_F(Heroes, KeepsASurveyRewardEarnedOnTheScreen) {
    setGold(9500);
    openFromMap("map_hero_button.png");
    Common::giveRewardOnSurvey(700);
    // 9500 alone would not cover the price. With the 700 earned after the screen opened, the
    // purchase leaves 9500 + 700 - 10000 = 200, so it must go by the live balance.
    tapText("10000");
    EXPECT_EQ(goldBalance(), 200);
    EXPECT_TRUE(sees("0200"));
}

TEST_F(Heroes, ShowsTheStatsOfTheStoredLevel) {
    settings().setInteger(key::upgradeLevel(HERO_SWORD), 5);
    openFromMap("map_hero_button.png");
    for (const char* value : {" 1200 ", " 7 ", " 500 ", " 3 ", " 45 "}) EXPECT_TRUE(sees(value)) << value;
    const auto* lastBar = static_cast<ProgressTimer*>(find("loader_light_gray.png").node);
    EXPECT_NEAR(lastBar->getPercentage(), 10 + 68 * 0.9, 0.01);
}

TEST_F(Heroes, StandTwiceAndThenAttack) {
    openMap();
    // `openFromMap` would wait another 0.3 seconds, which is more than the tolerance of 0.1 below.
    tapImage("map_hero_button.png");
    const float stand = static_cast<Skeleton*>(find("hero_robot").node)->getAnimationDuration("stand");
    EXPECT_NEAR(waitUntil([&] { return find("hero_robot").animation == "attack"; }), 2 * stand, 0.1);
}

}  // namespace
}  // namespace qdr
