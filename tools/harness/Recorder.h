#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace qdr {

// Something that the game asked of the world outside it.
struct Event {
    enum class Kind { Java, Sound, Music, Box };

    Kind kind;
    // The method, the file without its folder, or the text of the box.
    std::string subject;
    // The method's arguments, or the title of the box.
    std::vector<engine::JavaValue> details;
};

// Stands in for the window, the sound device and the Java side, and notes down what they are asked.
class Recorder : public engine::Window, public engine::Audio, public engine::JavaSide {
public:
    Recorder(const engine::Files& files, engine::Size frame) : frame(frame), files(files) {}

    bool isOpen() const override { return opened; }
    bool open(const std::string&, const engine::GraphicsAttributes&) override { return opened = true; }
    engine::Size frameSize() const override { return frame; }
    void showMessageBox(const std::string& text, const std::string& title) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music.clear(); }
    void resumeMusic() override {}
    void preloadEffect(const std::string& path) override { checkSound(path); }
    void playEffect(const std::string& path) override;
    void unloadEffect(const std::string&) override {}

    engine::JavaValue callStatic(const engine::JavaMethod& method,
                                 std::span<const engine::JavaValue> arguments) override;

    engine::Size frame;
    std::vector<Event> events;
    std::string music;
    std::map<std::string, engine::JavaValue> javaResults{{"getElapsedTime", 1000000},
                                                         {"getUnomerBigSurveyStatus", "false"}};

private:
    void checkSound(const std::string& path) const;

    const engine::Files& files;
    bool opened = false;
};

}  // namespace qdr
