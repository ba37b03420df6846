/*
 * Notes the game's requests as events in the order they come, and answers Java calls from prepared
 * results.
 */
#include "harness/Recorder.h"

#include "engine/Log.h"
#include "harness/SeenNode.h"

namespace qdr {

void Recorder::showMessageBox(const std::string& text, const std::string& title) {
    events.push_back({Event::Kind::Box, text, {title}});
}

void Recorder::playMusic(const std::string& path, bool /*loop*/) {
    // A missing sound is logged as an error, but the request is recorded all the same.
    checkSound(path);
    music = withoutFolder(path);
    events.push_back({Event::Kind::Music, music, {}});
}

void Recorder::playEffect(const std::string& path) {
    checkSound(path);
    events.push_back({Event::Kind::Sound, withoutFolder(path), {}});
}

engine::JavaValue Recorder::callStatic(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) {
    events.push_back({Event::Kind::Java, method.name, {arguments.begin(), arguments.end()}});
    // A method without a prepared result gets a default value, which the lookup also adds to the
    // map.
    return javaResults[method.name];
}

void Recorder::checkSound(const std::string& path) const {
    if (!files.exists(path)) engine::logError("Cannot play %s: the sound is missing", path.c_str());
}

}  // namespace qdr
