#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>

#include "harness/Harness.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine

namespace qdr {

using Strings = std::vector<std::string>;

// A frame of each of these sizes gets the design size of the same numbers.
inline constexpr std::array<engine::Size, 3> DESIGN_SIZES{{{1136, 640}, {960, 640}, {1024, 768}}};

// Keeps the settings in memory, as the harness does, and can tell which keys each commit saved together.
class CommitLog : public engine::SettingsStore {
public:
    using Keys = std::set<std::string, std::less<>>;

    void listen() { isListening = true; }
    // The commits since `listen`, which stops.
    std::vector<Keys> take() {
        isListening = false;
        pending.clear();
        return std::exchange(commits, {});
    }

private:
    void write(std::string_view key, const Value& /*value*/) override {
        if (isListening) pending.emplace(key);
    }
    void commit() override {
        if (isListening) commits.push_back(std::exchange(pending, {}));
    }

    bool isListening = false;
    Keys pending;
    std::vector<Keys> commits;
};

// A test that plays the game. It fails on any logged error that it has not taken, and on any node that outlives it.
// A name is that of an image ("play_btn_home.png"), the whole text of a label, or a skeleton's base name.
class GameTest : public testing::Test, public Harness {
public:
    explicit GameTest(std::unique_ptr<engine::Application> application = nullptr);
    ~GameTest() override;

    // Puts a file in front of the shipped assets, as in `writeAsset("theme_1/level_1.txt", text)`.
    void writeAsset(const std::string& path, const std::string& contents);
    // Removed when the test ends.
    const std::filesystem::path& temporaryFolder();

    // In drawing order.
    std::vector<SeenNode> findAll(std::string_view name) const;
    // The topmost. Throws, which ends the test, when there is none.
    SeenNode find(std::string_view name) const;
    int count(std::string_view name) const { return static_cast<int>(findAll(name).size()); }
    bool sees(std::string_view name) const { return count(name) > 0; }
    // Of all the labels, in drawing order.
    Strings texts() const;
    // The topmost node of a class, visible or not. Null when there is none.
    template <class T>
    T* findNode() const {
        T* found = nullptr;
        engine::director().getRunningScene()->walk([&](engine::Node& node) {
            if (T* match = dynamic_cast<T*>(&node)) found = match;
        });
        return found;
    }

    // Each taps, and waits for as long as a button takes to act on it.
    void click(engine::Vec2 point);
    void tapImage(std::string_view file) { click(find(file).box.center()); }
    void tapText(std::string_view text) { click(find(text).box.center()); }

    // Asks every frame, and returns the seconds that it took. Throws, which ends the test, when the time is up.
    double waitUntil(const std::function<bool()>& isDone, double timeout = 120);
    double waitFor(std::string_view name, double timeout = 120);

    // Each returns the events of its kind since it was last called. The parts of an event are joined by "|".
    Strings takeSounds() { return take(Event::Kind::Sound); }
    Strings takeMusic() { return take(Event::Kind::Music); }
    // "text|title"
    Strings takeBoxes() { return take(Event::Kind::Box); }
    // "method|argument|argument", without the analytics events.
    Strings takeJavaCalls() { return take(Event::Kind::Java); }
    // "group|name|value"
    Strings takeAnalytics();
    // Whether what `act` does saves these keys in the same commit as the gold balance.
    bool savesWithTheGold(const std::function<void()>& act, const Strings& keys);

private:
    void sortEvents();
    Strings take(Event::Kind kind);

    int nodesBefore = engine::Node::liveCount();
    std::filesystem::path folder;
    std::map<Event::Kind, Strings> untaken;
    Strings untakenAnalytics;
};

}  // namespace qdr
