#include "platform/host/Host.h"

#include <SDL.h>

#include <memory>

namespace platform {

Host::Host(engine::JavaSide& java)
    : settings([this](const std::string& text, const std::string& title) { director.showMessageBox(text, title); }),
      director(sdl.services(settings, java), application) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("Quorvane", "QDR 2"), SDL_free);
    if (folder) {
        settings.open(std::filesystem::path(folder.get()) / "settings.db");
    } else {
        settings.reportCannotSave(SDL_GetError());
    }
}

}  // namespace platform
