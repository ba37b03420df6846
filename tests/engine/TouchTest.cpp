/*
 * Sends touches and keys through the director and checks who hears them and in which order.
 * Listeners, menu items and buttons all write to the one list heard, so their order across nodes
 * can be compared, and takeHeard empties it so that a check sees only what came since the last.
 * Menus and ScrollViews build on the Touches fixture and add their own nodes to its scene.
 */
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;

class Listener : public Creatable<Listener, Node> {
public:
    Listener(std::string name, TouchMode mode, Strings& heard) : name(std::move(name)), heard(heard) {
        setTouchMode(mode);
    }

    bool onTouchBegan(const Touch&) override {
        hear("began");
        // The node leaves before it answers and still reads a member afterwards, so whoever
        // dispatches the touch must keep it alive during the call.
        if (leavesWhenTouched) removeFromParent();
        return claims;
    }
    void onTouchEnded(const Touch&) override { hear("ended"); }
    void onTouchCancelled(const Touch&) override { hear("cancelled"); }
    void onTouchesBegan(std::span<const Touch> touches) override { hear("began " + std::to_string(touches.size())); }
    void onTouchesEnded(std::span<const Touch> touches) override { hear("ended " + std::to_string(touches.size())); }
    void onKeyReleased(int keyCode) override { hear("key " + std::to_string(keyCode)); }

    // The answer to onTouchBegan: a listener that returns false does not hear how the touch ends.
    bool claims = true;
    bool leavesWhenTouched = false;

private:
    void hear(const std::string& what) { heard.push_back(name + " " + what); }

    std::string name;
    // Refers to the fixture's list, which has to outlive the listener.
    Strings& heard;
};

class Touches : public SceneTest {
protected:
    Listener* listen(const char* name, TouchMode mode, int z = 0) {
        return scene().addChild(Listener::create(name, mode, heard), z);
    }
    Strings takeHeard() { return std::exchange(heard, {}); }

    Strings heard;
    const std::string square = writeImage("square.png", {100, 100, WHITE});
    const std::string pressed = writeImage("pressed.png", {100, 100, RED});
};

TEST_F(Touches, OneByOneGoFirstFromTheTopAndAllAtOnceGetWhatIsLeft) {
    listen("all", TouchMode::AllAtOnce, 9);
    listen("low", TouchMode::Swallow)->claims = false;
    listen("high", TouchMode::Observe, 1)->setVisible(false);
    // The point is far off, since plain listeners hear touches anywhere, even when invisible. A z
    // of 9 does not put an all-at-once listener ahead of the others, and the low one, having
    // declined, hears no end.
    tap({-50, 9000});
    EXPECT_EQ(takeHeard(), (Strings{"high began", "low began", "all began 1", "high ended", "all ended 1"}));
}

TEST_F(Touches, SwallowedTouchGoesNoFurtherEvenWhenItsOwnerLeaves) {
    listen("all", TouchMode::AllAtOnce);
    listen("below", TouchMode::Observe);
    // Added last at the same z, it is asked first. Its claim holds although it has left, so nobody
    // below hears the touch, and its own end goes unheard.
    listen("cover", TouchMode::Swallow)->leavesWhenTouched = true;
    tap({1, 1});
    EXPECT_EQ(takeHeard(), Strings{"cover began"});
}

TEST_F(Touches, OwnersAreFixedWhenATouchBegins) {
    listen("all", TouchMode::AllAtOnce);
    const std::array<Touch, 2> fingers{{{1, {}}, {2, {}}}};
    director().handleTouches(TouchPhase::Began, fingers);
    // The cover arrives while the fingers are down. It owns neither of them, so the end goes to
    // the listener that heard them begin.
    listen("cover", TouchMode::Swallow);
    director().handleTouches(TouchPhase::Ended, fingers);
    EXPECT_EQ(takeHeard(), (Strings{"all began 2", "all ended 2"}));
}

TEST_F(Touches, BackgroundOrALostReleaseCancelsATouch) {
    listen("one", TouchMode::Swallow);
    down({});
    // A second press of the same finger means that its release was lost, so the first is cancelled
    // before the new one begins.
    down({});
    background();
    // The move to the background already ended the touch, so this release reaches nobody.
    up({});
    EXPECT_EQ(takeHeard(), (Strings{"one began", "one cancelled", "one began", "one cancelled"}));
}

TEST_F(Touches, PausedListenerIsDeafUntilItsListenersAreResumed) {
    Listener* listener = listen("one", TouchMode::Swallow);
    listener->pause();
    tap({});
    back();
    EXPECT_EQ(takeHeard(), Strings{});
    // This alone brings back touches and keys, without a full resume.
    listener->resumeListeners();
    down({});
    back();
    EXPECT_EQ(takeHeard(), (Strings{"one began", "one key 6"}));
}

class Menus : public Touches {
protected:
    Menus() {
        // Lies beneath the menu and hears whatever the menu lets through.
        listen("field", TouchMode::AllAtOnce, -1);
        // A child that is no menu item; a touch on it must fall through.
        menu->addChildAt(Sprite::create(square), OFF_ITEM);
    }

    static constexpr Vec2 ON_ITEM{100, 100};
    static constexpr Vec2 OFF_ITEM{400, 100};
    const Strings click{"click"};
    const Strings fallsThrough{"field began 1", "field ended 1"};
    // Has to be declared before item, whose initialiser adds to it.
    Menu* menu = scene().addChild(Menu::create());
    MenuItemImage* item = menu->addChildAt(
        MenuItemImage::create(square, pressed, [this](MenuItemImage&) { heard.emplace_back("click"); }), ON_ITEM);
};

