/*
 * Walks through the home screen: its intro, links, quit popup, update popup and snow. Each test
 * begins shortly after a relaunch, while the intro is still running, and tells the screens and
 * popups apart by the images and texts in sight.
 */
#include <set>

#include "screens/ScreenTest.h"

namespace qdr {
namespace {

using Home = ScreenTest;

TEST_F(Home, PlaysItsIntroAfterTheLaunchButNotAfterTheMap) {
    EXPECT_EQ(playingMusic(), "gamelaunch.mp3");
    EXPECT_LT(find("play_btn_home.png").opacity, 100);
    const Vec2 restingPlace = find("map_fb_button.png").at;

    openMap();
    tapImage("map_back_button.png");
    EXPECT_EQ(find("play_btn_home.png").opacity, 255);
    EXPECT_LT(find("map_fb_button.png").at.distanceTo(restingPlace), 0.1);
}

TEST_F(Home, OpensTheLinksHereAndOnTheMap) {
    for (const bool onMap : {false, true}) {
        onMap ? openMap() : forgetEvents();
        tapImage("map_fb_button.png");
        tapImage("map_gplus_button.png");
        EXPECT_EQ(takeJavaCalls(), (Strings{"openFacebookLink", "openGooglePlayLink"}));
    }
}

TEST_F(Home, QuitsOnlyOnYes) {
    back();
    back();
    EXPECT_FALSE(sees("Really Quit ?"));
    back();
    tapText("NO");
    EXPECT_FALSE(sees("Really Quit ?") || hasEnded());
    back();
    tapText("YES");
    EXPECT_TRUE(hasEnded());
}

TEST_F(Home, QuitPopupLeftBehindCostsOneBackKey) {
    back();
    openMap();
    // The popup was still up when the map opened. This key returns home, the next one is used up
    // on the popup left behind, and only the third asks again.
    back();
    back();
    EXPECT_FALSE(sees("Really Quit ?"));
    back();
    EXPECT_TRUE(sees("Really Quit ?"));
}

TEST_F(Home, UpdatePopupBlocksEverythingAndPaysOnce) {
    settings().setInteger(key::VERSION, 2);
    relaunch();
    back();
    tapImage("play_btn_home.png");
    EXPECT_TRUE(isHome() && !sees("Really Quit ?"));

    // Two presses in a row must pay 1000 once, not 2000.
    tap(find("thanks_button.png").at);
    tapImage("thanks_button.png");
    EXPECT_EQ(goldBalance(), 1000);
    back();
    EXPECT_TRUE(sees("Really Quit ?"));
    relaunch();
    EXPECT_FALSE(sees("update_pop_up.jpg"));
}

TEST_F(Home, SnowSettlesAtFiftyFlakes) {
    // Long enough for the number of flakes to stop growing and for each of the four opacities to
    // turn up.
    wait(90);
    std::set<int> opacities;
    for (const SeenNode& flake : findAll("snow.png")) opacities.insert(flake.opacity);
    EXPECT_EQ(count("snow.png"), 50);
    EXPECT_EQ(opacities, (std::set{100, 150, 190, 255}));
}

}  // namespace
}  // namespace qdr
