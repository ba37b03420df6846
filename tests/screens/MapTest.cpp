/*
 * Plays the map screen, with its level buttons, popups and achievements, and the loading screen
 * that leads into a battle. Progress is written into the settings before the map is entered, and
 * the tests then compare labels, opacities, sounds, Java calls and stored values. `openMap`
 * arrives from home with the cascade running, while `revisitQuietly` comes back from the hero
 * screen without it, so the choice between them decides what the first frames show.
 */
#include <algorithm>
#include <set>

#include "app/RateUsPopUp.h"
#include "battle/GamePlayLayer.h"
#include "screens/LevelLayer.h"
#include "screens/LoadingLayer.h"
#include "screens/ScreenTest.h"

namespace qdr {
namespace {

class Map : public ScreenTest {
protected:
    void unlockUpTo(int level) { settings().setInteger(key::unlockedLevel(1), level); }
    // The hero screen ends the cascade of the level buttons.
    void revisitQuietly() {
        // From home this passes through the map first. No settling time follows `back`, so the
        // caller sees the map as it is on arrival.
        openFromMap("map_hero_button.png");
        back();
    }
};

TEST_F(Map, ShowsProgressAndOpensOnlyUnlockedLevels) {
    unlockUpTo(4);
    openMap();
    // With level 4 as the current one, levels 1 to 3 are normal and 5 to 15 are locked, which
    // makes 3 + 1 + 11 = 15 buttons.
    EXPECT_EQ(count("level_normal.png"), 3);
    EXPECT_EQ(count("level_locked.png"), 11);
    EXPECT_TRUE(find("level_current.png").box.contains(find("4").at));

    tapText("5");
    EXPECT_TRUE(isOnMap());
    EXPECT_EQ(takeSounds(), Strings{"button.mp3"});
    tapText("3");
    EXPECT_TRUE(sees(" Loading..."));
    EXPECT_EQ(settings().getInteger(key::SELECTED_LEVEL), 3);
}

TEST_F(Map, CascadesFromHomeAndOtherwiseAnnouncesOnlyANewLevel) {
    unlockUpTo(4);
    openMap();
    EXPECT_EQ(find("1").opacity, 255);
    EXPECT_EQ(find("15").opacity, 0);

    settings().setInteger(key::SHOW_PATH_PROGRESS, 1);
    // The flag is set while the map is up and acts on the next entry: the new level starts out
    // invisible, while level 15 is there at once.
    revisitQuietly();
    EXPECT_EQ(find("4").opacity, 0);
    EXPECT_EQ(find("15").opacity, 255);
    wait(0.2);
    EXPECT_EQ(count("skeleton_kaboom_gold"), 1);
    wait(0.5);
    EXPECT_FALSE(sees("skeleton_kaboom_gold"));

    // The announcement has used up the flag, so this visit shows level 4 without delay.
    revisitQuietly();
    EXPECT_EQ(find("4").opacity, 255);
}

TEST_F(Map, SoundSwitchIsRemembered) {
    openMap();
    tapImage("sound_button.png");
    EXPECT_TRUE(sees("mute_button.png"));
    EXPECT_EQ(playingMusic(), "");

    relaunch();
    openMap();
    EXPECT_EQ(playingMusic(), "");
    tapImage("mute_button.png");
    EXPECT_TRUE(sees("sound_button.png"));
    EXPECT_EQ(playingMusic(), "game_loose.mp3");
    EXPECT_EQ(settings().getInteger(key::SOUND_ON), 1);
}

TEST_F(Map, EarnGoldOffersARatingThenASurveyOrElseAVideo) {
    // Presses the button and tells whether exactly one such call is among those made since the
    // last look. The other calls are dropped.
    const auto earnsBy = [&](const char* call) {
        tapImage("map_earned_gold_button.png");
        return std::ranges::count(takeJavaCalls(), call) == 1;
    };
    openMap();
    // A refusal keeps the offer open, so the second press brings the rating again. Once SURE has
    // been paid, the button turns to surveys and videos.
    for (const char* answer : {"NOT NOW", "SURE"}) {
        tapImage("map_earned_gold_button.png");
        tapText(answer);
    }
    EXPECT_EQ(goldBalance(), 1000);
    EXPECT_TRUE(earnsBy("showVideoAdOnDemand"));
    setJavaResult("getUnomerBigSurveyStatus", READY_SURVEY);
    EXPECT_TRUE(earnsBy("showUnomerBigSurvey|QDR_V2_HEAVY_SURVEY"));
}

// Both taps land in one frame, before the first popup is there to swallow the second.
TEST_F(Map, ADoubleTapOnEarnGoldOpensOneRatingThatPaysOnce) {
    setGold(5);
    openMap();
    const Vec2 button = find("map_earned_gold_button.png").box.center();
    for (int tap = 0; tap < 2; ++tap) {
        down(button);
        up(button);
    }
    wait(0.3);
    EXPECT_EQ(count("rate_us_pop_up_bg.png"), 1);

    // A second popup answered all the same, as the one after a battle could be.
    director().getRunningScene()->addChild(RateUsPopUp::create(), MAP_POPUP_Z);
    // Each press takes the topmost SURE. One of them pays, 5 + 1000 = 1005, and the other must add
    // nothing.
    for (int answer = 0; answer < 2; ++answer) tapText("SURE");
    EXPECT_FALSE(sees("rate_us_pop_up_bg.png"));
    EXPECT_EQ(goldBalance(), 1005);
    EXPECT_FALSE(settings().getBool(key::RATE_US_OFFERED));
}

TEST_F(Map, ReachesEachAchievementExactlyAtItsThreshold) {
    struct Case {
        const char* counter;
        std::vector<std::pair<int, int>> numbersAndThresholds;
    };
    const Case cases[] = {
        {"ZOMBIE_KILL_COUNT", {{1, 10}, {2, 25}, {6, 50}, {7, 100}, {13, 250}, {15, 500}}},
        {"LEVEL_CLEARD_COUNT", {{3, 3}, {5, 5}, {9, 10}, {12, 15}}},
        {"UNLOCK_NEW_HERO_COUNT", {{4, 1}, {10, 2}}},
        {"GOLD_COLLCET_COUNT", {{8, 10000}, {11, 25000}, {14, 50000}}},
    };
    for (const Case& each : cases) {
        for (const auto& [number, threshold] : each.numbersAndThresholds) {
            // Puts the counter one short of the threshold and then right on it, as 99 and 100 for
            // achievement 7, so the expected value equals `status`. Thresholds rise within a
            // counter, so no achievement is reached before its turn.
            for (const int status : {0, 1}) {
                settings().setInteger(each.counter, threshold - 1 + status);
                revisitQuietly();
                // The check runs a little after the map appears, so the stored value means nothing
                // before this wait.
                wait(0.7);
                EXPECT_EQ(settings().getInteger(key::achievement(number)), status) << number;
            }
        }
    }
}

TEST_F(Map, StoryLeadsToTheAchievementsOnceAndTheGlowLastsUntilCollected) {
    // Ten kills are just enough for achievement 1, which gives the story a reward to speak of.
    settings().setInteger(key::ZOMBIES_KILLED, 10);
    openMap();
    waitFor("Looks like you have some rewards ready to be collected", 3);
    // The story holds the buttons of the map, so this press must not open the hero screen.
    tapImage("map_hero_button.png");
    ASSERT_TRUE(isOnMap());

    openFromMap("map_reward_button.png");
    back();
    wait(2);
    EXPECT_TRUE(sees("star_glow.png"));
    EXPECT_FALSE(sees("story_teller.png"));

    openFromMap("map_reward_button.png");
    tapText("Collect");
    back();
    wait(2);
    EXPECT_FALSE(sees("star_glow.png"));
}

TEST_F(Map, LoadingScreenShowsEitherTipOfTheLevel) {
    settings().setInteger(key::SELECTED_LEVEL, 15);
    std::set<std::string> shown;
    // Each new scene picks one of the two tips. If both are equally likely, the chance that 20
    // visits miss one is 2 / 2^20, about two in a million.
    for (int visit = 0; visit < 20; ++visit) {
        director().replaceScene(LoadingLayer::createScene());
        step();
        for (const std::string& text : texts()) shown.insert(text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{" Loading...",
                                            "TIP :", "Tap on boost icon and then tap on any human unit to boost him up",
                                            "Try to save each red mine. You get gold for it on game over."}));
}

TEST_F(Map, LoadingScreenIgnoresTheBackKeyAndOffersStartAfterThreeSeconds) {
    openMap();
    tapText("1");
    back();
    // Neither the back key nor this early tap may leave the screen or bring START sooner.
    click(screenPoint(0.55, 0.46));
    EXPECT_NEAR(waitFor("START", 4), 3, 0.1);
    EXPECT_NEAR(find("TIP :").at.y, 0.22 * screenHeight(), 0.1);
}

TEST_F(Map, LeadsIntoABattleAndBack) {
    writeAsset("theme_1/level_1.txt", "screwDriverZombie_0_60\n");
    relaunch();
    openMap();
    tapText("1");
    waitFor("START");
    tapText("START");
    ASSERT_NE(findNode<_GamePlayLayer>(), nullptr);

    wait(10);
    back();
    wait(0.5);
    tapText("QUIT");
    waitFor("map_bg.jpg", 2);
    // The last level is there at once, so a return from battle plays no cascade.
    EXPECT_EQ(find("15").opacity, 255);
}

}  // namespace
}  // namespace qdr
