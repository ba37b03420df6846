#pragma once

#include <memory>

#include "engine/DrawList.h"
#include "engine/Platform.h"
#include "platform/sdl/Bitmap.h"

namespace platform {

class Renderer;

class SdlWindow : public engine::Window {
public:
    static constexpr engine::Size DEFAULT_SIZE{1136, 640};

    // An offscreen window needs no display.
    enum class Kind { OnScreen, Offscreen };

    explicit SdlWindow(Kind kind = Kind::OnScreen, engine::Size size = DEFAULT_SIZE);
    ~SdlWindow() override;

    bool isOpen() const override { return renderer != nullptr; }
    bool open(const std::string& title, const engine::GraphicsAttributes& attributes) override;
    void close();
    // The size that it opens at, whatever a window manager or the player makes of it.
    engine::Size frameSize() const override { return size; }
    void showMessageBox(const std::string& text, const std::string& title) override;

    // The rest needs an open window. This returns the number of draw calls.
    int draw(const engine::DrawList& list, engine::Size designSize);
    // What has been drawn and not yet presented.
    Bitmap readPixels() const;
    void present();

    // In the units of the mouse, which on a dense screen are larger than pixels.
    engine::Size sizeInPoints() const;
    engine::Size sizeInPixels() const;

private:
    bool startVideo();
    bool createWindow(const std::string& title);

    Kind kind;
    engine::Size size;
    bool hasVideo = false;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> target;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace platform
