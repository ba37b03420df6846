/*
 * Checks the game's own widgets: the image button, the touch blocker, the progress bar and the
 * stack of error messages. Touches and waits drive them on an empty scene, and the tests then read
 * scale, opacity, position and the images or texts in view. Many of the expected numbers depend on
 * elapsed time, so the order and length of the waits matter.
 */
#include "app/Widgets.h"

#include "BlankScreen.h"
#include "app/CustomProgressTimer.h"
#include "app/ErrorMessageLayer.h"
#include "app/TouchDisableLayer.h"

namespace qdr {
namespace {

class GameButton : public BlankScreen {
protected:
    static constexpr Vec2 SPOT{300, 300};

    CustomMenuItemImage& addButton(bool autoSelection = true) {
        const auto button =
            CustomMenuItemImage::create("btn_green.png", "btn_red.png", autoSelection, [this](auto&) { ++clicks; });
        // Unequal scales show that a press works relative to the button's own size: 0.9 of 2 and
        // 0.5 is 1.8 and 0.45.
        button->setScale(2, 0.5);
        addToNewMenu(*engine::director().getRunningScene(), button, SPOT);
        return *button;
    }

    int clicks = 0;
};

TEST_F(GameButton, ShrinksWhilePressedAndCallsBackOnceItHasSprungBack) {
    const Node& button = addButton();
    down(SPOT);
    wait(0.1);
    EXPECT_TRUE(sees("btn_red.png"));
    EXPECT_FLOAT_EQ(button.getScaleX(), 1.8);
    EXPECT_FLOAT_EQ(button.getScaleY(), 0.45);

    up(SPOT);
    EXPECT_NEAR(waitUntil([&] { return clicks == 1; }), 2 / 60.0, 1e-3);
    EXPECT_TRUE(sees("btn_green.png"));
    EXPECT_FLOAT_EQ(button.getScaleX(), 2);
}

TEST_F(GameButton, KeepsItsSizeThroughQuickTapsAndIgnoresAFingerThatSlidesOff) {
    const Node& button = addButton(false);
    for (int i = 0; i < 5; ++i) tap(SPOT);
    down(SPOT);
    EXPECT_FALSE(sees("btn_red.png"));
    // The finger lifts outside the button, so the count stays at the five taps.
    move({900, 600});
    up({900, 600});
    wait(1);
    EXPECT_EQ(clicks, 5);
    EXPECT_FLOAT_EQ(button.getScaleX(), 2);
}

TEST_F(GameButton, KeepsItsFirstLabel) {
    CustomMenuItemImage& button = addButton();
    for (const char* text : {"FIRST", "SECOND"}) button.addLabel(text, FONT, 20, WHITE);
    EXPECT_EQ(texts(), Strings{"FIRST"});
}

TEST_F(GameButton, WorksAboveATouchBlockerButNotBeneathIt) {
    addButton();
    add(TouchDisableLayer::create());
    click(SPOT);
    EXPECT_EQ(clicks, 0);
    addButton();
    click(SPOT);
    // Both buttons share the counter, so 1 also shows that the covered one did not fire along with
    // the upper one.
    EXPECT_EQ(clicks, 1);
}

using StatBar = BlankScreen;

TEST_F(StatBar, MapsItsPercentageIntoItsBounds) {
    auto& bar = add(CustomProgressTimer::create("loader_gray.png", "loader_light_gray.png", 10, 78));
    // 50 maps to 10 + 50 * (78 - 10) / 100 = 44. 200 would map to 146 and is cut to 100, not to
    // the upper bound of 78.
    for (const auto& [given, shown] : {std::pair{0, 10}, {50, 44}, {100, 78}, {200, 100}}) {
        bar.setPercentage(given);
        EXPECT_FLOAT_EQ(bar.getPercentage(), shown);
    }
    EXPECT_EQ(see().front().name, "loader_gray.png");
}

class Messages : public BlankScreen {
protected:
    void show(const std::string& text) { layer.makeErrorMessageLabel(text, 100, FONT, 40, RED); }

    ErrorMessageLayer& layer = add(ErrorMessageLayer::create());
};

TEST_F(Messages, StackTheLastThreeUpwardsWithMoreRoomForALongOne) {
    const std::string fits(45, 'i');
    const std::string tooLong(46, 'i');
    for (const std::string& text : Strings{"dropped", "oldest", tooLong, fits}) show(text);
    EXPECT_FALSE(sees("dropped"));
    EXPECT_EQ(find(fits).at, Vec2(568, 100));
    // The newest message sits at 100 and each older one above the heights of those below it. A
    // short one takes 0.08 of the 640 screen height and a long one 0.15, times 1.1, giving 156.32
    // here and 261.92 for the oldest.
    EXPECT_NEAR(find(tooLong).at.y, 100 + 1.1 * 0.08 * 640, 0.01);
    EXPECT_NEAR(find("oldest").at.y, 100 + 1.1 * (0.08 + 0.15) * 640, 0.01);
}

TEST_F(Messages, FadeOldestFirstOnAClockThatANewOneDoesNotRestart) {
    show("first");
    wait(1);
    show("second");
    wait(1.5);
    // At 2.5 seconds the first message is half faded, which fits a clock that ticks every 2
    // seconds from its arrival. Had the second message restarted it at 1, the first would still be
    // opaque.
    EXPECT_NEAR(find("first").opacity, 128, 5);
    wait(1.5);
    EXPECT_EQ(texts(), Strings{"second"});
    EXPECT_EQ(find("second").opacity, 255);
    wait(1.1);
    EXPECT_EQ(texts(), Strings{});
}

TEST_F(Messages, GoAtAResetWhichAlsoStopsTheClock) {
    show("fading");
    show("waiting");
    wait(2.5);
    layer.resetErrorMsgLabelArray();
    EXPECT_EQ(texts(), Strings{"fading"});
    show("fresh");
    // This ends 4.4 seconds after the first message, so a clock left running would have begun to
    // fade this one at 4.
    wait(1.9);
    EXPECT_EQ(find("fresh").opacity, 255);
}

}  // namespace
}  // namespace qdr
