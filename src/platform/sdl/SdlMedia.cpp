/*
 * Images and fonts are kept under the name of the file found, so two paths to one file share an
 * entry. A preload decodes on another thread, and the load that follows takes over its result,
 * waiting if it must. The maps never move their entries, so the pointers handed out stay valid as
 * others are added.
 */
#include "platform/sdl/SdlMedia.h"

#include <SDL_image.h>

#include <utility>

#include "engine/Log.h"

namespace platform {

SdlImage::SdlImage(std::size_t index, std::string file, Bitmap decoded)
    : Image{engine::Size(decoded.width(), decoded.height())},
      index(index),
      file(std::move(file)),
      pixels(std::move(decoded)) {}

Bitmap SdlImage::takePixels() const {
    Bitmap taken = pixels.isEmpty() ? Bitmap::load(file) : std::exchange(pixels, {});
    if (!taken.isEmpty()) return taken;
    engine::logError("Cannot load %s any more", file.c_str());
    // The caller still gets a bitmap with a pixel in it.
    return {1, 1};
}

void SdlMedia::preloadImage(const std::string& path) {
    const std::optional<std::string> file = files.locate(path);
    if (!file || images.contains(*file) || preloads.contains(*file)) return;
    // Left to the first load, setting the decoders up would be a race between threads.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    preloads[*file] = std::async(std::launch::async, Bitmap::load, *file);
}

const engine::Image* SdlMedia::loadImage(const std::string& path) {
    const std::optional<std::string> file = files.locate(path);
    if (!file) return nullptr;
    if (const auto known = images.find(*file); known != images.end()) return &known->second;
    // The preload leaves the map either way, so a failed one is decoded afresh by the next load.
    auto preload = preloads.extract(*file);
    Bitmap pixels = preload ? preload.mapped().get() : Bitmap::load(*file);
    if (pixels.isEmpty()) return nullptr;
    // The size is read before the entry goes in, so the first image gets index 0.
    return &images.try_emplace(*file, images.size(), *file, std::move(pixels)).first->second;
}

const engine::Font* SdlMedia::loadFont(const std::string& path) {
    const std::optional<std::string> file = files.locate(path);
    if (!file) return nullptr;
    std::unique_ptr<SdlFont>& font = fonts[*file];
    if (!font) font = SdlFont::open(*file);
    return font.get();
}

}  // namespace platform
