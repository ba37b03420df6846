#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The key-value store. On its own it only remembers; a platform derives from it to keep the values on disk.
// Any thread may use it. Booleans, integers and doubles are read as one another; a text is no number.
class SettingsStore {
public:
    using Value = std::variant<bool, int, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~SettingsStore() = default;

    int getInteger(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::optional<Value> get(std::string_view key) const;

    void setInteger(std::string_view key, int value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);

    // Reads and writes in one go, stopping at the limits of an int.
    void addToInteger(std::string_view key, int amount);

    // Every set already survives the end of the process; this makes those so far survive a power cut.
    void flush();

    // Keeps other threads out for as long as the result lives, for a read and a write that belong together.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex); }

    // While it lives, the sets are kept back and then saved as one: whatever ends the process, the save holds all of
    // them or none, as a price paid and what it buys must be. It keeps other threads out as `lock` does. Groups may
    // nest, and the outermost one saves; a flush inside a group waits for its end.
    // Nothing may call Java, or wait for another thread, while a group or `lock` is held: a Java side may wait in its
    // call for a reward that it hands over on another thread, and that reward waits for the store, so both would wait
    // for ever. Ask Java before the group, and tell it after. A group that an exception leaves saves nothing, and puts
    // back in memory what it changed.
    class Group {
    public:
        explicit Group(SettingsStore& store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        SettingsStore& store;
        std::unique_lock<std::recursive_mutex> guard;
        int exceptionsAtStart;
        std::size_t firstChange;
    };
    [[nodiscard]] Group group() { return Group(*this); }

protected:
    void restore(Values stored);

    // All four are called under the lock, and only when something has changed. Each change is handed to `write`,
    // and `commit` follows when a set or a group is over. A group left by an exception hands each of its changes to
    // `revert` instead, the latest first: the key is to hold `before` again, or nothing when it held nothing.
    virtual void write(std::string_view /*key*/, const Value& /*value*/) {}
    virtual void revert(std::string_view /*key*/, const std::optional<Value>& /*before*/) {}
    virtual void commit() {}
    virtual void sync() {}

private:
    struct Change {
        std::string key;
        std::optional<Value> before;
    };

    void revertSince(std::size_t firstChange);

    mutable std::recursive_mutex mutex;
    Values values;
    bool changedSinceFlush = false;
    int openGroups = 0;
    // Those of the open groups, in the order they were made.
    std::vector<Change> changesInGroups;
    bool isFlushDue = false;
};

}  // namespace engine
