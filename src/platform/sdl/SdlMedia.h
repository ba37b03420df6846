#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/Bitmap.h"
#include "platform/sdl/SdlFiles.h"
#include "platform/sdl/SdlFont.h"

namespace platform {

class SdlImage : public engine::Image {
public:
    SdlImage(std::size_t index, std::string file, Bitmap decoded);

    // Hands the pixels over and keeps no copy. Whoever asks again has them decoded again.
    Bitmap takePixels() const;

    // Counts the images from 0, for tables about them.
    const std::size_t index;

private:
    std::string file;
    mutable Bitmap pixels;
};

// Needs no window: textures are made when something is first drawn.
class SdlMedia : public engine::Media {
public:
    explicit SdlMedia(const SdlFiles& files) : files(files) {}

    void preloadImage(const std::string& path) override;
    const engine::Image* loadImage(const std::string& path) override;
    const engine::Font* loadFont(const std::string& path) override;

private:
    const SdlFiles& files;
    std::map<std::string, std::future<Bitmap>> preloads;
    std::map<std::string, SdlImage> images;
    std::map<std::string, std::unique_ptr<SdlFont>> fonts;
};

}  // namespace platform
