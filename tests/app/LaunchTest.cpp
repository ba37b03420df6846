/*
 * Checks what a launch does to the settings and the screen, on a first run and on later ones, and
 * how the game goes to the background and returns. The tests launch the game themselves, since the
 * frame size, gold or settings must be in place beforehand. Settings outlive shutDown, which is
 * how a later run is staged.
 */
#include "app/Common.h"
#include "battle/GamePlayLayer.h"
#include "screens/HomeLayer.h"
#include "support/GameTest.h"

namespace qdr {
namespace {

using Launch = GameTest;

TEST_F(Launch, PicksTheDesignSizeByTheScreensShape) {
    // The choice goes by width over height: up to and including 1.4 gives 1024 x 768, below 1.6
    // gives 960 x 640, and from 1.6 on 1136 x 640. So 1400 x 1000 and 1401 x 1000 fall on
    // different sides, and 1280 x 800 is exactly 1.6.
    const std::pair<Size, Size> cases[]{
        {{2048, 1536}, {1024, 768}}, {{1400, 1000}, {1024, 768}}, {{1401, 1000}, {960, 640}},
        {{1599, 1000}, {960, 640}},  {{1280, 800}, {1136, 640}},  {{1920, 1080}, {1136, 640}},
    };
    for (const auto& [frame, design] : cases) {
        setFrameSize(frame);
        launch();
        EXPECT_EQ(engine::director().getVisibleSize(), design) << frame.width;
        shutDown();
    }
}

// The keys are spelled out because saves depend on them.
TEST_F(Launch, WritesTheDefaultsOnAFirstRun) {
    SettingsStore::Values expected{{"selectedLevel", -2},
                                   {"engeged_hero_type_user_dafault_key", 101},
                                   {"last_reward_time", 0.0},
                                   {"QDR_VERSION_NUMBER", 3}};
    const auto expectAll = [&](const SettingsStore::Value& value, const Strings& keys) {
        for (const std::string& key : keys) expected[key] = value;
    };
    const auto expectNumbered = [&](const SettingsStore::Value& value, const char* stem, const std::vector<int>& ids) {
        for (const int id : ids) expected[stem + std::to_string(id)] = value;
    };
    expectAll(
        1, {"is_userdefaults_set", "soundkey", "selected_theme", "num_of_unlocked_themes", "theme_1_unlocked_level"});
    expectAll(0, {"gold_score", "power_up_count", "current_tip", "ZOMBIE_KILL_COUNT", "LEVEL_CLEARD_COUNT",
                  "UNLOCK_NEW_HERO_COUNT", "GOLD_COLLCET_COUNT"});
    expectAll(true, {"is_tutorial_on", "is_rate_us_show", "new_hero_unlocked_but_not_viewed_user_default_key",
                     "IS_OUR_AD_POPUP_SHOW", "IS_OUR_AD_REWARDED"});
    expectAll(false, {"IS_REWARD_SCREEN_SEEN_BY_USER", "IS_LEVEL_1_GIFT_COLLECTED", "IS_LEVEL_1_GIFT_USED",
                      "AD_REWARD_BTN_CLICKED"});
    expectNumbered(1, "unlock_status_key_", {1, 2, 101});
    expectNumbered(0, "unlock_status_key_", {3, 4, 5, 6, 7, 8, 102, 103, 201, 202});
    expectNumbered(1, "upgrade_status_key_", {201, 202});
    // For the numbered families from here on, only some of the numbers are checked, such as the
    // first and last.
    expectNumbered(false, "is_rate_us_shown_on_level", {2, 5, 9, 10});
    expectNumbered(0, "SPECIAL_POWER_COUNT_KEY_", {1, 12});
    expectNumbered(0, "ACHIEVEMENTS_CLEAR_AND_COLLECT_KEY_", {1, 15});

    launch();
    for (const auto& [key, value] : expected) EXPECT_EQ(settings().get(key), value) << key;
    // These keys must stay unset: the first is one past the last power count, and the second
    // belongs to an id that gets no upgrade level by default.
    for (const char* key : {"SPECIAL_POWER_COUNT_KEY_13", "upgrade_status_key_101"}) EXPECT_FALSE(settings().get(key));
}

// The library is loaded, and so open to rewards, before the game is launched.
TEST_F(Launch, KeepsGoldPaidBeforeTheFirstRunAndSavesTheDefaultsAsOne) {
    Common::giveRewardOnVideoAd(500);
    auto& log = static_cast<CommitLog&>(settings());
    // Listening starts after the reward, so that the first commit in the log is the one made by
    // the launch.
    log.listen();
    launch();
    EXPECT_EQ(settings().getInteger("gold_score"), 500);
    // The values and the is_userdefaults_set mark have to share one commit. With the mark saved on
    // its own, a run cut short could leave later runs believing in defaults that were not written.
    const CommitLog::Keys defaults = log.take().at(0);
    for (const char* key : {"soundkey", "QDR_VERSION_NUMBER", "num_of_unlocked_themes", "is_userdefaults_set"}) {
        EXPECT_TRUE(defaults.contains(key)) << key;
    }
    EXPECT_EQ(takeBoxes().size(), 1U);
}

TEST_F(Launch, KeepsTheProgressOnLaterRuns) {
    // Each value differs from its default, so a launch that wrote the defaults again would be
    // noticed.
    const SettingsStore::Values progress{
        {"gold_score", 70}, {"soundkey", 0}, {"unlock_status_key_4", 1}, {"QDR_VERSION_NUMBER", 2}};
    // This launch uses up the first run, which makes the one below a later run.
    launch();
    shutDown();
    for (const auto& [key, value] : progress) settings().set(key, value);
    settings().setInteger("num_of_unlocked_themes", 2);

    launch();
    for (const auto& [key, value] : progress) EXPECT_EQ(settings().get(key), value) << key;
    // This count is not kept as stored: the 2 set above goes back to 1 at launch.
    EXPECT_EQ(settings().getInteger("num_of_unlocked_themes"), 1);
    EXPECT_EQ(Common::isSoundOn, 0);
}

TEST_F(Launch, OpensOnTheGuidedBattlesUntilTheyAreOver) {
    launch();
    EXPECT_TRUE(findNode<_GamePlayLayer>());
    shutDown();
    // The tutorial is on by default, which is why the launch above needed no setting.
    settings().setBool("is_tutorial_on", false);
    launch();
    EXPECT_TRUE(findNode<_HomeLayer>());
}

TEST_F(Launch, PausesABattleOnceHoweverOftenItGoesToTheBackground) {
    launch();
    wait(10);
    // The second round goes to the background with the battle already paused, and must not put
    // another pause screen on top.
    for (int i = 0; i < 2; ++i) {
        background();
        foreground();
        wait(1);
    }
    EXPECT_EQ(count("GAME PAUSED"), 1);
}

TEST_F(Launch, RunsTheLoopAndTheAnalyticsSessionOnlyInTheForeground) {
    launch();
    // Taking the calls also clears them, so the last check sees only what the trip to the
    // background caused.
    EXPECT_EQ(takeJavaCalls().at(0), "startFlurrySession");
    background();
    EXPECT_FALSE(engine::director().isAnimating());
    foreground();
    EXPECT_TRUE(engine::director().isAnimating());
    EXPECT_EQ(takeJavaCalls(), (Strings{"endFlurrySession", "startFlurrySession"}));
}

}  // namespace
}  // namespace qdr
