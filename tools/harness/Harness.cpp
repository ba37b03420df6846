/*
 * Runs an application on a Director whose window, sound and Java side are a Recorder, and moves
 * time by explicit steps. start() builds the director and resets the game's global state, both for
 * a new harness and after shutDown(). Files and decoded media are shared by the process, while the
 * store and the recorder belong to the harness. A real window comes into play only when render()
 * needs pixels.
 */
#include "harness/Harness.h"

#include <cstdlib>

#include "app/Common.h"
#include "app/GameApplication.h"
#include "platform/sdl/SdlMedia.h"

#ifdef __SANITIZE_ADDRESS__
// A shot loads the graphics driver. Once that was unloaded, everything its globals point to would count as a leak.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace qdr {
namespace {

constexpr int DRAG_FRAMES = 12;

// Shared by all the harnesses of a process, so that each image is decoded once however many tests use it.
struct SharedAssets {
    platform::SdlFiles files;
    platform::SdlMedia media{files};
};

SharedAssets& sharedAssets() {
    static SharedAssets assets;
    return assets;
}

// Undoes what an earlier run left in globals, including the state of the drand48 family, so that
// equal input gives an equal run.
void resetProcessWideState() {
    std::array<unsigned short, 3> unseeded{};
    seed48(unseeded.data());
    Common::isSoundOn = 1;
    Common::isBackgroundMusic = false;
    Common::safeRelease(Common::arrayOfWeapon);
    Common::ScoreOfProducedIronCollected = 0;
    Common::shouldUpdateIronCollectionCounter = false;
    Common::hasComeFromSplash = true;
    Common::isQuitPopupOpen = false;
    Common::isRewardPopupOpen = false;
    Common::isSceneQuitpopUpShow = false;
}

}  // namespace

Harness::Harness(Size frameSize, std::unique_ptr<Application> application, std::unique_ptr<SettingsStore> store)
    : application(application ? std::move(application) : std::make_unique<GameApplication>()),
      store(store ? std::move(store) : std::make_unique<SettingsStore>()),
      recorder(sharedAssets().files, frameSize) {
    // Drops the folders that an earlier harness added. It assigns in place, because the recorder
    // holds a reference to this object.
    sharedAssets().files = {};
    setLogSink([this](LogLevel level, const std::string& line) {
        // Lines may be logged on another thread than the one that calls takeErrors().
        const std::scoped_lock lock(errorMutex);
        if (level == LogLevel::Error) errors.push_back(line);
    });
    start();
}

Harness::~Harness() {
    // The director goes first, while the sink and the error list still exist for what its end may
    // log. The sink must then go, as it holds this.
    ownDirector.reset();
    setLogSink({});
}

void Harness::start() {
    SharedAssets& assets = sharedAssets();
    ownDirector.emplace(Platform{recorder, assets.files, assets.media, recorder, *store, recorder}, *application);
    resetProcessWideState();
}

void Harness::shutDown() {
    ownDirector.reset();
    // After the director, so that music started during its end is forgotten too. Recorded events
    // and Java results stay.
    recorder.stopMusic();
    start();
}

void Harness::addAssetFolder(const std::string& folder) {
    sharedAssets().files.addFolder(folder);
}

void Harness::setJavaResult(const std::string& method, JavaValue result) {
    recorder.javaResults[method] = std::move(result);
}

void Harness::tap(Vec2 point) {
    down(point);
    step();
    up(point);
}

void Harness::drag(Vec2 from, Vec2 to) {
    down(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // The share still to go falls from 11/12 to 0. From x = 0 to x = 120 the finger moves to
        // 10, 20 and so on, and ends on 120 exactly.
        move(to + (from - to) * (static_cast<float>(DRAG_FRAMES - frame) / DRAG_FRAMES));
        step();
    }
    up(to);
}

void Harness::step() {
    if (!hasEnded()) ownDirector->step();
}

void Harness::wait(double seconds) {
    // With an interval of 1/60 s, 0.1 s makes 6 steps, while 0.005 s is 0.3 of a frame and makes
    // none.
    for (long frames = std::lround(seconds / ownDirector->getFrameInterval()); frames > 0; --frames) step();
}

std::vector<SeenNode> Harness::see() const {
    Scene* scene = ownDirector->getRunningScene();
    return scene ? seeTree(*scene) : std::vector<SeenNode>{};
}

std::vector<Event> Harness::takeEvents() {
    // Lets the boxes that are still waiting reach the recorder, so that they are among the events
    // returned.
    ownDirector->showMessageBoxes();
    return std::exchange(recorder.events, {});
}

std::vector<std::string> Harness::takeErrors() {
    const std::scoped_lock lock(errorMutex);
    return std::exchange(errors, {});
}

platform::Bitmap Harness::render() {
    // Made on the first call, and again when the frame's size has changed since.
    if (!window || window->frameSize() != recorder.frame) {
        window.emplace(platform::SdlWindow::Kind::Offscreen, recorder.frame);
    }
    if (!window->isOpen() && !window->open("", application->graphicsAttributes())) return {};
    // Draws the scene as it stands, without a step, so taking a shot does not move time.
    DrawList list;
    ownDirector->draw(list);
    lastDrawCalls = window->draw(list, ownDirector->getVisibleSize());
    return window->readPixels();
}

bool Harness::shot(const std::string& pngFile) {
    const platform::Bitmap frame = render();
    return !frame.isEmpty() && frame.saveAsPng(pngFile);
}

}  // namespace qdr
