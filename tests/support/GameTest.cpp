/*
 * Lets a test play the whole game by what is on the screen: look for a name, tap it, let frames
 * pass, then take the recorded events. Lookups go through `see`, and waiting steps the game frame
 * by frame, so time is the game's own. Events are sorted into lists by kind, so taking one kind
 * leaves the others for later. The destructor shuts the game down and turns leftover errors and
 * nodes into failures.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/CustomMenuItemImage.h"
#include "app/Settings.h"
#include "support/Sight.h"

// The leak check can crash on the thread-local storage of a graphics driver that was loaded at run time.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    // AddressSanitizer finds this hook by its name at startup, and `ASAN_OPTIONS` in the
    // environment can still override it.
    return "intercept_tls_get_addr=0";
}

namespace engine {

// GoogleTest finds these printers through the namespace of the argument, so they must stay in
// `engine`.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The unary plus widens a channel to an integer, as a byte would be printed as a character.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

namespace qdr {
namespace {

namespace fs = std::filesystem;

// A detail that is neither a number nor a string leaves an empty part after its bar.
std::string joined(const Event& event) {
    std::string line = event.subject;
    for (const engine::JavaValue& detail : event.details) {
        line += '|';
        if (const int* number = std::get_if<int>(&detail)) line += std::to_string(*number);
        if (const auto* text = std::get_if<std::string>(&detail)) line += *text;
    }
    return line;
}

}  // namespace

// `savesWithTheGold` casts the settings back to `CommitLog`, so it must be the store given here.
GameTest::GameTest(std::unique_ptr<engine::Application> application)
    : Harness(DESIGN_SIZES[0], std::move(application), std::make_unique<CommitLog>()) {}

// Here rather than in TearDown, so that the members of a derived fixture have let go of their nodes.
GameTest::~GameTest() {
    // Shutting down comes first, so that errors logged on the way out are reported too and the
    // nodes of the game are gone before they are counted.
    shutDown();
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "Logged: " << error;
    EXPECT_EQ(engine::Node::liveCount() - nodesBefore, 0) << "Nodes outlive the game";
    if (!folder.empty()) fs::remove_all(folder);
}

const fs::path& GameTest::temporaryFolder() {
    if (!folder.empty()) return folder;
    std::string pattern = fs::temp_directory_path() / "qdr-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path. On failure
    // `folder` stays empty and the destructor has nothing to remove.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    addAssetFolder(pattern);
    return folder = pattern;
}

void GameTest::writeAsset(const std::string& path, const std::string& contents) {
    const fs::path file = temporaryFolder() / path;
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on return.
    std::ofstream(file, std::ios::binary) << contents;
}

std::vector<SeenNode> GameTest::findAll(std::string_view name) const {
    std::vector<SeenNode> nodes = see();
    std::erase_if(nodes, [=](const SeenNode& seen) { return seen.name != name; });
    return nodes;
}

SeenNode GameTest::find(std::string_view name) const {
    const std::vector<SeenNode> nodes = findAll(name);
    if (nodes.empty()) throw std::runtime_error("Cannot see " + std::string(name) + ". " + Sight(*this).describe());
    return nodes.back();
}

Strings GameTest::texts() const {
    Strings all;
    for (const SeenNode& seen : see()) {
        if (seen.kind == SeenNode::Kind::Text) all.push_back(seen.name);
    }
    return all;
}

// A button acts when its scale animation ends, and the extra frame makes sure that this has
// happened.
void GameTest::click(engine::Vec2 point) {
    tap(point);
    wait(CustomMenuItemImage::SCALE_ANIM_DURATION);
    step();
}

// Asks before the first frame, so a condition that already holds returns 0 and leaves the game
// where it was. It also asks once more after the last frame before giving up.
double GameTest::waitUntil(const std::function<bool()>& isDone, double timeout) {
    double waited = 0;
    for (; !isDone(); waited += engine::director().getFrameInterval()) {
        if (waited >= timeout) throw std::runtime_error("Waited in vain. " + Sight(*this).describe());
        step();
    }
    return waited;
}

double GameTest::waitFor(std::string_view name, double timeout) {
    return waitUntil([&] { return sees(name); }, timeout);
}

Strings GameTest::takeAnalytics() {
    sortEvents();
    return std::exchange(untakenAnalytics, {});
}

// One single commit must hold the gold and all the keys. Gold in one commit and the key in the
// next gives false.
bool GameTest::savesWithTheGold(const std::function<void()>& act, const Strings& keys) {
    auto& log = static_cast<CommitLog&>(settings());
    log.listen();
    act();
    return std::ranges::any_of(log.take(), [&](const CommitLog::Keys& saved) {
        return saved.contains(key::GOLD) &&
               std::ranges::all_of(keys, [&](const auto& each) { return saved.contains(each); });
    });
}

Strings GameTest::take(Event::Kind kind) {
    sortEvents();
    return std::exchange(untaken[kind], {});
}

void GameTest::sortEvents() {
    for (const Event& event : takeEvents()) {
        if (event.kind == Event::Kind::Java && event.subject == "logFlurryEvent") {
            // Cuts off the method name and its bar, so
            // "logFlurryEvent|HERO_ANALYTICS|HERO_ENGAGE|KELLY" becomes
            // "HERO_ANALYTICS|HERO_ENGAGE|KELLY". The event needs at least one detail, or `substr`
            // throws.
            untakenAnalytics.push_back(joined(event).substr(event.subject.size() + 1));
        } else {
            untaken[event.kind].push_back(joined(event));
        }
    }
}

}  // namespace qdr
