/*
 * Builds the game's parts and opens the save, or reports why it has no folder.
 */
#include "platform/host/Host.h"

#include "platform/host/SaveFolder.h"

namespace platform {

// The callback uses director, which is constructed after settings, so it must not run before then.
Host::Host(engine::JavaSide& java)
    : settings([this](const std::string& text, const std::string& title) { director.showMessageBox(text, title); }),
      director(sdl.services(settings, java), application) {
    if (const SaveFolder folder = findSaveFolder(); folder.path.empty()) {
        settings.reportCannotSave(folder.trouble.c_str());
    } else {
        settings.open(folder.path / "settings.db");
    }
}

}  // namespace platform
