#pragma once

#include "engine/Platform.h"

namespace engine {

// What a game gives the engine. All of it is called on the engine's thread.
class Application {
public:
    virtual ~Application() = default;

    virtual GraphicsAttributes graphicsAttributes() const { return {}; }
    // Opens the window and runs the first scene. Returns whether the game can go on.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine
