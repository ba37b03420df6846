#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <map>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
// The mixer simply adds sounds up, and a battle can start twenty copies of one effect in a frame. Copies that start in
// the same buffer would only be one louder copy, so they must be further apart than a buffer is long.
constexpr std::chrono::milliseconds MIN_GAP{30};
constexpr int MAX_COPIES = 3;
// A larger file is a tune. Decoded it would take megabytes, so that waits until it is really played as an effect.
constexpr std::uintmax_t MAX_PRELOAD_BYTES = 128 * 1024UL;

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

void reportUnplayable(const std::string& path) {
    engine::logError("Cannot play %s: the sound is missing or damaged", path.c_str());
}

}  // namespace

class SdlAudio::Mixer {
public:
    explicit Mixer(const SdlFiles& files) : files(files) {}

    void playMusic(const std::string& path, bool loop) {
        music.reset(Mix_LoadMUS(locate(path).c_str()));
        if (!music) return reportUnplayable(path);
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void preloadEffect(const std::string& path) {
        std::error_code error;
        if (std::filesystem::file_size(locate(path), error) <= MAX_PRELOAD_BYTES || error) effect(path);
    }

    void playEffect(const std::string& path) {
        Effect& sound = effect(path);
        const Clock::time_point now = Clock::now();
        if (!sound.chunk || now < sound.nextStart) return;
        sound.nextStart = now + MIN_GAP;
        Mix_PlayChannel(sound.firstChannel + sound.nextCopy, sound.chunk.get(), 0);
        sound.nextCopy = (sound.nextCopy + 1) % MAX_COPIES;
    }

    void unloadEffect(const std::string& path) {
        const auto found = effects.find(path);
        if (found != effects.end()) found->second = {.firstChannel = found->second.firstChannel};
    }

private:
    // It has channels of its own and takes them in turn, so its oldest copy makes way for a new one.
    struct Effect {
        int firstChannel = 0;
        int nextCopy = 0;
        Clock::time_point nextStart{};
        bool isLoaded = false;
        // Null when the file could not be read.
        std::unique_ptr<Mix_Chunk, Free> chunk{};
    };

    std::string locate(const std::string& path) const { return files.locate(path).value_or(""); }

    Effect& effect(const std::string& path) {
        const auto [entry, isNew] = effects.try_emplace(path);
        Effect& sound = entry->second;
        if (isNew) {
            sound.firstChannel = Mix_AllocateChannels(static_cast<int>(effects.size()) * MAX_COPIES) - MAX_COPIES;
        }
        if (std::exchange(sound.isLoaded, true)) return sound;
        sound.chunk.reset(Mix_LoadWAV(locate(path).c_str()));
        if (!sound.chunk) reportUnplayable(path);
        return sound;
    }

    const SdlFiles& files;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, Effect> effects;
};

SdlAudio::~SdlAudio() {
    if (!thread.joinable()) return;
    post({});
    thread.join();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    post([=](Mixer& mixer) { mixer.playMusic(path, loop); });
}

void SdlAudio::stopMusic() {
    post([](Mixer&) { Mix_HaltMusic(); });
}

void SdlAudio::resumeMusic() {
    post([](Mixer&) { Mix_ResumeMusic(); });
}

void SdlAudio::preloadEffect(const std::string& path) {
    post([=](Mixer& mixer) { mixer.preloadEffect(path); });
}

void SdlAudio::playEffect(const std::string& path) {
    post([=](Mixer& mixer) { mixer.playEffect(path); });
}

void SdlAudio::unloadEffect(const std::string& path) {
    post([=](Mixer& mixer) { mixer.unloadEffect(path); });
}

void SdlAudio::post(Request request) {
    if (!thread.joinable()) {
        // SDL's subsystems must all be started from one thread.
        hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        thread = std::thread(&SdlAudio::serve, this);
    }
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    hasRequests.notify_one();
}

void SdlAudio::serve() {
    const bool hasDevice = hasDriver && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0;
    std::optional<Mixer> mixer;
    if (hasDevice) mixer.emplace(files);
    while (true) {
        std::unique_lock lock(mutex);
        hasRequests.wait(lock, [this] { return !requests.empty(); });
        const Request request = std::move(requests.front());
        requests.pop_front();
        lock.unlock();
        if (!request) break;
        if (mixer) request(*mixer);
    }
    mixer.reset();
    if (hasDevice) Mix_CloseAudio();
    Mix_Quit();
    SDL_TLSCleanup();
}

}  // namespace platform
