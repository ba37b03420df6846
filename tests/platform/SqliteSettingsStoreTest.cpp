/*
 * Drives the settings store against a real SQLite file in a temporary folder. The fixture's open()
 * makes a store whose messages to the player end up in told, while logged errors end up in errors.
 * Many tests write through one store and read through a new one, so that what they compare has
 * come from the file and not from memory. Whatever must be killed, may hang or gives up its rights
 * runs in a forked child, and the parent judges by a pipe, an exit status or the file left behind.
 */
#include "platform/sqlite/SqliteSettingsStore.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::SqliteSettingsStore;
using namespace std::string_literals;
using Titles = std::vector<std::string>;

// Gives the bytes of this one file, without what SQLite may still hold in a log beside it. A
// missing file gives an empty text.
std::string contentsOf(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// No file can be written for as long as it lives. Unlike a permission, this also holds for root.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers only the soft limit. The hard one stays as it was, so that the destructor may
        // raise the soft one again without special rights.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its handler back, so no write can meet the
        // limit while the signal is deadly.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // A write beyond the limit raises this signal, which by default ends the process; ignored, it
    // leaves the write to fail with an error. Members are set before the constructor's body runs,
    // so it is ignored before the limit drops.
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class SavedSettings : public testing::Test {
protected:
    SavedSettings() {
        fs::create_directories(folder);
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    ~SavedSettings() override {
        engine::setLogSink({});
        fs::remove_all(folder);
    }

    // Empties the list, so that the next check sees only the errors that came after this one.
    Titles takeErrors() { return std::exchange(errors, {}); }

    // Used as a temporary, as in open()->setInteger(...), the store is closed at the end of the
    // statement, and the next one can have the file to itself. Kept in a variable, it holds the
    // file, and a second store beside it can read but not save.
    std::unique_ptr<SqliteSettingsStore> open() {
        auto store = std::make_unique<SqliteSettingsStore>(
            [this](const std::string&, const std::string& title) { told.push_back(title); });
        store->open(file);
        return store;
    }

    // Counts up in another process, kills that after so many writes, and returns the last count it acknowledged.
    int countUntilKilled(int writes, bool isBuying = false) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        // Neither function returns, so the child cannot run on into the parent's part.
        if (writer == 0) isBuying ? buyForEver(ends[1]) : countForEver(ends[1]);
        // With this end left open here, the read below would not see the end of the pipe when the
        // writer dies.
        close(ends[1]);
        int acknowledged = 0;
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) {
            // The loop goes on after the kill and takes what is still in the pipe, so the result
            // is the last count that the child sent, which may be higher than the one that set off
            // the kill.
            if (--writes == 0) kill(writer, SIGKILL);
        }
        close(ends[0]);
        waitpid(writer, nullptr, 0);
        return acknowledged;
    }

    [[noreturn]] void countForEver(int pipeEnd) {
        const auto store = open();
        // Carries on from the stored count, so that runs on the same file add up and a lost write
        // would show as a step back.
        for (int count = store->getInteger("count") + 1;; ++count) {
            store->setInteger("count", count);
            if (write(pipeEnd, &count, sizeof count) < 0) _exit(1);
            // Flushing now and then lets some kills fall near a flush, not just near a plain
            // write.
            if (count % 50 == 0) store->flush();
        }
    }

    // Pays a coin for each thing bought, so that the coins and the things always add up to nothing.
    [[noreturn]] void buyForEver(int pipeEnd) {
        const auto store = open();
        for (int count = store->getInteger("bought") + 1;; ++count) {
            {
                const auto purchase = store->group();
                store->addToInteger("coins", -1);
                store->setInteger("bought", count);
            }
            if (write(pipeEnd, &count, sizeof count) < 0) _exit(1);
        }
    }

    // As another program could have left the file.
    void executeOnFile(const char* sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    // Runs in another process, which a hang cannot take down with the tests. Returns whether it finished in time.
    static bool finishesInTime(const std::function<bool()>& work) {
        const pid_t worker = fork();
        if (worker == 0) _exit(work() ? 0 : 1);
        int status = 0;
        // Looks 50 times at intervals of 100 ms, about 5 seconds in all. A child that is still
        // running then is killed and waited for, so that none is left over.
        for (int tenth = 0; tenth < 50; ++tenth) {
            if (waitpid(worker, &status, WNOHANG) == worker) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(worker, SIGKILL);
        waitpid(worker, nullptr, 0);
        return false;
    }

    // Has a space and the characters ?, # and %41 in it, which mean something else in a URI: a
    // path handed on as one without escaping would lead to another file. The process id keeps test
    // runs at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("qdr ?#%41 " + std::to_string(getpid()));
    const fs::path file = folder / "settings.db";
    Titles told;
    Titles errors;
};

TEST_F(SavedSettings, ComeBackWithTheirTypes) {
    // Picks values that are easily bent on the way: a whole double that must not return as an int,
    // a time too fine for a float, an empty text, a key that is SQL itself, and a text with a zero
    // byte, which the s suffix keeps from ending it early.
    const engine::SettingsStore::Values values{
        {"yes", true},  {"no", false},        {"one", 1},     {"least", INT_MIN},
        {"whole", 2.0}, {"time", 1e9 + 0.25}, {"empty", ""s}, {"'); DROP TABLE settings; --", "é\0'%s"s},
    };
    // The same key is given an int below, so the new value must replace the old type as well.
    open()->setString("one", "replaced later");
    for (const auto& [key, value] : values) open()->set(key, value);

    const auto store = open();
    for (const auto& [key, value] : values) EXPECT_EQ(store->get(key), value) << key;
    EXPECT_EQ(told, Titles{});
}

TEST_F(SavedSettings, LoseNothingWhenKilledInMidWrite) {
    for (int writes = 1; writes < 200; writes += 16) {
        const int acknowledged = countUntilKilled(writes);
        const int stored = open()->getInteger("count");
        // The kill may fall after a count was stored but before it was sent, so the file may be
        // ahead by one. It may not be behind, since each count was sent only after it had been
        // set.
        EXPECT_TRUE(acknowledged > 0 && (stored == acknowledged || stored == acknowledged + 1))
            << stored << " after " << acknowledged;
    }
    EXPECT_EQ(told, Titles{});
}

TEST_F(SavedSettings, KeepAGroupWholeWhenKilledInMidWrite) {
    for (int writes = 1; writes < 200; writes += 16) {
        const int acknowledged = countUntilKilled(writes, true);
        const auto store = open();
        const int bought = store->getInteger("bought");
        EXPECT_TRUE(bought == acknowledged || bought == acknowledged + 1) << bought << " after " << acknowledged;
        // One coin goes for each thing, so any other sum would mean that half a purchase had been
        // stored.
        EXPECT_EQ(store->getInteger("coins"), -bought);
    }
    EXPECT_EQ(told, Titles{});
}

TEST_F(SavedSettings, ReachTheFileOnlyWhenTheOutermostGroupEnds) {
    const auto store = open();
    {
        const auto outer = store->group();
        store->setInteger("gold", 100);
        {
            const auto inner = store->group();
            store->setBool("bought", true);
            // A flush inside a group must not bring the unfinished changes into the file either,
            // as the reads below show.
            store->flush();
        }
        EXPECT_EQ(store->getInteger("gold"), 100);
        // Opened beside the first store, this one just reads what the file holds. It cannot save,
        // and told is not compared here for that reason.
        EXPECT_EQ(open()->get("gold"), std::nullopt);
        EXPECT_EQ(open()->get("bought"), std::nullopt);
    }
    EXPECT_EQ(open()->getInteger("gold"), 100);
    EXPECT_TRUE(open()->getBool("bought"));
    // Looks into the main file alone, so the change must have got there and not just into the log:
    // the flush asked for within the group has not been forgotten.
    EXPECT_NE(contentsOf(file).find("gold"), std::string::npos);
}

TEST_F(SavedSettings, KeepNothingOfAGroupThatAnExceptionLeaves) {
    const auto store = open();
    store->setInteger("gold", 100);
    // The exception destroys the group on its way out of the block, and this is what has to undo
    // the changes. It is caught outside the group, so the test and an outer group carry on.
    const auto throwInGroup = [&](const std::function<void()>& changes) {
        try {
            const auto purchase = store->group();
            changes();
            throw std::runtime_error("in mid-purchase");
        } catch (const std::runtime_error&) {
        }
    };
    throwInGroup([&] {
        store->addToInteger("gold", -60);
        store->setInteger("bought", 1);
    });
    {
        const auto outer = store->group();
        store->setInteger("level", 2);
        throwInGroup([&] {
            store->setInteger("level", 3);
            store->setBool("unlocked", true);
        });
    }

    const auto reopened = open();
    // The store that lived through it and a new one must agree, which shows that memory was undone
    // along with the file.
    for (const SqliteSettingsStore* each : {store.get(), reopened.get()}) {
        EXPECT_EQ(each->getInteger("gold"), 100);
        EXPECT_EQ(each->getInteger("level"), 2);
        EXPECT_EQ(each->get("bought"), std::nullopt);
        EXPECT_EQ(each->get("unlocked"), std::nullopt);
    }
}

TEST_F(SavedSettings, ReachTheMainFileAtAFlush) {
    const auto store = open();
    store->setString("name", "flushed text");
    store->flush();
    // The store is still open, so it is the flush and not the closing that brought the text here.
    EXPECT_NE(contentsOf(file).find("flushed text"), std::string::npos);
}

TEST_F(SavedSettings, AreSetAsideUntouchedWhenDamaged) {
    open()->setInteger("gold", 5);
    // The store has been closed by now, so the main file holds the whole save without a log.
    const std::string sound = contentsOf(file);
    const std::size_t half = sound.size() / 2;
    // One text that was no database, one file cut in half, and one of full length whose second
    // half is overwritten.
    const std::vector<std::string> damaged{"This is no database at all.", sound.substr(0, half),
                                           sound.substr(0, half) + std::string(half, 'x')};
    for (const std::string& contents : damaged) {
        std::ofstream(file, std::ios::binary) << contents;
        open()->addToInteger("gold", 7);
        // Counts from nothing: 7 and not 12, as the old 5 went away with the damaged file. This
        // second opening must find a sound file and add no message.
        EXPECT_EQ(open()->getInteger("gold"), 7);
    }

    EXPECT_EQ(told, Titles(damaged.size(), "Saved game damaged"));
    // Each damaged file is kept under the next free number, byte for byte, and none replaces an
    // earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(contentsOf(file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(SavedSettings, AreSetAsideWhenTheirTableHasLostItsPrimaryKey) {
    executeOnFile("CREATE TABLE settings (key TEXT, value, is_boolean); INSERT INTO settings VALUES ('gold', 5, 0)");
    open()->setInteger("gold", 7);
    EXPECT_EQ(open()->getInteger("gold"), 7);
    EXPECT_EQ(told, Titles{"Saved game damaged"});
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(SavedSettings, AreSetAsideWithTheReasonWhenTheyHoldNoSettingsTable) {
    executeOnFile("CREATE TABLE scores (name, value)");
    open()->setInteger("gold", 7);
    EXPECT_EQ(open()->getInteger("gold"), 7);
    EXPECT_EQ(told, Titles{"Saved game damaged"});
    EXPECT_EQ(takeErrors(), Titles{file.string() + " is damaged: it holds no settings table"});
}

// Each lacks what the game reads or what keeps one row to a key.
TEST_F(SavedSettings, AreSetAsideWhenTheirTableIsNotTheOneTheGameMakes) {
    const std::pair<const char*, std::string> tables[]{
        {"CREATE TABLE settings (key TEXT, value, is_boolean, PRIMARY KEY (key, value))", "has no primary key"},
        {"CREATE TABLE settings (key TEXT, value PRIMARY KEY, is_boolean)", "has no primary key"},
        {"CREATE TABLE settings (key TEXT PRIMARY KEY, is_boolean)", "has no value column"},
        {"CREATE TABLE settings (key TEXT PRIMARY KEY, value)", "has no is_boolean column"},
    };
    for (const auto& [table, reason] : tables) {
        told.clear();
        // A clean folder for each table, so that the files set aside in the round before play no
        // part.
        fs::remove_all(folder);
        fs::create_directories(folder);
        executeOnFile(table);
        open()->setInteger("gold", 7);
        EXPECT_EQ(open()->getInteger("gold"), 7) << table;
        EXPECT_EQ(told, Titles{"Saved game damaged"}) << table;
        EXPECT_EQ(takeErrors(), Titles{file.string() + " is damaged: the settings table " + reason});
    }
}

// SQL names ignore case, so this is the very table that the game makes.
TEST_F(SavedSettings, AreReadWhateverTheCaseOfTheirColumnNames) {
    executeOnFile(
        "CREATE TABLE settings (KEY TEXT PRIMARY KEY, Value, IS_BOOLEAN) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('gold', 5, 0), ('sound', 1, 1)");
    open()->addToInteger("gold", 2);
    const auto store = open();
    EXPECT_EQ(store->getInteger("gold"), 7);
    // The 1 in the last column makes this a true and not the integer 1.
    EXPECT_EQ(store->get("sound"), engine::SettingsStore::Value(true));
    EXPECT_EQ(told, Titles{});
}

// A statement that the library refuses fails with a plain error, as one that an older library cannot parse does, and
// the file is sound all the same.
TEST_F(SavedSettings, AreLeftAsTheyAreWhenAStatementOfOursFails) {
    open()->setInteger("gold", 4321);
    const std::string sound = contentsOf(file);
    {
        struct RefuseToReadSettings {
            // SQLite calls this for each connection opened in the process from now on, which is
            // how the test reaches the one inside the store.
            RefuseToReadSettings() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen)); }
            ~RefuseToReadSettings() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(onOpen)); }
            static int onOpen(sqlite3* database, const char**, const sqlite3_api_routines*) {
                return sqlite3_set_authorizer(database, authorize, nullptr);
            }
            // Neither a yes nor a no, which fails the statement with SQLITE_ERROR.
            static int authorize(void*, int action, const char* table, const char*, const char*, const char*) {
                // Turning table into a string comparison needs the s suffix: two plain pointers
                // would be compared by address.
                return action == SQLITE_READ && table && table == "settings"s ? -1 : SQLITE_OK;
            }
        } const refuseToReadSettings;
        open()->setInteger("gold", 1);
    }
    EXPECT_EQ(told, Titles{"Cannot save"});
    EXPECT_EQ(takeErrors().at(0), "Cannot save the game: authorizer malfunction");
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of the file.
    EXPECT_TRUE(contentsOf(file) == sound);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    // The 1 set while saving was impossible stayed in memory, and the old gold is still there.
    EXPECT_EQ(open()->getInteger("gold"), 4321);
}

