#include "platform/sdl/SdlMedia.h"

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
    return {1, 1};
}

const engine::Image* SdlMedia::loadImage(const std::string& path) {
    const std::optional<std::string> file = files.locate(path);
    if (!file) return nullptr;
    if (const auto known = images.find(*file); known != images.end()) return &known->second;
    Bitmap pixels = Bitmap::load(*file);
    if (pixels.isEmpty()) return nullptr;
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
