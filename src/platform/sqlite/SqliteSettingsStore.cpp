#include "platform/sqlite/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = engine::SettingsStore::Value;
using Values = engine::SettingsStore::Values;

constexpr int LOCK_WAIT_MILLISECONDS = 250;

// The oldest SQLite that has every call and every statement of the store: closing without a checkpoint came last, in
// 3.16. The build asks for the same one, but the library that the system loads can be older than the header.
constexpr int OLDEST_SQLITE = 3016000;

// The files that make up one database. The main one moves last, so that a move cut short can be told and taken up.
constexpr std::array FILE_SUFFIXES{"-wal", "-shm", "-journal", ""};

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message, int systemError = 0)
        : runtime_error(message), code(code), systemError(systemError) {}

    // Only what the file holds. A plain error is one of our own statements failing, which a library can do on a sound
    // file, and a table that is not the one we make is found from its columns.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
    bool isCannotOpen() const { return (code & 0xff) == SQLITE_CANTOPEN; }

    int code;
    int systemError;
};

// SQLite says no more than that it cannot open the file, and keeps the system's reason only now and then, never for a
// loop of links. Asking the system about the file, and then about its folder, tells what is wrong.
std::string whyCannotOpen(const fs::path& file, int systemError) {
    for (const fs::path& path : {file, file.parent_path()}) {
        struct stat status {};
        if (systemError == 0 && !path.empty() && stat(path.c_str(), &status) != 0 && errno != ENOENT) {
            systemError = errno;
        }
    }
    const char* cause = systemError != 0 ? std::strerror(systemError) : "for no reason that the system gives";
    engine::logError("Cannot open %s: %s", file.c_str(), cause);
    return engine::formatted("cannot open %s: %s", file.filename().c_str(), cause);
}

std::string uriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += engine::formatted("%%%02X", byte);
    return uri;
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int clampedToInt(sqlite3_int64 number) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Another program may have stored a number as its text, which then reads as SQLite itself would read it. The
// conversion changes the value that it is made on, so it is made on a copy.
std::optional<Value> numberIn(sqlite3_value* text) {
    const std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)> copy(sqlite3_value_dup(text),
                                                                             sqlite3_value_free);
    if (!copy) throw DatabaseError(SQLITE_NOMEM, "out of memory");
    switch (sqlite3_value_numeric_type(copy.get())) {
        case SQLITE_INTEGER:
            return clampedToInt(sqlite3_value_int64(copy.get()));
        case SQLITE_FLOAT:
            return sqlite3_value_double(copy.get());
        default:
            return std::nullopt;
    }
}

Value valueAt(sqlite3_stmt* row, int column, bool isBoolean) {
    if (isBoolean) return sqlite3_column_int64(row, column) != 0;
    const int type = sqlite3_column_type(row, column);
    // The file may hold any 64-bit number, which the game reads as the nearest int, as it does a double.
    if (type == SQLITE_INTEGER) return clampedToInt(sqlite3_column_int64(row, column));
    if (type == SQLITE_FLOAT) return sqlite3_column_double(row, column);
    if (type == SQLITE_TEXT) {
        if (const std::optional<Value> number = numberIn(sqlite3_column_value(row, column))) return *number;
    }
    return textAt(row, column);
}

int bindAt(sqlite3_stmt* statement, int index, int number) {
    return sqlite3_bind_int(statement, index, number);
}

