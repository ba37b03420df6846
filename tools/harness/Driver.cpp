/*
 * Turns lines of text into calls on a Harness and gives one JSON object back for each. drive()
 * passes a line to Driver::obey(), which splits off the first word and dispatches on it; the
 * command's method then takes its own arguments from the same stream. What a command has to tell
 * is added to a shared answer, and an exception anywhere on the way turns into an error answer.
 * The launch must come before the commands that go through running().
 */
#include "harness/Driver.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Common.h"

namespace qdr {
namespace {

using Json = nlohmann::ordered_json;

// Takes the next word or number and leaves the rest of the line for later calls. A missing or
// malformed one throws, which obey() turns into the answer.
template <class Value>
Value take(std::istream& line, const std::string& what) {
    Value value{};
    if (!(line >> value)) throw std::invalid_argument("expected " + what);
    return value;
}

// Takes all that is left, so that paths and JSON may hold spaces. Trailing blanks go, as does the
// carriage return of a line that ended in CR LF. Nothing but blanks counts as missing.
std::string takeRest(std::istream& line, const std::string& what) {
    std::string rest;
    if (!std::getline(line >> std::ws, rest)) throw std::invalid_argument("expected " + what);
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

Vec2 takePoint(std::istream& line) {
    // Braces evaluate from left to right, so X is read before Y. Function arguments in parentheses
    // would have no such order.
    return {take<float>(line, "X and Y"), take<float>(line, "X and Y")};
}

// True for a whole number that fits an int. 5.0 is stored as a floating-point number and fails, as
// does 3000000000, which is out of range.
bool isInt(const Json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

SettingsStore::Value toSetting(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the test for any number, which integers pass too. So 5 is stored as an int,
    // but 5.0 and 3000000000 as doubles.
    if (isInt(value)) return value.get<int>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    throw std::invalid_argument("expected a boolean, a number or a string");
}

// Whatever else Java returns reaches the game as its text.
JavaValue toJavaValue(const Json& value) {
    // Null gives an empty value, 7 an int and "a" its bare text. The others are dumped, so true
    // becomes the text "true" and 2.5 the text "2.5".
    if (value.is_null()) return {};
    if (isInt(value)) return value.get<int>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A value that is neither a number nor a text comes out as null.
Json toJson(const JavaValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

Json toJson(const Event& event) {
    // Indexed by Event::Kind, so both must keep the same order.
    constexpr std::array KINDS{"java", "sound", "music", "box"};
    // A flat array of the kind, the subject and then the details, as in ["box", text, title].
    Json entry = Json::array({KINDS[static_cast<int>(event.kind)], event.subject});
    for (const JavaValue& detail : event.details) entry.push_back(toJson(detail));
    return entry;
}

Json toJson(const SeenNode& seen) {
    // In the order of SeenNode::Kind, which indexes it.
    constexpr std::array KINDS{"image", "text", "skeleton"};
    // To three decimals, worked out in double: 0.1f would otherwise print its float error, and
    // 1.23456 becomes 1.235.
    const auto rounded = [](float coordinate) { return std::round(coordinate * 1000.) / 1000; };
    // The kind is itself the key of the name, as in {"text": "Play"}. The ordered JSON type keeps
    // it in front of the fields added below.
    Json entry{{KINDS[static_cast<int>(seen.kind)], seen.name}};
    if (seen.kind == SeenNode::Kind::Skeleton) entry["animation"] = seen.animation;
    entry["at"] = {rounded(seen.at.x), rounded(seen.at.y)};
    entry["box"] = {rounded(seen.box.x), rounded(seen.box.y), rounded(seen.box.width), rounded(seen.box.height)};
    entry["opacity"] = seen.opacity;
    return entry;
}

template <class Item>
Json toJson(const std::vector<Item>& items) {
    Json list = Json::array();
    for (const Item& item : items) list.push_back(toJson(item));
    return list;
}

// Holds what lasts between commands, which is whether a launch was tried, and what belongs to the
// current one: its line and its answer. It does not own the harness, which must outlive it.
class Driver {
public:
    explicit Driver(Harness& game) : game(game) {}

    Json obey(const std::string& text) {
        // A new stream drops the unread words and the failed state that the last command may have
        // left.
        line = std::istringstream(text);
        answer = {{"ok", true}};
        try {
            dispatch(take<std::string>(line, "a command"));
        } catch (const std::exception& error) {
            // Replaces the answer whole, so fields told before the failure are not sent. What the
            // command has already done to the game stays done. An empty line ends here too, with
            // "expected a command".
            return {{"ok", false}, {"error", error.what()}};
        }
        return answer;
    }

private:
    // The commands that skip running() also work before the launch: assets, set, get, java, reward
    // and events, besides launch itself.
    void dispatch(const std::string& command) {
        if (command == "assets") return addAssets();
        if (command == "set") return set();
        if (command == "get") return get();
        if (command == "java") return setJavaResult();
        if (command == "launch") return launch();
        if (command == "back") return running().back();
        if (command == "background") return running().background();
        if (command == "foreground") return running().foreground();
        if (command == "reward") return reward();
        if (command == "down") return running().down(takePoint(line));
        if (command == "move") return running().move(takePoint(line));
        if (command == "up") return running().up(takePoint(line));
        if (command == "wait") return wait();
        if (command == "see") return tell("nodes", toJson(running().see()));
        if (command == "events") return tell("events", toJson(game.takeEvents()));
        if (command == "shot") return shot();
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }

    // The gate for commands that need a running game. Throwing here keeps them from reaching the
    // director too early.
    Harness& running() const {
        if (!hasLaunched) throw std::logic_error("the game has not been launched");
        return game;
    }

    void tell(const char* field, Json value) { answer[field] = std::move(value); }

    void addAssets() {
        const std::string folder = takeRest(line, "a folder");
        if (!std::filesystem::is_directory(folder)) throw std::invalid_argument("there is no folder " + folder);
        game.addAssetFolder(folder);
    }

    void set() {
        const auto key = take<std::string>(line, "a key");
        // The value is JSON, so a text needs its quotes: set name "Ann". Bad JSON throws and is
        // answered as an error.
        game.settings().set(key, toSetting(Json::parse(takeRest(line, "a value"))));
    }

    void get() {
        const auto value = game.settings().get(take<std::string>(line, "a key"));
        // Null stands for a key that is not in the store. A stored value keeps its own type.
        tell("value", value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json());
    }

    void setJavaResult() {
        const auto method = take<std::string>(line, "a method");
        game.setJavaResult(method, toJavaValue(Json::parse(takeRest(line, "a value"))));
    }

    void launch() {
        // The exchange sets the flag before the launch is tried, so a failed launch counts as well
        // and cannot be repeated.
        if (std::exchange(hasLaunched, true)) throw std::logic_error("the game has been launched already");
        if (!game.launch()) throw std::runtime_error("the launch failed");
        // Tells the caller how large the visible area is, in the director's units and rounded to
        // whole numbers.
        const auto [width, height] = director().getVisibleSize();
        tell("size", {std::lround(width), std::lround(height)});
    }

    void reward() {
        const auto kind = take<std::string>(line, "video or survey");
        // Both words are read before the kind is judged, so a missing amount is reported first.
        const int amount = take<int>(line, "an amount");
        if (kind == "video") return Common::giveRewardOnVideoAd(amount);
        if (kind == "survey") return Common::giveRewardOnSurvey(amount);
        throw std::invalid_argument("expected video or survey");
    }

    void wait() {
        const auto seconds = take<double>(line, "a number of seconds");
        // Zero is allowed and runs no frame.
        if (seconds < 0) throw std::invalid_argument("time does not run backwards");
        running().wait(seconds);
    }

    void shot() {
        const std::string file = takeRest(line, "a file");
        if (!running().shot(file)) throw std::runtime_error("cannot write " + file);
    }

    Harness& game;
    bool hasLaunched = false;
    std::istringstream line;
    Json answer;
};

}  // namespace

void drive(Harness& harness, std::istream& commands, std::ostream& answers, std::ostream& log) {
    Driver driver(harness);
    for (std::string command; std::getline(commands, command);) {
        const Json answer = driver.obey(command);
        // Taken after each command, so that errors are logged ahead of the answer to the command
        // that raised them.
        for (const std::string& error : harness.takeErrors()) log << error << '\n';
        // No indentation keeps an answer on one line, and line breaks within texts are escaped.
        // Invalid UTF-8 is replaced, as dump() would otherwise throw outside obey(). The flush
        // serves a caller who waits for the answer before sending more.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

}  // namespace qdr
