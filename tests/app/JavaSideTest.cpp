/*
 * Checks the calls that arrive from the Java side: rewards, push messages and the survey offer.
 * They may come on another thread or while the game is in the background, so gold is checked apart
 * from the message boxes that report it. The survey tests feed in a made-up Java answer and
 * compare the Java calls that follow.
 */
#include <climits>
#include <thread>

#include "BlankScreen.h"
#include "app/Settings.h"

namespace qdr {
namespace {

using Callbacks = BlankScreen;

TEST_F(Callbacks, PayARewardAtOnceEvenInTheBackground) {
    background();
    std::thread([] {
        Common::giveRewardOnVideoAd(250);
        Common::giveRewardOnSurvey(30);
        Common::videoAdFailed();
    }).join();
    // The balance is read before the return to the foreground, so the gold cannot have waited for
    // the game loop: 250 + 30 = 280.
    EXPECT_EQ(goldBalance(), 280);

    foreground();
    EXPECT_EQ(
        takeBoxes(),
        (Strings{"Thanks for watching the video.We have just added 250 gold to your balance !|Bonus gold earned!",
                 "Thanks for taking the survey.We have just added 30 gold to your balance !|Bonus gold earned!",
                 "There are no video ads available at the moment. Please try later sometime|Video Ad not found"}));
}

TEST_F(Callbacks, PayNothingAndShowNothingForARewardOfNothingOrLess) {
    addGold(500);
    for (const int amount : {0, -500, INT_MIN}) {
        Common::giveRewardOnVideoAd(amount);
        Common::giveRewardOnSurvey(amount);
    }
    step();
    EXPECT_EQ(goldBalance(), 500);
    EXPECT_EQ(takeBoxes(), Strings{});
    // Three amounts through two calls make six refusals, each of them reported.
    EXPECT_EQ(takeErrors().size(), 6U);
}

TEST_F(Callbacks, NeverWrapTheBalanceAround) {
    addGold(5);
    // 5 + INT_MAX does not fit in an int, so the balance has to stop at INT_MAX.
    Common::giveRewardOnSurvey(INT_MAX);
    EXPECT_EQ(goldBalance(), INT_MAX);
}

TEST_F(Callbacks, LoseNoGoldToTheGamesOwnSpending) {
    constexpr int COINS = 5000;
    std::thread java([] {
        for (int i = 0; i < COINS; ++i) Common::giveRewardOnVideoAd(2);
    });
    int spent = 0;
    // Spending fails while the balance is empty, so only successes are counted. The other thread
    // pays in 10000 altogether, and a payment or purchase overwritten by the other thread would
    // break the sum below.
    for (int i = 0; i < 10 * COINS; ++i) spent += spendGold(1, [] {}) ? 1 : 0;
    java.join();
    EXPECT_EQ(goldBalance(), 2 * COINS - spent);
}

TEST_F(Callbacks, PayForTheOtherApplicationOnceAndOnlyWhenItWasAskedFor) {
    Common::rewardUserForDownloadingOurOtherApplication();
    EXPECT_EQ(goldBalance(), 0);

    settings().setBool("AD_REWARD_BTN_CLICKED", true);
    EXPECT_TRUE(savesWithTheGold(Common::rewardUserForDownloadingOurOtherApplication, {key::OTHER_APP_REWARD_DUE}));
    // Nothing is due any more, so this call must leave the balance at 1000 and add no second box.
    Common::rewardUserForDownloadingOurOtherApplication();
    EXPECT_EQ(goldBalance(), 1000);
    EXPECT_EQ(takeBoxes(),
              Strings{"We have added 1000 gold to your balance for downloading our new game !|Bonus gold added"});
}

TEST_F(Callbacks, RecordOnlyAGoodieWhateverItsTextsHold) {
    Common::callOurMethodAfterGCM("", "%n", "key", "1", "title", "message", "goodie %n");
    EXPECT_FALSE(settings().get("RN_IS_ENABLE"));

    // Reading stops at the first character that is not part of the number, and no digits at all
    // give 0. 4294967297 is 2^32 + 1, which would become 1 if it wrapped, but must be held at
    // INT_MAX.
    const std::pair<std::string, int> numbers[]{
        {" 42nd", 42}, {"", 0}, {"%n", 0}, {"4294967297", INT_MAX}, {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, number] : numbers) {
        Common::callOurMethodAfterGCM("", "", "key %n", text, "title", "message", "GOODIE");
        // The default of -1 tells a stored 0 from a value that was not stored.
        EXPECT_EQ(settings().getInteger("RN_VALUE", -1), number) << text;
    }
    const SettingsStore::Values record{
        {"RN_KEY", "key %n"}, {"RN_IS_ENABLE", 1}, {"RN_IS_TITLE", "title"}, {"RN_IS_MESSAGE", "message"}};
    for (const auto& [key, value] : record) EXPECT_EQ(settings().get(key), value) << key;
}

class SurveyOffer : public BlankScreen {
protected:
    void offer(const JavaValue& status) {
        // The answer has to be in place first, because the call below asks for the status straight
        // away.
        setJavaResult("getUnomerBigSurveyStatus", status);
        Common::showSurveyAvailableButton(Common::showSurvey, add(Layer::create()), SURVEY_ID, {100, 200}, true);
    }
};

TEST_F(SurveyOffer, IsFetchedInsteadOfShownUnlessReadyAndComplete) {
    // The first field must be exactly "true", and none of the others may be missing or empty.
    for (const JavaValue& status :
         std::vector<JavaValue>{{}, "", "false#5#100#gold", "true", "true#5#100#", "truer#1#2#3"}) {
        offer(status);
        EXPECT_TRUE(see().empty());
        EXPECT_EQ(takeJavaCalls(), (Strings{"getUnomerBigSurveyStatus|QDR_V2_HEAVY_SURVEY",
                                            "fetchUnomerBigSurvey|QDR_V2_HEAVY_SURVEY"}));
    }
}

TEST_F(SurveyOffer, TurnsIntoViewAndGoesWhenTaken) {
    // The fields are readiness, number of questions, amount and currency. The %s must reach the
    // screen as it is, not be taken for a format.
    offer("true#5#100#%s gold");
    wait(1);
    EXPECT_EQ(texts(), (Strings{"Earn free", "100 %s gold", "Answer survey of", "5 questions"}));
    EXPECT_NEAR(find("unomer_ad_bg.jpg").box.y, 200, 0.01);

    tapImage("btn_take_survey.png");
    EXPECT_EQ(takeJavaCalls().back(), "showUnomerBigSurvey|QDR_V2_HEAVY_SURVEY");
    EXPECT_TRUE(see().empty());
}

}  // namespace
}  // namespace qdr