int bindAt(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

int bindAt(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// One connection to the file. Every failure is thrown as a `DatabaseError`, which never leaves the store.
class SqliteSettingsStore::Database {
public:
    explicit Database(const std::string& uri) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
        connection.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, LOCK_WAIT_MILLISECONDS);
        // A trigger that another program left in the file would run on our own writes, and could undo or wipe them.
        // Closing would copy the log into the file, which must not happen to one that turns out to be damaged. A
        // library that knows neither switch is not trusted with the file.
        if (sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) != SQLITE_OK ||
            setCheckpointOnClose(false) != SQLITE_OK) {
            throw DatabaseError(SQLITE_ERROR, engine::formatted("this system's SQLite %s cannot run without triggers "
                                                                "and checkpoints on closing",
                                                                sqlite3_libversion()));
        }
    }

    Values read() {
        const Statement verdict = prepare("PRAGMA integrity_check(1)");
        if (step(verdict) && textAt(verdict.get(), 0) != "ok") {
            throw DatabaseError(SQLITE_CORRUPT, textAt(verdict.get(), 0));
        }

        Values stored;
        if (!step(prepare("SELECT 1 FROM sqlite_master"))) return stored;
        checkTable();
        for (const Statement row = prepare("SELECT key, value, is_boolean FROM settings"); step(row);) {
            stored.emplace(textAt(row.get(), 0), valueAt(row.get(), 1, sqlite3_column_int(row.get(), 2) != 0));
        }
        return stored;
    }

    void write(const Values& changes) {
        if (!upsert) prepareToWrite();
        try {
            execute("BEGIN IMMEDIATE");
            for (const auto& [key, value] : changes) writeRow(key, value);
            execute("COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_reset(upsert.get());
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // A commit only reaches the system's cache; a checkpoint is what waits for the disk.
    void sync() { check(sqlite3_wal_checkpoint(connection.get(), nullptr)); }

private:
    struct Closer {
        void operator()(sqlite3* opened) const { sqlite3_close(opened); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // Without its primary key on the key alone the table takes each write as a row of its own, and the oldest is read
    // back. The columns are looked at one by one, as any SQLite can list them, and their names compared as SQL does.
    void checkTable() {
        int columns = 0;
        int keys = 0;
        bool isKeyedByKey = false;
        bool hasValue = false;
        bool hasKind = false;
        for (const Statement column = prepare("PRAGMA table_info(settings)"); step(column); ++columns) {
            const std::string name = textAt(column.get(), 1);
            const auto isNamed = [&](const char* wanted) { return sqlite3_stricmp(name.c_str(), wanted) == 0; };
            if (sqlite3_column_int(column.get(), 5) != 0) {
                ++keys;
                isKeyedByKey = isNamed("key");
            }
            hasValue = hasValue || isNamed("value");
            hasKind = hasKind || isNamed("is_boolean");
        }
        if (columns == 0) throw DatabaseError(SQLITE_CORRUPT, "it holds no settings table");
        if (keys != 1 || !isKeyedByKey) throw DatabaseError(SQLITE_CORRUPT, "the settings table has no primary key");
        if (!hasValue) throw DatabaseError(SQLITE_CORRUPT, "the settings table has no value column");
        if (!hasKind) throw DatabaseError(SQLITE_CORRUPT, "the settings table has no is_boolean column");
    }

    void prepareToWrite() {
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = NORMAL");
        execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value, is_boolean) WITHOUT ROWID");
        upsert = prepare("REPLACE INTO settings (key, value, is_boolean) VALUES (?, ?, ?)");
        setCheckpointOnClose(true);
    }

    void writeRow(const std::string& key, const Value& value) {
        check(bindAt(upsert.get(), 1, key));
        check(std::visit([&](const auto& content) { return bindAt(upsert.get(), 2, content); }, value));
        check(bindAt(upsert.get(), 3, std::holds_alternative<bool>(value)));
        step(upsert);
        sqlite3_reset(upsert.get());
    }

    int setCheckpointOnClose(bool checkpoints) {
        return sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoints ? 0 : 1, nullptr);
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // Returns whether the statement came up with a row.
    bool step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
        return result == SQLITE_ROW;
    }

    void execute(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    void check(int result) const {
        if (result != SQLITE_OK) {
            throw DatabaseError(result, sqlite3_errmsg(connection.get()), sqlite3_system_errno(connection.get()));
        }
    }

    std::unique_ptr<sqlite3, Closer> connection;
    Statement upsert;
};

// Two games on one save would each write from its own memory, and lose what the other wrote. So the save is kept for
// one game at a time by a lock beside it, which the system takes back when the game ends, however it ends. The lock
// needs only to be read, so that one which another user left behind (as a run as root does) locks all the same, and
// so does a folder. A link is never followed, lest the game make or hold a file elsewhere. A game that cannot lock the
// save at all must not write to it, since it cannot know that it is alone.
class SqliteSettingsStore::SaveLock {
public:
    explicit SaveLock(const fs::path& file) : path(file.string() + ".lock") {
        constexpr int reading = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        descriptor = ::open(path.c_str(), reading | O_CREAT, 0644);
        // The system refuses to create what is already a folder, but opens it.
        if (descriptor < 0 && errno == EISDIR) descriptor = ::open(path.c_str(), reading);
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) != 0) trouble = errno;
    }
    ~SaveLock() {
        if (descriptor >= 0) close(descriptor);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool isHeld() const { return trouble == 0; }
    bool isHeldElsewhere() const { return trouble == EWOULDBLOCK; }

    std::string whyNotHeld() const {
        if (descriptor < 0) return whyCannotOpen(path, trouble);
        engine::logError("Cannot lock %s: %s", path.c_str(), std::strerror(trouble));
        return engine::formatted("cannot lock %s: %s", path.filename().c_str(), std::strerror(trouble));
    }

private:
    fs::path path;
    int descriptor = -1;
    int trouble = 0;
};

SqliteSettingsStore::SqliteSettingsStore(TellPlayer tellPlayer) : tellPlayer(std::move(tellPlayer)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::open(const fs::path& file) {
    const auto guard = lock();
    // An older library can lack what even reading needs, so the save is left alone and the game played from memory.
    if (sqlite3_libversion_number() < OLDEST_SQLITE) {
        return reportCannotSave(engine::formatted("this system's SQLite is %s, and the game needs %d.%d.%d or later",
                                                  sqlite3_libversion(), OLDEST_SQLITE / 1000000,
                                                  OLDEST_SQLITE / 1000 % 1000, OLDEST_SQLITE % 1000)
                                    .c_str());
    }
    // Opening a pipe or a device would wait for whatever is at its other end, maybe for ever.
    for (const char* suffix : FILE_SUFFIXES) {
        const fs::path part = file.string() + suffix;
        if (std::error_code noMatter; fs::exists(part, noMatter) && !fs::is_regular_file(part, noMatter)) {
            return reportCannotSave(engine::formatted("%s is not a file", part.c_str()).c_str());
        }
    }
    saveLock = std::make_unique<SaveLock>(file);
    if (!saveLock->isHeld()) {
        reportCannotSave(saveLock->isHeldElsewhere()
                             ? engine::formatted("%s is open in another game", file.c_str()).c_str()
                             : saveLock->whyNotHeld().c_str());
        return loadWhileInUse(file);
    }
    try {
        try {
            load(file);
        } catch (const DatabaseError& error) {
            if (!error.meansDamage()) throw;
            engine::logError("%s is damaged: %s", file.c_str(), error.what());
            setAside(file);
            load(file);
        }
    } catch (const DatabaseError& error) {
        reportCannotSave(error.isCannotOpen() ? whyCannotOpen(file, error.systemError).c_str() : error.what());
        loadWithoutSaving(file);
    } catch (const std::runtime_error& error) {
        reportCannotSave(error.what());
        loadWithoutSaving(file);
    }
}

void SqliteSettingsStore::load(const fs::path& file) {
    auto opened = std::make_unique<Database>(uriOf(file));
    restore(opened->read());
    database = std::move(opened);
}

// The other game's latest commit, which it may be writing to at the same time.
void SqliteSettingsStore::loadWhileInUse(const fs::path& file) {
    try {
        restore(Database(uriOf(file) + "?mode=ro").read());
    } catch (const DatabaseError&) {
        loadWithoutSaving(file);
    }
}

// Even reading needs side files, which a full or read-only disk refuses. Without them the last flush can still be had.
void SqliteSettingsStore::loadWithoutSaving(const fs::path& file) {
    try {
        restore(Database(uriOf(file) + "?mode=ro&immutable=1").read());
    } catch (const DatabaseError& error) {
        engine::logError("Cannot read %s: %s", file.c_str(), error.what());
    }
}

// A number that has side files but no main file holds a move that was cut short, and the move is finished into it.
// What SQLite has made again at the save's place since then is dropped, as long as it holds nothing: an empty file, or
// the index that `-shm` is. Where both places hold more than that, neither may be lost, and the next free number is
// taken.
void SqliteSettingsStore::setAside(const fs::path& file) {
    const std::string save = file.string();
    std::string newName;
    const auto clashes = [&](const std::string& suffix) {
        return fs::exists(newName + suffix) && fs::exists(save + suffix) && suffix != "-shm" &&
               fs::file_size(save + suffix) != 0;
    };
    for (int number = 1; newName.empty() || fs::exists(newName) || std::ranges::any_of(FILE_SUFFIXES, clashes);
         ++number) {
        newName = save + ".damaged-" + std::to_string(number);
    }
    for (const std::string suffix : FILE_SUFFIXES) {
        if (!fs::exists(save + suffix)) continue;
        if (fs::exists(newName + suffix)) {
            fs::remove(save + suffix);
        } else {
            fs::rename(save + suffix, newName + suffix);
        }
    }
    tellPlayer("Your saved game could not be read, so a new one has begun.\nThe old file was kept as\n" + newName,
               "Saved game damaged");
}

void SqliteSettingsStore::write(std::string_view key, const Value& value) {
    unsaved.insert_or_assign(std::string(key), value);
}

void SqliteSettingsStore::revert(std::string_view key, const std::optional<Value>& before) {
    if (before) {
        unsaved.insert_or_assign(std::string(key), *before);
    } else if (const auto change = unsaved.find(key); change != unsaved.end()) {
        unsaved.erase(change);
    }
}

void SqliteSettingsStore::commit() {
    save(false);
}

void SqliteSettingsStore::sync() {
    save(true);
}

void SqliteSettingsStore::save(bool throughPowerCut) {
    if (!database) return;
    try {
        if (!unsaved.empty()) database->write(unsaved);
        unsaved.clear();
        if (throughPowerCut) database->sync();
    } catch (const DatabaseError& error) {
        reportCannotSave(error.what());
    }
}

void SqliteSettingsStore::reportCannotSave(const char* reason) {
    if (std::exchange(hasToldCannotSave, true)) return;
    engine::logError("Cannot save the game: %s", reason);
    tellPlayer(engine::formatted("Your progress cannot be saved (%s).\nYou can play on, but it may be lost.", reason),
               "Cannot save");
}

}  // namespace platform