// As a hand edit or another program may leave them: a text reads as a number where SQLite would take it for one.
TEST_F(SavedSettings, ReadTextThatIsANumberAsThatNumber) {
    // Fractions are cut off towards zero, so 12.5 gives 12, and numbers beyond an int stop at its
    // limits. A text that is not a number as a whole, such as 50x, counts as missing and gives the
    // default, here -1.
    const std::pair<std::string, int> texts[]{
        {"20000", 20000}, {"20000.0", 20000}, {"2e4", 20000},           {" 20000 ", 20000}, {"+7", 7}, {"-12", -12},
        {"12.5", 12},     {"-3e9", INT_MIN},  {"99999999999", INT_MAX}, {"50x", -1},        {"", -1},  {"0x10", -1},
    };
    // Makes the row that the updates below change.
    open()->setInteger("gold", 1);
    for (const auto& [text, number] : texts) {
        executeOnFile(("UPDATE settings SET value = '" + text + "' WHERE key = 'gold'").c_str());
        EXPECT_EQ(open()->getInteger("gold", -1), number) << text;
    }
    executeOnFile("UPDATE settings SET value = '20000.0' WHERE key = 'gold'");
    // Adding must start from the same reading of the text: 20000.0 and 20 make 20020.
    open()->addToInteger("gold", 20);
    EXPECT_EQ(open()->getInteger("gold"), 20020);
}

