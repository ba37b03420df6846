#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <string_view>

#include "engine/Log.h"
#include "platform/sdl/Renderer.h"

namespace platform {
namespace {

constexpr int MIN_WIDTH = 284;
constexpr int MIN_HEIGHT = 160;

bool isDriverInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Without a display SDL falls back by itself to a driver that shows nothing.
bool isInvisibleUnasked() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return isDriverInvisible() && (!asked || *asked == '\0');
}

// SDL's software renderer reads out of bounds, and crashes, when it draws a large picture over most of the window.
bool drawsInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void request(const engine::GraphicsAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

SdlWindow::SdlWindow(Kind kind, engine::Size size) : kind(kind), size(size) {}

SdlWindow::~SdlWindow() {
    close();
}

void SdlWindow::close() {
    renderer.reset();
    target.reset();
    window.reset();
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    hasVideo = false;
}

bool SdlWindow::open(const std::string& title, const engine::GraphicsAttributes& attributes) {
    if (!startVideo()) return false;
    request(attributes);
    if (!createWindow(title)) {
        engine::logError("Cannot open a window: %s", SDL_GetError());
        return false;
    }
    renderer = std::make_unique<Renderer>(*target);
    return true;
}

bool SdlWindow::startVideo() {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads such a window's events, so an interrupt that became one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    hasVideo = hasVideo || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (hasVideo && !isInvisibleUnasked()) return true;
    engine::logError("Cannot open a window: %s", hasVideo ? "there is no display" : SDL_GetError());
    return false;
}

bool SdlWindow::createWindow(const std::string& title) {
    const bool isOnScreen = kind == Kind::OnScreen;
    const Uint32 flags = isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // Asking for OpenGL at once saves SDL from making the window twice. Without it SDL draws in software.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height), flags | graphics));
        if (window) break;
    }
    if (!window) return false;
    if (isOnScreen) SDL_SetWindowMinimumSize(window.get(), MIN_WIDTH, MIN_HEIGHT);
    // There is nothing to type, and an input method would only get between the player and Esc.
    SDL_StopTextInput();
    target.reset(SDL_CreateRenderer(window.get(), -1, isOnScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (target && drawsInSoftware(*target)) {
        target.reset();
        SDL_SetError("SDL can only draw in software here, and its software renderer cannot draw the game");
    }
    return target != nullptr;
}

void SdlWindow::showMessageBox(const std::string& text, const std::string& title) {
    // For a game that nobody sees, SDL would go looking for some other screen to put the box on.
    if (isDriverInvisible() ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window.get()) != 0) {
        engine::logError("%s: %s", title.c_str(), text.c_str());
    }
}

int SdlWindow::draw(const engine::DrawList& list, engine::Size designSize) {
    return renderer->draw(list, designSize, sizeInPixels());
}

Bitmap SdlWindow::readPixels() const {
    const auto [width, height] = sizeInPixels();
    Bitmap frame(static_cast<int>(width), static_cast<int>(height));
    SDL_RenderReadPixels(target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, &frame.at(0, 0), frame.pitch());
    return frame;
}

void SdlWindow::present() {
    SDL_RenderPresent(target.get());
}

engine::Size SdlWindow::sizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return engine::Size(width, height);
}

engine::Size SdlWindow::sizeInPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target.get(), &width, &height);
    return engine::Size(width, height);
}

}  // namespace platform
