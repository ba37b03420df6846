#pragma once

#include <memory>

#include "engine/Platform.h"

namespace engine {
class Director;
}

namespace platform {

// The window, files, media and sound of a machine that SDL runs on. Nothing is opened until the game asks for it.
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();

    engine::Platform services(engine::SettingsStore& settings, engine::JavaSide& java);
    // Launches the director's application and runs it until it ends or its window is closed. Returns the exit code.
    int run(engine::Director& director);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace platform
