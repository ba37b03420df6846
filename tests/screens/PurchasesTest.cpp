/*
 * Checks that the gold balance is stored in the same commit as what it paid for, or as the mark
 * that a reward was given. Each case wraps its taps in `savesWithTheGold` and names the keys that
 * must be saved along with the gold.
 */
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

// Whatever ends the game, a purchase is never paid for and lost, and a reward is never paid twice.
class Purchases : public ScreenTest {
protected:
    Purchases() {
        setGold(20000);
        openMap();
    }
};

TEST_F(Purchases, SaveTheChargeWithWhatItBuys) {
    openFromMap("map_power_ups_button.png");
    EXPECT_TRUE(savesWithTheGold([&] { tapImage("btn_green.png"); }, {key::powerCount(POWER_HERO_HEALTH)}));

    openFromMap("map_hero_button.png");
    EXPECT_TRUE(savesWithTheGold([&] { tapText("10000"); }, {key::unlocked(HERO_ARCHER), key::HEROES_BOUGHT}));
}

TEST_F(Purchases, SaveAPaymentWithTheMarkThatItWasPaid) {
    settings().setInteger(key::ZOMBIES_KILLED, 100);
    relaunch();
    openMap();
    EXPECT_TRUE(savesWithTheGold(
        [&] {
            tapImage("map_earned_gold_button.png");
            tapText("SURE");
        },
        {key::RATE_US_OFFERED}));

    openFromMap("map_reward_button.png");
    // 100 kills reach achievements 1, 2, 6 and 7. `tapText` presses the Collect label drawn last,
    // here that of number 7.
    EXPECT_TRUE(savesWithTheGold([&] { tapText("Collect"); }, {key::achievement(7)}));

    back();
    settings().setBool(key::REWARD_CLAIMED, false);
    // The last claim was stored as made at `NOW`, so exactly one day has passed.
    setClock(NOW + 24 * 60 * 60);
    waitFor("collect_btn.png", 3);
    EXPECT_TRUE(savesWithTheGold([&] { tapImage("collect_btn.png"); }, {key::REWARD_CLAIMED, key::LAST_REWARD_TIME}));

    settings().setInteger(key::VERSION, 2);
    relaunch();
    EXPECT_TRUE(savesWithTheGold([&] { tapImage("thanks_button.png"); }, {key::VERSION}));
}

}  // namespace
}  // namespace qdr
