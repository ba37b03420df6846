/*
 * Shows the pop-ups that follow a victory one by one, without playing a battle first: the news of
 * each level, the request for a rating, and the choice of gifts. The constructor launches the
 * game, and show() then makes a pop-up the whole scene and empties the records of analytics and
 * Java calls. What a test reads afterwards therefore stems from its own taps. Stocks and gold are
 * read from the settings, where they outlive the change of scenes.
 */
#include "overlays/GameOverRewardLayer.h"
#include "overlays/NewHumanUnlockPopUpLayer.h"
#include "screens/LevelLayer.h"
#include "support/BattleTest.h"

namespace qdr {
namespace {

class VictoryPopUps : public BattleTest {
public:
    VictoryPopUps() { launch(); }

    void show(const Ref<Node>& popUp) {
        director().replaceScene(Scene::create(popUp));
        // The frame lets the new scene appear, and whatever it records in doing so is dropped
        // below.
        step();
        takeAnalytics();
        takeJavaCalls();
    }

    bool asksForRatingAfter(int level) {
        show(NewHumanUnlockPopUpLayer::create(level, 0));
        return sees("SURE");
    }

    // Recognised by their icons and returned in the order of POWER_UPS, not in the order on the
    // screen.
    std::vector<PowerUp> gifts() const {
        std::vector<PowerUp> shown;
        std::ranges::copy_if(POWER_UPS, std::back_inserter(shown),
                             [this](const PowerUp& power) { return sees(power.icon()); });
        return shown;
    }

    int stock(const PowerUp& power) { return settings().getInteger(key::powerCount(power.type)); }
};

TEST_F(VictoryPopUps, EveryLevelPresentsItsNewsAndCountsUpGoldThatItDoesNotPay) {
    // Indexed from the first guided level: level -2 takes the first name and level 10 the
    // thirteenth. Later levels have only bonus gold to announce.
    const Strings names{"Gem Miner",     "Ivan ( hero )",  "Hammer Zombie", "Bomb Zombie", "Mortar Ranger",
                        "Shell thrower", "Black Commando", "Landmine",      "Road Block",  "Sumo Zombie",
                        "Anti-air gun",  "Sky Bombers",    "Nitro mine"};
    for (int level = FIRST_GUIDED_LEVEL; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(level);
        show(NewHumanUnlockPopUpLayer::create(level, 950));
        wait(0.5);
        // Guided levels show 100 whatever amount is passed in.
        EXPECT_TRUE(sees(level < 1 ? "100" : "950"));
        EXPECT_TRUE(sees(level <= 10 ? names[level - FIRST_GUIDED_LEVEL] : "Bonus Gold !"));
    }
    // The last level's pop-up is still open after the loop. It speaks of an award, yet the balance
    // stays 0, since showing the pop-up pays nothing.
    EXPECT_TRUE(sees("Congrats ! You have been awarded 1500 bonus gold."));
    EXPECT_EQ(goldBalance(), 0);
}

TEST_F(VictoryPopUps, RatingIsAskedOnceOnALevelAndNeverAfterSure) {
    EXPECT_FALSE(asksForRatingAfter(3));
    ASSERT_TRUE(asksForRatingAfter(2));
    tapText("CONTINUE");
    tapText("NOT NOW");
    EXPECT_EQ(takeAnalytics(), Strings{"RATE_US_ANALYTICS|RATEUS_2|NOT_NOW"});
    // NOT NOW silences the request for level 2 only, as level 5 still asks. SURE, in contrast,
    // also holds for later levels.
    EXPECT_FALSE(asksForRatingAfter(2));

    ASSERT_TRUE(asksForRatingAfter(5));
    tapText("SURE");
    EXPECT_EQ(takeAnalytics(), Strings{"RATE_US_ANALYTICS|RATEUS_5|SURE"});
    EXPECT_EQ(takeJavaCalls().size(), 1);
    EXPECT_EQ(goldBalance(), 1000);
    EXPECT_FALSE(asksForRatingAfter(9));
}

TEST_F(VictoryPopUps, DoubleClickOnContinueOpensOneSetOfGifts) {
    show(NewHumanUnlockPopUpLayer::create(4, 0));
    // Remembered, because the second click must hit the same spot even if the button has gone by
    // then.
    const Vec2 button = find("CONTINUE").at;
    tap(button);
    click(button);
    EXPECT_EQ(count("level_cleard.png"), 1);
    EXPECT_EQ(takeAnalytics(), Strings{"DEMO_4_END_CONTINUE_BTN_CLICK|CONTINUE_CLICK|Continue_4"});
}

TEST_F(VictoryPopUps, OneOfThreeDifferentGiftsGoesIntoTheStock) {
    std::map<std::string, int> received;
    for (int round = 0; round < 90; ++round) {
        // Brings every stock back to 5, so each round measures its own gift alone.
        for (const PowerUp& power : POWER_UPS) givePower(power.type, 5);
        show(GameOverRewardLayer::create(7));
        const std::vector<PowerUp> shown = gifts();
        ASSERT_EQ(shown.size(), 3);
        // The choice moves through the three gifts from round to round, so each place is tried
        // thirty times.
        const PowerUp& chosen = shown[round % 3];
        const PowerUp& other = shown[(round + 1) % 3];
        tap(find(chosen.icon()).at);
        // A second choice, which must give nothing.
        tapImage(other.icon());
        // Overwritten and not summed, so the map holds the size of one gift of each kind. All
        // eleven kinds must have been chosen at least once to match.
        received[chosen.title] = stock(chosen) - 5;
        EXPECT_EQ(stock(other), 5);
    }
    EXPECT_EQ(received, (std::map<std::string, int>{{"Sky bombers", 1},
                                                    {"Liquid nitro", 1},
                                                    {"Zombie nuke", 1},
                                                    {"Soldier mega boost", 1},
                                                    {"Hero health", 1},
                                                    {"Miner mega boost", 1},
                                                    {"Miner boost", 2},
                                                    {"Soldier boost", 2},
                                                    {"Mortar boost", 1},
                                                    {"Units mega health", 2},
                                                    {"Gems pack", 1}}));
    EXPECT_FALSE(settings().getBool(key::FIRST_GIFT_COLLECTED));
}

TEST_F(VictoryPopUps, GiftLeadsStraightToTheNextBattleUntilLevelThreeIsWon) {
    const auto takeGiftAndContinue = [this](int level) {
        show(GameOverRewardLayer::create(level));
        // The button waits below the screen's lower edge until a gift is taken. The 1.3 seconds
        // further down give it time to come into reach.
        EXPECT_LT(find("CONTINUE").box.top(), 0);
        tapImage(gifts().front().icon());
        wait(1.3);
        tapText("CONTINUE");
    };
    // The gift of level 2 leads into level 3, so the file must be in place before that battle
    // loads.
    writeAsset("theme_1/level_3.txt", "screwDriverZombie_0_1\n");
    takeGiftAndContinue(2);
    EXPECT_EQ(battle().selectedLevel, 3);
    takeGiftAndContinue(3);
    EXPECT_TRUE(findNode<_LevelLayer>());
}

}  // namespace
}  // namespace qdr
