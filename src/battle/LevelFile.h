#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Types.h"

namespace qdr {

// One line of a level file (docs/levels.md). With neither a zombie nor a banner it is a reserved word.
struct LevelEntry {
    std::string word;
    int row = 0;
    int second = 0;
    std::optional<ZombieType> zombie;
    const char* banner = nullptr;
};

// `lines` is what `Common::fileReader` gives, so its last element is not a line. One that could never be resolved
// would make the level impossible to win: it is logged as an error and left out.
std::vector<LevelEntry> parseLevel(const std::vector<std::string>& lines, const std::string& fileName);

}  // namespace qdr