TEST_F(SavedSettings, StopIntegersBeyondAnIntAtItsLimits) {
    open()->setInteger("gold", 1);
    executeOnFile(
        "UPDATE settings SET value = 3000000000 WHERE key = 'gold';"
        "INSERT INTO settings VALUES ('debt', -3000000000, 0)");
    const auto store = open();
    EXPECT_EQ(store->getInteger("gold"), INT_MAX);
    EXPECT_EQ(store->getInteger("debt"), INT_MIN);
}

TEST_F(SavedSettings, RunNoTriggerThatTheFileHolds) {
    open()->setInteger("level", 3);
    executeOnFile("CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings WHERE key <> new.key; END");
    // If the trigger ran, storing gold would delete the row for level.
    open()->addToInteger("gold", 20);
    const auto store = open();
    EXPECT_EQ(store->getInteger("level"), 3);
    EXPECT_EQ(store->getInteger("gold"), 20);
}

// As a game killed in mid-move leaves them: the side files moved, the damaged main file still at the save's place.
// Reading that file again may have left a new log beside it, empty or not.
TEST_F(SavedSettings, AreSetAsideWhereAMoveWasCutShort) {
    const std::string damaged = file.string() + ".damaged-";
    // An empty new log holds nothing, so the main file joins its moved log under number 1. One
    // with contents belongs to the main file and must not replace the moved log, so both go to
    // number 2.
    const std::pair<std::string, std::string> newLogs[]{{"", damaged + "1"}, {"a newer log", damaged + "2"}};
    for (const auto& [newLog, keptAs] : newLogs) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        std::ofstream(file) << "This is no database at all.";
        std::ofstream(file.string() + "-wal") << newLog;
        std::ofstream(file.string() + "-shm") << "a new index";
        std::ofstream(damaged + "1-wal") << "the moved log";
        std::ofstream(damaged + "1-shm") << "the moved index";

        Titles texts;
        // Records the text of the message in place of its title, since the last line of the text
        // names the file that was kept.
        SqliteSettingsStore([&](const std::string& text, const std::string&) { texts.push_back(text); }).open(file);
        EXPECT_EQ(texts.at(0).substr(texts.at(0).rfind('\n') + 1), keptAs);
        EXPECT_EQ(contentsOf(keptAs), "This is no database at all.");
        EXPECT_EQ(contentsOf(keptAs + "-wal"), newLog.empty() ? "the moved log" : newLog);
        // Holds in both rounds: the files moved before the cut stay as they were.
        EXPECT_EQ(contentsOf(damaged + "1-wal"), "the moved log");
        EXPECT_EQ(contentsOf(damaged + "1-shm"), "the moved index");
    }
}

