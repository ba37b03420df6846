#pragma once

#include <SDL.h>

#include <map>

#include "engine/Director.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// Tells the director of SDL's events. The mouse is one more finger, Esc is the back key, and a minimised window is in
// the background.
class Input {
public:
    Input(engine::Director& director, const SdlWindow& window) : director(director), window(window) {}

    void handle(const SDL_Event& event);

private:
    void handleMouse(engine::TouchPhase phase, Uint32 mouse, int x, int y);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger);
    int freeFingerId() const;
    void touch(engine::TouchPhase phase, int id, engine::Vec2 fractionsOfWindow);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool isNowInBackground);

    engine::Director& director;
    const SdlWindow& window;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds;
    bool isInBackground = false;
};

}  // namespace platform
