#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct SkeletonData;

// Finds assets by name and loads each once. One that is missing or damaged is reported, and an empty one takes its
// place, so that no caller has to check.
class Assets {
public:
    Assets(Files& files, Media& media);
    ~Assets();

    // Names are looked up in these folders, in order, and then in the root of the assets.
    void setSearchPaths(std::vector<std::string> folders);
    // The name itself when there is no such file.
    const std::string& fullPath(const std::string& name);
    std::optional<std::string> readText(const std::string& name);

    // For large images, whose decoding would otherwise hold up the scene that is about to show them.
    void preloadImages(const std::vector<std::string>& names);
    // Null when it could not be loaded.
    const Image* image(const std::string& name);
    const Font* font(const std::string& name);
    // Without bones or animations when it could not be loaded.
    const SkeletonData& skeleton(const std::string& jsonFile, const std::string& atlasFile);

private:
    std::unique_ptr<SkeletonData> loadSkeleton(const std::string& jsonFile, const std::string& atlasFile);
    void report(const std::string& name, const std::string& problem);

    Files& files;
    Media& media;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string> fullPaths;
    std::map<std::string, const Image*> images;
    std::map<std::string, const Font*> fonts;
    std::map<std::string, std::unique_ptr<SkeletonData>> skeletons;
    bool hasToldPlayer = false;
};

}  // namespace engine