// A pipe would keep the game waiting for a writer before its window opened, wherever among the save's files it stands.
TEST_F(SavedSettings, KeepToMemoryWhenAFileOfTheSaveIsNoFile) {
    const std::function<void(const fs::path&)> occupiers[]{
        [](const fs::path& path) { fs::create_directory(path); },
        [](const fs::path& path) { mkfifo(path.c_str(), 0600); },
    };
    // Tries a folder and a pipe in each of the four places, the first being the save itself.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        for (const auto& occupy : occupiers) {
            const fs::path occupied = file.string() + suffix;
            occupy(occupied);
            EXPECT_TRUE(finishesInTime([this] {
                const auto store = open();
                store->setInteger("gold", 5);
                // Judged in the child, whose own told has the message. The value must still be
                // readable, though it is kept in memory only.
                return store->getInteger("gold") == 5 && told == Titles{"Cannot save"};
            })) << occupied;
            fs::remove(occupied);
        }
    }
}

// Each would write from its own memory over what the other wrote.
TEST_F(SavedSettings, AreSavedByOneGameAtATime) {
    open()->setInteger("gold", 100);
    const auto first = open();
    const auto second = open();
    EXPECT_EQ(told, Titles{"Cannot save"});
    EXPECT_EQ(takeErrors(), Titles{"Cannot save the game: " + file.string() + " is open in another game"});
    // The second store cannot save, but it has read the file and can be played on.
    EXPECT_EQ(second->getInteger("gold"), 100);

    first->addToInteger("gold", 1000);
    second->addToInteger("gold", 1);
    // The 1000 of the first store is there and the 1 of the second is not, so its 101 did not
    // overwrite anything.
    EXPECT_EQ(open()->getInteger("gold"), 1100);
}

