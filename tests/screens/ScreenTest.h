#pragma once

#include "app/Common.h"
#include "app/Settings.h"
#include "support/GameTest.h"

namespace qdr {

// A player who is through the guided battles, has just claimed the daily reward and stands on the home screen.
class ScreenTest : public GameTest {
protected:
    static constexpr int NOW = 1000000;
    static constexpr const char* READY_SURVEY = "true#5#700#Gold";

    explicit ScreenTest(Size frame = DESIGN_SIZES[0]) {
        setFrameSize(frame);
        launch();
        settings().setBool(key::TUTORIAL_ON, false);
        settings().setInteger(key::SELECTED_LEVEL, 1);
        settings().setBool(key::REWARD_CLAIMED, true);
        settings().setDouble(key::LAST_REWARD_TIME, NOW);
        setClock(NOW);
        relaunch();
    }

    void relaunch() {
        shutDown();
        forgetEvents();
        launch();
        wait(0.3);
    }

    void forgetEvents() {
        takeSounds();
        takeMusic();
        takeJavaCalls();
        takeAnalytics();
    }

    void setClock(int seconds) { setJavaResult("getElapsedTime", seconds); }
    void setGold(int gold) { settings().setInteger(key::GOLD, gold); }
    bool isHome() const { return sees("home_bg.jpg"); }
    bool isOnMap() const { return sees("map_bg.jpg"); }

    // Goes there from the home screen or from beyond the map. The buttons are then in place, but no check has run.
    void openMap() {
        isHome() ? tapImage("play_btn_home.png") : back();
        wait(0.7);
        forgetEvents();
    }

    void openFromMap(const char* button) {
        if (!isOnMap()) openMap();
        tapImage(button);
        wait(0.3);
        forgetEvents();
    }

    // Up the screen for a positive direction, which brings the last rows into view.
    void flingList(int direction) {
        for (int i = 0; i < 5; ++i) drag(screenPoint(0.35, 0.5), screenPoint(0.35, 0.5 + 0.4 * direction));
        wait(3);
    }
};

}  // namespace qdr
