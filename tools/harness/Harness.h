#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "harness/Recorder.h"
#include "harness/SeenNode.h"
#include "platform/sdl/SdlWindow.h"

namespace qdr {

// The real game on the real assets, without a window or a sound device, with a store in memory and with time that
// moves only when told to. The same input always gives the same run. There is one at a time.
class Harness {
public:
    // Runs the game, unless it is given another application, and keeps its settings in memory, unless it is given a
    // store that keeps them elsewhere.
    explicit Harness(engine::Size frameSize = platform::SdlWindow::DEFAULT_SIZE,
                     std::unique_ptr<engine::Application> application = nullptr,
                     std::unique_ptr<engine::SettingsStore> store = nullptr);
    ~Harness();

    // Before the launch.
    void setFrameSize(engine::Size size) { recorder.frame = size; }
    // Its files go before the shipped ones of the same path.
    void addAssetFolder(const std::string& folder);
    void setJavaResult(const std::string& method, engine::JavaValue result);
    engine::SettingsStore& settings() { return *store; }

    bool launch() { return ownDirector->launch(); }
    // Ends the game as the end of its process would. The store stays, for another launch.
    void shutDown();
    void back() { ownDirector->handleKeyRelease(engine::BACK_KEY); }
    void background() { ownDirector->enterBackground(); }
    void foreground() { ownDirector->enterForeground(); }

    void down(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::Began, {id, point}); }
    void move(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::Moved, {id, point}); }
    void up(engine::Vec2 point, int id = 0) { touch(engine::TouchPhase::Ended, {id, point}); }
    // The finger is down for one frame.
    void tap(engine::Vec2 point);
    // Takes a fifth of a second, and lets go in full swing.
    void drag(engine::Vec2 from, engine::Vec2 to);

    // Time stands still in the background, and once the game has ended itself.
    void step();
    // To the nearest frame.
    void wait(double seconds);
    bool hasEnded() const { return ownDirector->hasEnded(); }

    std::vector<SeenNode> see() const;
    // Both return what has come up since they were last called.
    std::vector<Event> takeEvents();
    std::vector<std::string> takeErrors();
    // Empty when there is none.
    const std::string& playingMusic() const { return recorder.music; }

    // The frame, from the real renderer and of the frame's size. Empty when no renderer is to be had.
    platform::Bitmap render();
    bool shot(const std::string& pngFile);
    // Of the frame last rendered.
    int drawCalls() const { return lastDrawCalls; }

private:
    void start();
    void touch(engine::TouchPhase phase, engine::Touch finger) { ownDirector->handleTouches(phase, {&finger, 1}); }

    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::SettingsStore> store;
    Recorder recorder;
    std::optional<engine::Director> ownDirector;
    std::optional<platform::SdlWindow> window;
    int lastDrawCalls = 0;

    std::mutex errorMutex;
    std::vector<std::string> errors;
};

}  // namespace qdr