// Whatever stands at the lock, at most one game writes. One that the game can only read, or a folder, still locks; a
// link does not, and is not followed either, so that neither game writes. Root may write to any file, so the games run
// as a player.
TEST_F(SavedSettings, AreSavedByOneGameAtATimeWhateverTheLockIs) {
    const fs::path lockFile = file.string() + ".lock";
    const fs::path elsewhere = folder / "elsewhere";
    struct OddLock {
        const char* name;
        std::function<void()> make;
        // What the file must hold at the end: 1100 if the first store could write, 100 if neither
        // could. A result of 101 would mean that the second one had written.
        int gold;
        std::string reason;
    };
    const OddLock locks[]{
        {"a folder", [&] { fs::create_directory(lockFile); }, 1100, file.string() + " is open in another game"},
        {"a file the player cannot write",
         [&] {
             std::ofstream{lockFile};
             fs::permissions(lockFile, fs::perms::owner_read);
         },
         1100, file.string() + " is open in another game"},
        {"a link", [&] { fs::create_symlink(elsewhere, lockFile); }, 100,
         "cannot open settings.db.lock: Too many levels of symbolic links"},
    };
    constexpr uid_t PLAYER = 65534;
    for (const OddLock& lock : locks) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        // The test may have made the folder as root, and the player has to create files in it.
        fs::permissions(folder, fs::perms::all);
        EXPECT_TRUE(finishesInTime([&] {
            // The user id goes last, because without root's rights the groups could no longer be
            // changed. There is no way back from this, which is one more reason for the child
            // process.
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(PLAYER) != 0 || setuid(PLAYER) != 0)) {
                return false;
            }
            open()->setInteger("gold", 100);
            // The save just made may have left an ordinary lock file, which has to make room for
            // the odd one.
            fs::remove(lockFile);
            lock.make();
            {
                const auto first = open();
                const auto second = open();
                first->addToInteger("gold", 1000);
                second->addToInteger("gold", 1);
            }
            // Nothing may appear at the target of the link, which would mean that it had been
            // followed.
            return open()->getInteger("gold") == lock.gold && !fs::exists(elsewhere) &&
                   std::ranges::count(takeErrors(), "Cannot save the game: " + lock.reason) > 0;
        })) << lock.name;
    }
}

