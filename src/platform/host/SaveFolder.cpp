#include "platform/host/SaveFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* ORGANISATION = "Quorvane";
constexpr const char* GAME = "QDR 2";

// SDL takes XDG_DATA_HOME as it is, so an empty one put the save at the root of the file system and a relative one
// under whichever folder the game was started in. The base directory rule counts both as unset.
bool isOfUse(const char* dataHome) {
    return !dataHome || fs::path(dataHome).is_absolute();
}

// Each missing folder on the way is made for the player alone, as SDL makes its own.
std::string make(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return engine::formatted("cannot make %s: %s", made.c_str(), std::strerror(errno));
        }
    }
    return {};
}

}  // namespace

SaveFolder findSaveFolder() {
    // On Android, where XDG_DATA_HOME is unset, SDL's folder is the app's own storage.
    if (isOfUse(std::getenv("XDG_DATA_HOME"))) {
        const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(ORGANISATION, GAME), SDL_free);
        if (!folder) return {{}, SDL_GetError()};
        return {folder.get(), {}};
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {{}, "XDG_DATA_HOME is not an absolute path, and HOME is not set"};
    const fs::path folder = fs::path(home) / ".local/share" / ORGANISATION / GAME;
    std::string trouble = make(folder);
    if (!trouble.empty()) return {{}, std::move(trouble)};
    return {folder, {}};
}

}  // namespace platform
