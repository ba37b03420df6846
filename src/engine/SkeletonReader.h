#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/SkeletonData.h"

namespace engine {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Atlas {
    std::string pageFile;
    Size pageSize;
    std::map<std::string, Rect> regions;
};

// Both throw a `FormatError` that says what is wrong, and nothing else, whatever the text.
Atlas readAtlas(const std::string& text);
SkeletonData readSkeleton(const std::string& text, const Atlas& atlas);

}  // namespace engine
