/*
 * Sends hand-made SDL events through the input layer and compares, as text, what a listening node
 * in the scene hears of them. A window point (x, y) becomes (2x, 2(360 - y)) in the design area,
 * whose y runs upwards. The left button and the fingers all arrive as touches told apart by a
 * number: 0 for the button, and here 1 and 2 for the fingers in the order they came down.
 */
#include "platform/sdl/Input.h"

#include "engine/Log.h"
#include "support/SceneTest.h"

namespace qdr {
namespace {

using namespace engine;

class Ear : public Creatable<Ear, Node> {
public:
    Ear() { setTouchMode(TouchMode::Swallow); }

    bool onTouchBegan(const Touch& touch) override { return hear("down", touch); }
    void onTouchMoved(const Touch& touch) override { hear("move", touch); }
    void onTouchEnded(const Touch& touch) override { hear("up", touch); }
    void onTouchCancelled(const Touch& touch) override { hear("cancel", touch); }
    void onKeyReleased(int keyCode) override { heard.push_back(formatted("key %d", keyCode)); }

    Strings heard;

private:
    // Gives true, which onTouchBegan passes on as its answer; the other handlers drop it.
    bool hear(const char* what, const Touch& touch) {
        heard.push_back(formatted("%s %d at %.0f,%.0f", what, touch.id, touch.location.x, touch.location.y));
        return true;
    }
};

// The window shows the design area at half size, with a border of 40 above and below.
class WindowInput : public SceneTest {
protected:
    void SetUp() override { ASSERT_TRUE(window.open("", {})); }

    void button(Uint8 state, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        input.handle({.button = {type, 0, 0, mouse, which, state, 1, 0, x, y}});
    }
    void finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 1) {
        input.handle({.tfinger = {type, 0, device, id, x, 0.5, 0, 0, 1, 0}});
    }

    platform::SdlWindow window{platform::SdlWindow::Kind::Offscreen, {568, 400}};
    platform::Input input{director(), window};
    // Refers into the Ear that the scene holds, so it is good only while that child lives.
    Strings& heard = scene().addChild(Ear::create())->heard;
};

// The press at y 20 falls on the border and is not heard, nor is its release. The press at y 350
// lands at 2(360 - 350) = 20. Its release is heard although it is on the border, at 660, beyond
// the top edge at 640.
TEST_F(WindowInput, LeftButtonIsAFingerThatCannotComeDownOnABorder) {
    button(SDL_PRESSED, 10, 20);
    button(SDL_RELEASED, 10, 20);
    button(SDL_PRESSED, 10, 100, SDL_BUTTON_RIGHT);
    button(SDL_PRESSED, 10, 350);
    button(SDL_RELEASED, 500, 30);
    EXPECT_EQ(heard, (Strings{"down 0 at 20,20", "up 0 at 1000,660"}));
}

TEST_F(WindowInput, FingersAreToldApartAndNeverDoubled) {
    finger(SDL_FINGERDOWN, 1LL << 40, 0.25);
    // SDL can report a finger as a mouse too, and a mouse as a finger. Both copies are known by
    // their device ids and must add nothing to what is heard.
    button(SDL_PRESSED, 142, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.75);
    finger(SDL_FINGERDOWN, 0, 0.75, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 1LL << 40, 0.25);
    finger(SDL_FINGERMOTION, 0, 0.5);
    EXPECT_EQ(heard, (Strings{"down 1 at 284,320", "down 2 at 852,320", "up 1 at 284,320", "move 2 at 568,320"}));
}

TEST_F(WindowInput, EscIsBackMinimisingCancelsAndClosingEnds) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        input.handle({.key = {type, 0, 0, 0, 0, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}}});
    }
    button(SDL_PRESSED, 10, 350);
    // The button is still down, so its touch is cancelled at the last place it was seen.
    input.handle({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_MINIMIZED, 0, 0, 0, 0, 0}});
    EXPECT_EQ(heard, (Strings{"key 6", "down 0 at 20,20", "cancel 0 at 20,20"}));
    input.handle({.type = SDL_QUIT});
    EXPECT_TRUE(hasEnded());
}

}  // namespace
}  // namespace qdr
