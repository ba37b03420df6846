/*
 * Buys power-ups and scrolls the list of the shop, which the fixture opens by way of the map.
 * Purchases are judged by the stored gold and counts as well as by the notices on the screen.
 */
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

class Shop : public ScreenTest {
protected:
    Shop() { openFromMap("map_power_ups_button.png"); }

    void buy() { tapImage("btn_green.png"); }
    int owned(SpecialPowerType type) { return settings().getInteger(key::powerCount(type)); }
};

TEST_F(Shop, SellsAtAndAboveThePriceOnly) {
    tapText("Sky bombers");
    setGold(2999);
    buy();
    EXPECT_TRUE(sees("You do not have sufficient gold balance"));
    EXPECT_EQ(goldBalance(), 2999);
    EXPECT_EQ(owned(POWER_AIR_STRIKE), 0);

    // The price is 3000, so this pays for two and leaves 3000, then nothing. `setGold` changes the
    // setting behind the open screen, so buying must read the stored balance.
    setGold(6000);
    buy();
    EXPECT_EQ(goldBalance(), 3000);
    EXPECT_EQ(takeBoxes(), Strings{"Power up purchased successfully|Success"});
    EXPECT_EQ(takeAnalytics(), Strings{"POWER_UPS_PURCHASE_ANALYTICS|POWER_UP_PURCHASE|POWER_UP_Sky bombers"});
    buy();
    EXPECT_EQ(owned(POWER_AIR_STRIKE), 2);
    EXPECT_TRUE(sees("0000") && sees("2"));
}

TEST_F(Shop, SellsNoMoreThanFiveWhateverTheGold) {
    setGold(12000);
    // Five at 2000 each take 12000 down to 2000. That would pay for a sixth, so only the limit can
    // refuse it.
    for (int i = 0; i < 6; ++i) buy();
    EXPECT_EQ(owned(POWER_HERO_HEALTH), 5);
    EXPECT_EQ(goldBalance(), 2000);

    // Even without gold the notice names the limit, so the limit is checked before the price.
    setGold(0);
    buy();
    EXPECT_EQ(count("You Have already purchased enough count."), 2);
}

TEST_F(Shop, ScrollingSelectsNothingAndReachesTheLastRow) {
    flingList(1);
    EXPECT_TRUE(sees("30% heal for hero"));
    tapText("Gems pack");
    EXPECT_TRUE(sees("Adds 100 gems to your balance"));
    EXPECT_EQ(count("item_selected_bg.png"), 1);
    EXPECT_NEAR(find("power_selected_arrow.png").at.y, find("item_selected_bg.png").at.y, 0.1);

    flingList(-1);
    EXPECT_EQ(find("selection_item_bg.png").node->getScaleX(), 1);
    EXPECT_TRUE(sees("Hero health"));
}

}  // namespace
}  // namespace qdr
