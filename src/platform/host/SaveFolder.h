#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct SaveFolder {
    // Empty when there is no folder for the save,
    std::filesystem::path path;
    // and then this says why.
    std::string trouble;
};

// The folder of the player's save, made if it is missing. Needs neither a window nor SDL_Init.
SaveFolder findSaveFolder();

}  // namespace platform
