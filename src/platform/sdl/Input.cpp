/*
 * Turns SDL's events into touches, back key releases and changes of background for the director.
 * Mouse positions come in window points and finger positions as fractions, so both become
 * fractions of the window before they meet in one path, which maps them through the letterbox into
 * the design area. The ids of held fingers and the background state are kept from one event to the
 * next.
 */
#include "platform/sdl/Input.h"

#include "platform/sdl/Letterbox.h"

namespace platform {
namespace {

using engine::TouchPhase;

constexpr int MOUSE_ID = 0;

}  // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Without the left button held, the motion is mere hovering and belongs to no touch.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return handleMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return handleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION:
            return handleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP:
            return handleFinger(TouchPhase::Ended, event.tfinger);
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return;
            return director.handleKeyRelease(engine::BACK_KEY);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_QUIT:
            return director.end();
        default:
            return;
    }
}

// SDL can repeat a finger as the mouse and the mouse as a finger. This and the next drop the copies.
void Input::handleMouse(TouchPhase phase, Uint32 mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID) return;
    const auto [width, height] = window.sizeInPoints();
    // Points and pixels can differ on a dense screen: x = 400 in a window 800 points wide is 0.5,
    // which lands on pixel 800 of 1600.
    touch(phase, MOUSE_ID, {static_cast<double>(x) / width, static_cast<double>(y) / height});
}

void Input::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // The fingers on a touchpad are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // A finger already in the map keeps its id, as try_emplace then ignores the new one.
    const auto entry = fingerIds.try_emplace({finger.touchId, finger.fingerId}, freeFingerId()).first;
    touch(phase, entry->second, {finger.x, finger.y});
    // Erased only after the touch is passed on, since that still reads the entry. The id is then
    // free for another finger.
    if (phase == TouchPhase::Ended) fingerIds.erase(entry);
}

int Input::freeFingerId() const {
    // Starts above the mouse's id, so the two never clash. With 1 and 3 taken, the result is 2.
    int id = MOUSE_ID + 1;
    while (std::ranges::any_of(fingerIds, [&](const auto& entry) { return entry.second == id; })) ++id;
    return id;
}

void Input::touch(TouchPhase phase, int id, engine::Vec2 fractionsOfWindow) {
    const engine::Size surface = window.sizeInPixels();
    const engine::Rect designArea{{}, director.getVisibleSize()};
    const engine::Vec2 pixel{fractionsOfWindow.x * surface.width, fractionsOfWindow.y * surface.height};
    // The letterbox maps design to surface, so its inverse is needed here. It also turns y, which
    // points down in the window, to point up.
    const engine::Touch touch{id, letterbox(designArea.size(), surface).unapply(pixel)};
    // Things wait beyond the edges of the design area, hidden by the borders.
    if (phase == TouchPhase::Began && !designArea.contains(touch.location)) return;
    // Moves and ends are passed on even outside the design area, so a drag that leaves it can
    // still finish.
    director.handleTouches(phase, {&touch, 1});
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
        event.event == SDL_WINDOWEVENT_SHOWN) {
        setInBackground(false);
    }
}

void Input::setInBackground(bool isNowInBackground) {
    // Several window events can report the same state, so only a change goes further. The first
    // showing of the window, for one, changes nothing.
    if (std::exchange(isInBackground, isNowInBackground) == isNowInBackground) return;
    if (isInBackground) return director.enterBackground();
    director.enterForeground();
}

}  // namespace platform
