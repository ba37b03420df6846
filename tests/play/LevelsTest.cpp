/*
 * Reads every level as the game would and checks its content without playing it: the order and
 * ending of its entries, the number of different words, and the level in which certain zombies
 * first appear.
 */
#include <set>

#include "play/Campaign.h"
#include "support/GameTest.h"

namespace qdr {
namespace {

class Levels : public GameTest {
protected:
    Levels() { launch(); }
};

// The fixture fails on any line that the parser turns down.
TEST_F(Levels, KeepToTheRulesThatTheParserDoesNotCheck) {
    constexpr std::size_t PREVIEWS_THAT_FIT = 8;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(levelFileName(level));
        const std::vector<LevelEntry> entries = readLevel(level);
        // Stops here for an empty level, since back() below needs an entry.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(Common::fileReader(levelFileName(level)).back(), "") << "The last line lacks its newline";
        EXPECT_TRUE(std::ranges::is_sorted(entries, {}, &LevelEntry::second));
        EXPECT_TRUE(entries.back().zombie);

        // A set, because a word that comes many times counts once towards the limit.
        std::set<std::string> words;
        for (const LevelEntry& entry : entries) words.insert(entry.word);
        EXPECT_LE(words.size(), PREVIEWS_THAT_FIT);
        EXPECT_TRUE(words.contains("message3"));
    }
}

TEST_F(Levels, BringEachZombieRightAfterThePopupThatAnnouncesIt) {
    const std::map<ZombieType, int> announced{
        {ZOMBIE_MINER, 1}, {ZOMBIE_BOMB, 2}, {ZOMBIE_MORTAR, 4}, {ZOMBIE_MOTA, 8}, {ZOMBIE_HELICOPTER, 10},
    };
    // try_emplace keeps the first value, and the levels are read upwards, so the lowest level
    // stays. Entries without a zombie share the empty key.
    std::map<std::optional<ZombieType>, int> firstLevel;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        for (const LevelEntry& entry : readLevel(level)) firstLevel.try_emplace(entry.zombie, level);
    }
    // A type found in no level reads as 0 here and fails, as the announced levels start at 1.
    for (const auto& [type, level] : announced) EXPECT_EQ(firstLevel[type], level) << type;
}

}  // namespace
}  // namespace qdr
