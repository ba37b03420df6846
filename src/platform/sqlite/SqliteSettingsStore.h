#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/SettingsStore.h"

namespace platform {

// Keeps the settings in an SQLite file. Whatever happens to the file, the values stay in memory and the game goes on.
class SqliteSettingsStore : public engine::SettingsStore {
public:
    // Called on whichever thread ran into the trouble.
    using TellPlayer = std::function<void(const std::string& text, const std::string& title)>;

    explicit SqliteSettingsStore(TellPlayer tellPlayer);
    ~SqliteSettingsStore() override;

    // Loads the file, or creates it. A damaged one is moved aside first.
    void open(const std::filesystem::path& file);
    // Tells the player, the first time only.
    void reportCannotSave(const char* reason);

private:
    class Database;
    class SaveLock;

    void write(std::string_view key, const Value& value) override;
    void revert(std::string_view key, const std::optional<Value>& before) override;
    void commit() override;
    void sync() override;

    void load(const std::filesystem::path& file);
    void loadWhileInUse(const std::filesystem::path& file);
    void loadWithoutSaving(const std::filesystem::path& file);
    void setAside(const std::filesystem::path& file);
    void save(bool throughPowerCut);

    TellPlayer tellPlayer;
    // Outlives the connection, so that no other game writes before this one is done.
    std::unique_ptr<SaveLock> saveLock;
    std::unique_ptr<Database> database;
    // The changes since the last commit. What a failed commit left behind goes out with the next, so that the file
    // never holds half of a group.
    Values unsaved;
    bool hasToldCannotSave = false;
};

}  // namespace platform
