/*
 * Measures what needs a fresh process: the launch, scene changes with nothing loaded, the load of
 * a minimised game, and the memory of a whole campaign. The work is wrapped in `Child` objects,
 * and the benchmarks run these and read the seconds, the figure or the peak memory that comes
 * back. Launch and memory are set against a bare window run the same way. The children are
 * globals, so a copy of the program builds them too and can find its work by name.
 */
#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "bench/Bench.h"
#include "platform/desktop/StandInJavaSide.h"
#include "platform/host/Host.h"
#include "platform/sdl/SdlAudio.h"
#include "screens/AchievementsLayer.h"
#include "screens/EngageHeroLayer.h"
#include "screens/HomeLayer.h"
#include "screens/LevelLayer.h"
#include "screens/LoadingLayer.h"
#include "screens/SpecialPowerShopLayer.h"
#include "support/BattleTest.h"
#include "support/Player.h"

namespace qdr::bench {
namespace {

using namespace std::chrono_literals;

double runRealGame() {
    platform::StandInJavaSide java;
    return platform::Host(java).run();
}

const Child BARE_WINDOW(platform::assetRoot().parent_path() / "qdr-bare-window");

const Child FIRST_FRAME("first-frame", [] {
    // Set before the game runs, because the game does not return by itself: the first presented
    // frame ends the process. The figure is 0 because the parent uses the elapsed seconds instead.
    onFramePresented = [] {
        finishDrawing();
        finishWith(0);
    };
    return runRealGame();
});

void launchToFirstFrame(benchmark::State& state) {
    double gameSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto launch : state) {
        const double seconds = FIRST_FRAME.run().seconds;
        state.SetIterationTime(seconds);
        gameSeconds += seconds;
        // Alternating the two programs spreads the machine's changing load over both.
        bareSeconds += BARE_WINDOW.run().seconds;
    }
    state.counters["times_bare_window"] = gameSeconds / bareSeconds;
}
BENCHMARK(launchToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// From the request to the end of the new scene's first frame, with none of its own pictures loaded yet.
template <class From, class To>
double timeSceneChange() {
    Game<BattleTest> game;
    // The loading and battle scenes need a chosen level.
    game.settings().setInteger(key::SELECTED_LEVEL, LAST_LEVEL);
    game.launch();
    game.render();
    director().replaceScene(From::createScene());
    game.wait(2);
    game.render();
    // As long as the quickest player looks at a screen.
    std::this_thread::sleep_for(500ms);
    return secondsTaken([&] {
        // Creating the scene is timed as well, since a player waits for that too.
        director().replaceScene(To::createScene());
        game.step();
        game.render();
    });
}

void sceneChange(benchmark::State& state, const Child& change) {
    // Takes the time measured inside the child, so starting the process and showing the first
    // scene do not count.
    for ([[maybe_unused]] auto run : state) state.SetIterationTime(change.run().figure);
}

template <class From, class To>
benchmark::internal::Benchmark* addSceneChange(const std::string& name) {
    return benchmark::RegisterBenchmark(("sceneChange/" + name).c_str(), sceneChange,
                                        Child(name, timeSceneChange<From, To>))
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

// Filling this array is what registers the benchmarks, before `main` runs. Each name also tells
// the copy which change to play, so names must differ.
const std::array SCENE_CHANGES{
    addSceneChange<_HomeLayer, _LevelLayer>("map"),
    addSceneChange<_LevelLayer, _HomeLayer>("home"),
    addSceneChange<_LevelLayer, _EngageHeroLayer>("heroes"),
    addSceneChange<_LevelLayer, _SpecialPowerShopLayer>("shop"),
    addSceneChange<_LevelLayer, _AchievementsLayer>("achievements"),
    addSceneChange<_LevelLayer, LoadingLayer>("loading"),
    addSceneChange<LoadingLayer, _GamePlayLayer>("battle"),
};

// The music plays on in the background, so the battle is left to start it first.
const Child MINIMISED("minimised", [] {
    // A thread of its own, because the game occupies the main one until the process ends.
    std::thread([] {
        std::this_thread::sleep_for(8s);
        SDL_Event event{.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_MINIMIZED, 0, 0, 0, 0, 0}};
        // SDL accepts events from other threads, so the game's loop receives this as if the window
        // had been minimised.
        SDL_PushEvent(&event);
        // Leaves the game a second to settle, so that the work of going quiet is not measured.
        std::this_thread::sleep_for(1s);
        const std::clock_t start = std::clock();
        const double seconds = secondsTaken([] { std::this_thread::sleep_for(10s); });
        // Processor time of all threads over the real length of the sleep, which may exceed ten
        // seconds: 0.2 seconds of work in 10 give 0.02, shown as 2 percent. It also ends the
        // process, as nothing else would.
        finishWith(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds);
    }).detach();
    return runRealGame();
});

void minimised(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) state.counters["percent_of_a_core"] = 100 * MINIMISED.run().figure;
}
BENCHMARK(minimised)->Iterations(1)->Unit(benchmark::kSecond);

// Draws a frame for each second of play, which is enough to bring every picture in.
const Child CAMPAIGN("campaign", [] {
    // For its settings of the allocator.
    const platform::SdlPlatform unused;
    // Declared before the speakers, which use it and so must be destroyed first.
    platform::SdlFiles files;
    platform::SdlAudio speakers(files);
    speakers.playMusic("audio/gameplay.mp3", true);
    Harness game;
    game.launch();
    Player player(game);
    player.onFrame = [&, frame = 0]() mutable {
        // At 60 frames a second, this passes once for each second of play. The sounds gathered
        // since then are played together.
        if (++frame % 60 != 0) return;
        game.render();
        for (const Event& event : game.takeEvents()) {
            if (event.kind == Event::Kind::Sound) speakers.playEffect("audio/" + event.subject);
        }
    };
    player.playUntil([] { return settings().getInteger(key::LEVELS_CLEARED) == LAST_LEVEL; }, 10000);
    // What counts is the peak memory that the report carries, not this figure.
    return 0.0;
});

void campaignMemory(benchmark::State& state) {
    // The campaign is played offscreen, so its baseline must be too. This is why it comes last.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for ([[maybe_unused]] auto run : state) {
        state.counters["megabytes_above_bare_window"] = CAMPAIGN.run().peakMegabytes - BARE_WINDOW.run().peakMegabytes;
    }
}
BENCHMARK(campaignMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qdr::bench
