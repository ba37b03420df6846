#pragma once

#include "app/GameApplication.h"
#include "engine/Director.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sqlite/SqliteSettingsStore.h"

namespace platform {

// The game on a real machine with the player's own save: everything but the Java side, in which the program and the
// library differ. The save and the director are ready for as long as it lives, whether or not the loop is running.
class Host {
public:
    explicit Host(engine::JavaSide& java);

    // Plays until the player quits, and returns the exit code.
    int run() { return sdl.run(director); }

private:
    SdlPlatform sdl;
    SqliteSettingsStore settings;
    qdr::GameApplication application;
    engine::Director director;
};

}  // namespace platform