// SQLite gives the same words for all of these. Where the folder is at fault, the lock beside the save speaks first.
TEST_F(SavedSettings, TellWhyTheyCannotBeOpened) {
    const fs::path loop = folder / "loop";
    // A link to itself, which no amount of following resolves.
    fs::create_symlink("loop", loop);
    // Longer than the 255 bytes that common file systems allow for a name.
    const fs::path tooLong = folder / std::string(300, 'x');
    // In the first case the lock beside the link can be made, so the save itself is named. In the
    // other two the lock already fails for the same cause, and its name is the one given.
    const std::tuple<fs::path, std::string, std::string> cases[]{
        {loop, "loop", "Too many levels of symbolic links"},
        {loop / "settings.db", "settings.db.lock", "Too many levels of symbolic links"},
        {tooLong, tooLong.filename().string() + ".lock", "File name too long"},
    };
    for (const auto& [path, named, cause] : cases) {
        told.clear();
        SqliteSettingsStore store([this](const std::string& text, const std::string&) { told.push_back(text); });
        store.open(path);
        EXPECT_EQ(
            told.at(0).substr(0, told.at(0).find('\n')),
            engine::formatted("Your progress cannot be saved (cannot open %s: %s).", named.c_str(), cause.c_str()))
            << path;
        const fs::path shown = path.parent_path() / named;
        EXPECT_EQ(takeErrors().at(0), "Cannot open " + shown.string() + ": " + cause);
    }
}

TEST_F(SavedSettings, TellOnceOfFailingWritesAndCatchUpLater) {
    const auto store = open();
    store->setInteger("gold", 500);
    {
        const FullDisk fullDisk;
        store->setInteger("gold", 100);
        store->setBool("bought", true);
        store->flush();
    }
    // Three calls met the full disk, but the player is told once.
    EXPECT_EQ(told, Titles{"Cannot save"});
    EXPECT_EQ(store->getInteger("gold"), 100);

    // The first write after the disk has room again must also bring the gold and the purchase that
    // failed before.
    store->setInteger("level", 2);
    EXPECT_EQ(open()->getInteger("gold"), 100);
    EXPECT_TRUE(open()->getBool("bought"));
}

TEST_F(SavedSettings, StillLoadFromAFullDisk) {
    open()->setInteger("gold", 500);
    // Declared outside the block so that it outlives the full disk and can be asked afterwards.
    std::unique_ptr<SqliteSettingsStore> store;
    {
        const FullDisk fullDisk;
        store = open();
        store->addToInteger("gold", 1);
    }
    EXPECT_EQ(store->getInteger("gold"), 501);
    // Opening and adding share one message, and the 500 in the file could be read although nothing
    // could be written.
    EXPECT_EQ(told, Titles{"Cannot save"});
}

}  // namespace
