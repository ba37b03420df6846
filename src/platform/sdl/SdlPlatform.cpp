/*
 * Owns the services a game runs on and drives its main loop. Each round handles the waiting
 * events, takes the steps that are due, draws and presents one frame, and sleeps until the next
 * step. Steps are counted by the clock and not by frames, so a slow frame can be followed by
 * several steps.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds BACKGROUND_NAP{100};

void writeToLog(engine::LogLevel level, const std::string& line) {
    const SDL_LogPriority priority = level == engine::LogLevel::Error ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_DEBUG;
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
}

// Left to itself the allocator learns to keep blocks as large as a decoded picture, and the process never shrinks.
void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    // This is 1 MiB. Setting the threshold at all also stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

// The order matters: media and audio hold references to the files, so the files are made first and
// destroyed last. Audio goes first of all, and its thread ends before the files it reads from are
// gone.
struct SdlPlatform::Parts {
    SdlFiles files;
    SdlMedia media{files};
    SdlWindow window;
    SdlAudio audio{files};
};

SdlPlatform::SdlPlatform() : parts(std::make_unique<Parts>()) {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    engine::setLogSink(writeToLog);
    returnLargeBlocksWhenFreed();
}

SdlPlatform::~SdlPlatform() = default;

engine::Platform SdlPlatform::services(engine::SettingsStore& settings, engine::JavaSide& java) {
    return {parts->window, parts->files, parts->media, parts->audio, settings, java};
}

int SdlPlatform::run(engine::Director& director) {
    SdlWindow& window = parts->window;
    // Launching comes first, since the application opens the window while it launches.
    if (!director.launch() || !window.isOpen()) return EXIT_FAILURE;

    Input input(director, window);
    FramePacer pacer(director.getFrameInterval(), FramePacer::Clock::now());
    engine::DrawList frame;
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
        // Events are still handled about ten times a second, so the game can be woken or ended
        // while nothing is stepped or drawn.
        if (!director.isAnimating()) {
            std::this_thread::sleep_for(BACKGROUND_NAP);
            continue;
        }
        for (int steps = pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) director.step();
        director.draw(frame);
        window.draw(frame, director.getVisibleSize());
        window.present();
        std::this_thread::sleep_until(pacer.nextStepTime());
    }
    // Inside a Java VM the process outlives the game.
    parts->audio.stopMusic();
    // The parts live as long as this object, so the window would otherwise stay open after the
    // game.
    window.close();
    return EXIT_SUCCESS;
}

}  // namespace platform
