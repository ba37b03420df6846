/*
 * Looks for the save folder under various environments and checks which folder is chosen and how
 * it is made. Each search runs in a forked child that sets its own variables and working folder,
 * then sends the answer back through a pipe as text. The fixture gives every test a fresh
 * temporary root and removes it afterwards.
 */
#include "platform/host/SaveFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// What is found, or "none" and why. In another process, so that the tests keep their environment and working folder.
std::string folderFoundFrom(const fs::path& start, const char* home, const char* dataHome) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t finder = fork();
    if (finder == 0) {
        close(ends[0]);
        // A child that fails here sends nothing, and the empty answer fits neither a folder nor
        // "none: ", so the test fails.
        if (chdir(start.c_str()) != 0) _exit(1);
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        dataHome ? setenv("XDG_DATA_HOME", dataHome, 1) : unsetenv("XDG_DATA_HOME");
        const platform::SaveFolder folder = platform::findSaveFolder();
        const std::string found = folder.path.empty() ? "none: " + folder.trouble : folder.path.string();
        // Leaves without running destructors or exit handlers, which belong to the test process
        // that the child was copied from.
        _exit(write(ends[1], found.data(), found.size()) < 0);
    }
    // The parent's own writing end has to go first, or the read below would wait for ever for the
    // end of the data.
    close(ends[1]);
    std::string found;
    char buffer[256];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) found.append(buffer, count);
    close(ends[0]);
    waitpid(finder, nullptr, 0);
    return found;
}

class SaveFolders : public testing::Test {
protected:
    SaveFolders() {
        std::string pattern = fs::temp_directory_path() / "qdr-save-XXXXXX";
        // Replaces the X's in the text itself, so the pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        root = pattern;
    }
    ~SaveFolders() override { fs::remove_all(root); }

    fs::path root;
};

// Empty or relative, XDG_DATA_HOME counts as unset: SDL alone would put the save at the root of the file system, or
// under the folder that the game was started in.
TEST_F(SaveFolders, FollowTheBaseDirectoryRule) {
    const fs::path home = root / "home";
    const fs::path start = root / "start";
    const fs::path inHome = home / ".local/share/Quorvane/QDR 2";
    const struct {
        std::optional<std::string> dataHome;
        bool hasHome;
        fs::path folder;  // Empty for none.
    } cases[] = {
        {std::nullopt, true, inHome}, {"", true, inHome},
        {"data", true, inHome},       {root / "data", true, root / "data/Quorvane/QDR 2"},
        {"data", false, {}},
    };
    for (const auto& [dataHome, hasHome, folder] : cases) {
        SCOPED_TRACE((dataHome ? "XDG_DATA_HOME=" + *dataHome : "XDG_DATA_HOME unset") + (hasHome ? "" : ", no HOME"));
        // Clears what the case before made. The data folder is not made again here, so the search
        // has to create it with the right permissions itself.
        for (const char* made : {"home", "start", "data"}) fs::remove_all(root / made);
        fs::create_directories(home);
        fs::create_directories(start);

        const std::string found =
            folderFoundFrom(start, hasHome ? home.c_str() : nullptr, dataHome ? dataHome->c_str() : nullptr);
        if (folder.empty()) {
            // The prefix has 6 characters; anything longer means that a reason was given.
            EXPECT_TRUE(found.starts_with("none: ") && found.size() > 6) << found;
        } else {
            // Joining an empty name adds a closing slash where there is none, so a path with one
            // and a path without one compare equal.
            const bool isFound = fs::path(found) / "" == folder / "";
            EXPECT_TRUE(isFound) << found;
            // Walks up from the save folder over every folder that the search had to make, such as
            // QDR 2 up to .local, and stops below those that the test made.
            for (fs::path made = folder; isFound && made != home && made != root; made = made.parent_path()) {
                EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
            }
        }
        // A relative XDG_DATA_HOME taken at its word would have left a folder here.
        EXPECT_TRUE(fs::is_empty(start));
    }
}

}  // namespace
