#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/Geometry.h"
#include "engine/SettingsStore.h"

// Everything that the engine needs of the machine it runs on. Paths are relative to the root of the assets.
namespace engine {

// Bits for each channel of the drawing surface.
struct GraphicsAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class Window {
public:
    virtual ~Window() = default;

    virtual bool isOpen() const = 0;
    // Logs the reason when it fails.
    virtual bool open(const std::string& title, const GraphicsAttributes& attributes) = 0;
    virtual Size frameSize() const = 0;
    // Returns when the player has dismissed the box.
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
};

class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
};

// A loaded picture. The platform derives from it to remember where the pixels are.
struct Image {
    Size size;
};

class Font {
public:
    virtual ~Font() = default;

    // How far the pen moves from `character` to `next` (0 at the end of a line), kerning included, in ems.
    virtual float advance(char32_t character, char32_t next) const = 0;
};

// What it returns lives as long as it does, and is null for a missing or damaged file.
class Media {
public:
    virtual ~Media() = default;

    // A hint that the image will be loaded soon, so that the work can be done meanwhile.
    virtual void preloadImage(const std::string& path) = 0;
    virtual const Image* loadImage(const std::string& path) = 0;
    virtual const Font* loadFont(const std::string& path) = 0;
};

// A missing sound is logged and skipped.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    // Also stops the effect wherever it is playing.
    virtual void unloadEffect(const std::string& path) = 0;
};

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

// Nothing stands for the result of a method that is void, is missing, or threw.
using JavaValue = std::variant<std::monostate, int, std::string>;

class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual JavaValue callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
};

struct Platform {
    Window& window;
    Files& files;
    Media& media;
    Audio& audio;
    SettingsStore& settings;
    JavaSide& java;
};

}  // namespace engine