TEST_F(Menus, SwallowOnlyOnAVisibleEnabledItemHoweverTransparent) {
    const auto heardOfTap = [this](Vec2 point) {
        tap(point);
        return takeHeard();
    };
    EXPECT_EQ(heardOfTap(OFF_ITEM), fallsThrough);
    // Full transparency does not stop an item from being clicked; being disabled or in a hidden
    // menu does.
    item->setOpacity(0);
    EXPECT_EQ(heardOfTap(ON_ITEM), click);
    item->setEnabled(false);
    EXPECT_EQ(heardOfTap(ON_ITEM), fallsThrough);
    item->setEnabled(true);
    menu->setVisible(false);
    EXPECT_EQ(heardOfTap(ON_ITEM), fallsThrough);
}

TEST_F(Menus, PressFollowsOneFingerAndClicksOnlyWhenLiftedOnTheItem) {
    down(ON_ITEM);
    // The second finger neither clicks nor ends the press of the first, and the empty list further
    // down shows that it does not reach the field either.
    down(ON_ITEM, 1);
    up(ON_ITEM, 1);
    EXPECT_TRUE(sees(pressed));
    move(OFF_ITEM);
    EXPECT_FALSE(sees(pressed));
    up(OFF_ITEM);
    // Lifted elsewhere without a move in between, which must not click any more than sliding off
    // does.
    down(ON_ITEM);
    up(OFF_ITEM);
    EXPECT_EQ(takeHeard(), Strings{});

    down(ON_ITEM);
    move(OFF_ITEM);
    move(ON_ITEM);
    up(ON_ITEM);
    EXPECT_EQ(takeHeard(), click);
}

TEST_F(Menus, LetGoWhenPausedInMidPress) {
    down(ON_ITEM);
    menu->pause();
    EXPECT_FALSE(sees(pressed));
    menu->resume();
    // The pause has ended the press for good, so this release does nothing although the menu runs
    // again.
    up(ON_ITEM);
    EXPECT_EQ(takeHeard(), Strings{});
    tap(ON_ITEM);
    EXPECT_EQ(takeHeard(), click);
}

// A view from y = 200 to 400 on to 1,000 of content, with a row at its top and another just out of sight.
class ScrollViews : public Touches {
protected:
    ScrollViews() {
        view->setInnerHeight(1000);
        // With the content moved down by 800 - 200 = 600, the first row is centred at 350 on
        // screen. The second spans 690 to 790 of the content, 10 short of the visible part, which
        // starts at 800.
        for (const int y : {950, 740}) {
            const auto onTouch = [this](Button&, TouchEventType type) {
                if (type == TouchEventType::Ended) heard.emplace_back("click");
                if (type == TouchEventType::Cancelled) heard.emplace_back("cancelled");
            };
            view->getInnerContainer()->addChildAt(Button::create(square, onTouch), {50, y * 1.});
        }
    }

    // The container rests at 200 - 1000 = -800 when its top is shown, so this is 0 at the top and
    // 800 at the end.
    float scrolled() const { return view->getInnerContainer()->getPosition().y + 800; }

    static constexpr Vec2 TOP_ROW{50, 350};
    ScrollView* view = scene().addChildAt(ScrollView::create(Size{100, 200}), {0, 200});
};

TEST_F(ScrollViews, ClipTouchesAndPassOnTapsThatWobble) {
    EXPECT_EQ(count(square), 1);
    // The centre of the second row is here, 740 - 600, but below the view's lower edge at 200.
    tap({50, 140});
    EXPECT_EQ(takeHeard(), Strings{});
    // Five units are still a tap: the button clicks and nothing scrolls.
    drag(TOP_ROW, TOP_ROW + Vec2{0, 5});
    EXPECT_EQ(takeHeard(), Strings{"click"});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViews, DragCancelsThePressAndGlidesOnNoFurtherThanTheEnds) {
    drag(TOP_ROW, TOP_ROW + Vec2{0, 40});
    EXPECT_EQ(takeHeard(), Strings{"cancelled"});
    // The content follows the finger the whole way, with nothing taken off for the distance that
    // told the drag from a tap.
    EXPECT_NEAR(scrolled(), 40, 0.01);
    wait(3);
    const float atRest = scrolled();
    EXPECT_GT(atRest, 60);
    wait(1);
    EXPECT_EQ(scrolled(), atRest);

    // A pull of 390 the other way is more than was scrolled and must stop exactly at the top.
    drag({50, 390}, {50, 0});
    wait(3);
    EXPECT_EQ(scrolled(), 0);
    view->scrollToPercentVertical(100, 0.5);
    wait(0.5);
    EXPECT_EQ(scrolled(), 800);
}

TEST_F(ScrollViews, WithTouchOffPassTouchesToTheirChildren) {
    view->setTouchEnabled(false);
    // The button is 100 high and pressed at its centre, so 40 up is still on it and the release
    // clicks.
    drag(TOP_ROW, TOP_ROW + Vec2{0, 40});
    EXPECT_EQ(takeHeard(), Strings{"click"});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViews, LetGoWhenPausedInMidPress) {
    down(TOP_ROW, 1);
    // The pause cancels the button's press, so the release that follows is ignored. The tap and
    // the drag afterwards use another finger and show that neither button nor view still waits for
    // the first.
    view->walk([](Node& node) { node.pause(); });
    up(TOP_ROW, 1);
    view->walk([](Node& node) { node.resume(); });
    tap(TOP_ROW);
    EXPECT_EQ(takeHeard(), (Strings{"cancelled", "click"}));
    drag(TOP_ROW, TOP_ROW + Vec2{0, 40});
    EXPECT_NEAR(scrolled(), 40, 0.01);
}

}  // namespace
}  // namespace qdr
