/*
 * Loses battles to a single flier and checks the pop-up that follows: what it offers for a given
 * balance, what a purchase takes and gives, and where its buttons lead. The purchase and replay
 * tests go through loseWithGold(), which stores the balance before the battle and drops the
 * analytics of the battle after it. The offer test puts its pop-ups straight onto a running battle
 * instead.
 */
#include <set>

#include "overlays/GameOverPopUpLayer.h"
#include "overlays/LessonTest.h"
#include "screens/LevelLayer.h"

namespace qdr {
namespace {

// No row mine stops it.
constexpr const char* ONE_FLIER = "helicopterZombie_0_1\n";

class Defeat : public LessonTest {
public:
    void loseWithGold(int gold) {
        settings().setInteger(key::GOLD, gold);
        start(ONE_FLIER);
        waitFor("defeat_text.png");
        takeAnalytics();
    }

    int nitroStock() { return settings().getInteger(key::powerCount(POWER_FREEZE)); }
};

TEST_F(Defeat, OffersDearerPowerUpsToRicherPlayers) {
    start(ONE_FLIER);
    // Each price limit is tried from both sides: 2999 and 3000 for the second offer, 5999 and 6000
    // for the third.
    const std::map<int, std::set<std::string>> offersByGold{{2999, {"Liquid nitro"}},
                                                            {3000, {"Liquid nitro", "Sky bombers"}},
                                                            {5999, {"Liquid nitro", "Sky bombers"}},
                                                            {6000, {"Liquid nitro", "Sky bombers", "Zombie nuke"}}};
    for (const auto& [gold, expected] : offersByGold) {
        settings().setInteger(key::GOLD, gold);
        std::set<std::string> offered;
        // One pop-up need not show every possible offer, so the titles of thirty are collected.
        // Were three offers equally likely, a given one would be missed about five times in a
        // million.
        for (int i = 0; i < 30; ++i) {
            Node* popUp = battle().addChild(GameOverPopUpLayer::create(battle(), 0));
            for (const PowerUp& power : POWER_UPS) {
                if (sees(power.title)) offered.insert(power.title);
            }
            // Otherwise its title would still be seen in the next round.
            popUp->removeFromParent();
        }
        EXPECT_EQ(offered, expected) << gold;
    }
}

TEST_F(Defeat, SellsItsOfferOnceForExactlyThePrice) {
    // Below 3000 gold the offer can only be the nitro, so the test knows which stock must grow.
    loseWithGold(2000);
    const Vec2 buy = find("BUY").at;
    EXPECT_TRUE(savesWithTheGold([&] { click(buy); }, {key::powerCount(POWER_FREEZE)}));
    EXPECT_EQ(goldBalance(), 0);
    EXPECT_TRUE(sees("right_tick.png"));
    // With the price in hand again, a second click could only fail because the offer is already
    // sold.
    addGold(2000);
    click(buy);
    EXPECT_EQ(nitroStock(), 1);
    EXPECT_EQ(takeAnalytics(), Strings{"BUY_ITEM_ON_GAME_DEFETE_3|BUY_ITEM_ON_GAME_DEFETE|BUY_ITEM_ON_GAME_DEFETE_3"});
}

TEST_F(Defeat, SurveyRewardEarnedOnThePopUpCountsTowardsThePrice) {
    setJavaResult("getUnomerBigSurveyStatus", "true#5#500#gold");
    // One coin short of the price of 2000. The reward of 500 makes it 2499, which leaves 499 after
    // the purchase.
    loseWithGold(1999);
    tapText("BUY");
    EXPECT_TRUE(sees("You do not have sufficient gold balance"));
    EXPECT_EQ(nitroStock(), 0);

    takeJavaCalls();
    tapImage("btn_take_survey.png");
    EXPECT_EQ(takeJavaCalls(), Strings{"showUnomerBigSurvey|QDR_V2_HEAVY_SURVEY"});
    Common::giveRewardOnSurvey(500);
    tapText("BUY");
    EXPECT_EQ(nitroStock(), 1);
    EXPECT_EQ(goldBalance(), 499);
    waitFor("499", 1);
}

TEST_F(Defeat, ReplayStartsTheLevelAgain) {
    loseWithGold(0);
    tapText("REPLAY");
    EXPECT_EQ(battle().selectedLevel, 3);
    EXPECT_FALSE(battle().isGameOver);
}

TEST_F(Defeat, ContinueOpensTheMapAndEndsTheLessons) {
    startLesson(SOLDIER_LESSON, ONE_FLIER);
    // From here on nobody follows the hand, so the flier gets through.
    followToStep(3);
    waitFor("defeat_text.png");
    tapText("CONTINUE");
    EXPECT_TRUE(findNode<_LevelLayer>());
    EXPECT_FALSE(settings().getBool(key::TUTORIAL_ON));
}

}  // namespace
}  // namespace qdr
