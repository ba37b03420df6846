#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 64;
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
    explicit Mixer(const SdlFiles& files) : files(files) { Mix_AllocateChannels(CHANNELS); }

    void playMusic(const std::string& path, bool loop) {
        music.reset(Mix_LoadMUS(locate(path).c_str()));
        if (!music) return reportUnplayable(path);
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void preloadEffect(const std::string& path) {
        std::error_code error;
        if (std::filesystem::file_size(locate(path), error) <= MAX_PRELOAD_BYTES || error) effect(path);
    }

    // When every channel is busy, the sound that has played longest makes way.
    void playEffect(const std::string& path) {
        Mix_Chunk* chunk = effect(path);
        if (chunk && Mix_PlayChannel(-1, chunk, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(-1), chunk, 0);
    }

    void unloadEffect(const std::string& path) { effects.erase(path); }

private:
    std::string locate(const std::string& path) const { return files.locate(path).value_or(""); }

    Mix_Chunk* effect(const std::string& path) {
        const auto [entry, isNew] = effects.try_emplace(path);
        if (isNew) entry->second.reset(Mix_LoadWAV(locate(path).c_str()));
        if (isNew && !entry->second) reportUnplayable(path);
        return entry->second.get();
    }

    const SdlFiles& files;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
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
