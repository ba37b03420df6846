/*
 * An asset's relative path is tried in each folder in turn, and the first regular file found is
 * the one that counts. Reading goes through the same search, so both agree on which file hides
 * another. File system errors count as not found.
 */
#include "platform/sdl/SdlFiles.h"

#include <SDL.h>
#include <dlfcn.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char ASSET_FOLDER[] = "assets";

fs::path programFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}

fs::path libraryFolder() {
    Dl_info library{};
    // The address of a constant in this code tells which loaded library, or program, contains it.
    if (dladdr(ASSET_FOLDER, &library) == 0) return {};
    std::error_code ignored;
    return fs::canonical(library.dli_fname, ignored).parent_path();
}

}  // namespace

fs::path assetRoot() {
    const fs::path besideProgram = programFolder() / ASSET_FOLDER;
    std::error_code ignored;
    return fs::is_directory(besideProgram, ignored) ? besideProgram : libraryFolder() / ASSET_FOLDER;
}

std::optional<std::string> SdlFiles::locate(const std::string& path) const {
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> SdlFiles::read(const std::string& path) const {
    const std::optional<std::string> file = locate(path);
    if (!file) return std::nullopt;
    std::size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(file->c_str(), &size), SDL_free);
    if (!bytes) return std::nullopt;
    // The size is passed along because the bytes may contain zeros.
    return std::string(static_cast<const char*>(bytes.get()), size);
}

}  // namespace platform
