#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/sdl/SdlFiles.h"

namespace platform {

// Opening the device and decoding take longer than a frame, so requests are carried out in order on a thread of their
// own, which starts with the first. Without a sound device they do nothing.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(const SdlFiles& files) : files(files) {}
    // Waits for the requests made so far.
    ~SdlAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void resumeMusic() override;
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;

private:
    class Mixer;
    using Request = std::function<void(Mixer&)>;

    void post(Request request);
    void serve();

    const SdlFiles& files;
    bool hasDriver = false;
    std::mutex mutex;
    std::condition_variable hasRequests;
    // An empty request is the last.
    std::deque<Request> requests;
    std::thread thread;
};

}  // namespace platform
