/*
 * Opens the achievements from the map with prepared totals, and checks the progress shown, the
 * collecting of a reward and the place where the list opens.
 */
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

using Achievements = ScreenTest;

TEST_F(Achievements, ShowsProgressAndRefusesWhatIsOpen) {
    // Nine kills are 90 percent of a goal of 10, and 36 percent of one of 25.
    settings().setInteger(key::ZOMBIES_KILLED, 9);
    openFromMap("map_reward_button.png");
    EXPECT_TRUE(sees("(90%)") && sees("(36%)"));
    EXPECT_TRUE(sees("Kill any 10 zombies") && sees("btn_gray.png"));

    tapText("Collect");
    EXPECT_TRUE(sees("This Achievement Not Completed !"));
    EXPECT_EQ(goldBalance(), 0);
}

TEST_F(Achievements, PercentagesAreExact) {
    // 26500 is exactly 53 percent of 50000, so any loss in the division would show as 52.
    settings().setInteger(key::GOLD_COLLECTED, 26500);
    openFromMap("map_reward_button.png");
    flingList(1);
    EXPECT_TRUE(sees("(53%)"));
}

TEST_F(Achievements, OpensOnTheLastReachedAndPaysItOnce) {
    settings().setInteger(key::ZOMBIES_KILLED, 100);
    openFromMap("map_reward_button.png");
    EXPECT_TRUE(find("item_selected_bg.png").box.contains(find("Zombie destroyer").at));

    // The place is kept because the text changes after the first tap. The two clicks must hit the
    // same spot to show that nothing is paid twice.
    const Vec2 collect = find("Collect").at;
    tap(collect);
    click(collect);
    click(collect);
    EXPECT_EQ(goldBalance(), 3000);
    EXPECT_EQ(takeAnalytics(), Strings{"ACHIEVEMENTS|ACHIEVEMENTS|ACHEVEMENT_TYPE_Zombie destroyer"});
    EXPECT_TRUE(sees("Collected") && sees("ac_star_gold_right_sign.png"));
    // The card shows the same figure, and the balance joins it at five a frame.
    EXPECT_NEAR(waitUntil([&] { return count("3000") == 2; }), 10, 0.2);

    tapText("Zombie destroyer");
    // This relies on texts being matched whole, as Collected begins with Collect.
    EXPECT_TRUE(sees("Collected") && !sees("Collect"));
    openMap();
    openFromMap("map_reward_button.png");
    EXPECT_TRUE(sees("Kill 50 zombies"));
}

TEST_F(Achievements, TheVeryLastOneComesWhollyIntoView) {
    settings().setInteger(key::ZOMBIES_KILLED, 500);
    openFromMap("map_reward_button.png");
    const ScrollView* list = findNode<ScrollView>();
    // The lower edge of the selected item must not lie below that of the list, give or take one
    // unit.
    EXPECT_GE(find("item_selected_bg.png").box.y, list->toWorld().origin.y - 1);
}

}  // namespace
}  // namespace qdr
