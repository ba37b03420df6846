/*
 * Turns the lines of a level file into entries, in the order of the file. parseLine splits and
 * checks one line, looking for a zombie's word first and then in the table of other words.
 * parseLevel collects the good entries and logs the rest with their line number.
 */
#include "battle/LevelFile.h"

#include <algorithm>

#include "app/Common.h"
#include "app/Field.h"
#include "units/Zombie.h"

namespace qdr {
namespace {

struct OtherWord {
    std::string_view word;
    const char* banner;
};

constexpr std::array OTHER_WORDS{
    OtherWord{"message1", "First Wave Of Zombies"}, OtherWord{"message2", "Second Wave Of Zombies"},
    OtherWord{"message3", "Last Wave Of Zombies"},  OtherWord{"witchZombie", nullptr},
    OtherWord{"wolfRiderZombie", nullptr},          OtherWord{"zironManZombie", nullptr},
};

// Returns what is wrong with the line, or null.
const char* parseLine(const std::string& line, LevelEntry& entry) {
    const std::vector<std::string> fields = Common::splitString(line, '_');
    // This check guards the three accesses below. Fields after the third are ignored.
    if (fields.size() < 3) return "it needs a word, a row and a second, joined by '_'";
    entry.word = fields[0];
    entry.row = Common::toInteger(fields[1]);
    entry.second = Common::toInteger(fields[2]);
    if (entry.second < 1) return "its second is below 1";

    if (const ZombieStats* zombie = findZombieByWord(entry.word)) {
        entry.zombie = zombie->type;
        // The row is checked for zombies only. Banners and reserved words pass with any row.
        return field::Cell{entry.row, 0}.isOnGrid() ? nullptr : "its row is not from 0 to 4";
    }
    const auto* other = std::ranges::find(OTHER_WORDS, entry.word, &OtherWord::word);
    if (other == OTHER_WORDS.end()) return "its word is unknown";
    // For a reserved word this is null, so the entry keeps its word but has neither a zombie nor a
    // banner.
    entry.banner = other->banner;
    return nullptr;
}

}  // namespace

std::vector<LevelEntry> parseLevel(const std::vector<std::string>& lines, const std::string& fileName) {
    std::vector<LevelEntry> entries;
    for (std::size_t number = 1; number < lines.size(); ++number) {
        // A fresh entry for each line, because a line that fails may leave it half filled.
        LevelEntry entry;
        if (const char* problem = parseLine(lines[number - 1], entry)) {
            logError("%s:%zu: the line is left out: %s", fileName.c_str(), number, problem);
        } else {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace qdr
