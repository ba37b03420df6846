/*
 * Turns asset names into paths and caches what was loaded, by name. A failed load leaves its entry
 * behind as well, so it is neither tried nor reported again. Images and fonts are plain pointers
 * from the media service, while skeletons are put together here and owned by the cache.
 */
#include "engine/Assets.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SkeletonReader.h"

namespace engine {

Assets::Assets(Files& files, Media& media) : files(files), media(media) {}

// Defined here because the header only declares SkeletonData, and destroying the cached skeletons
// needs the full type.
Assets::~Assets() = default;

void Assets::setSearchPaths(std::vector<std::string> folders) {
    searchPaths = std::move(folders);
    // The old paths came from the old folders. Assets already loaded stay cached under their
    // names.
    fullPaths.clear();
}

// The reference stays valid until the search paths are set again.
const std::string& Assets::fullPath(const std::string& name) {
    // The entry starts out as the bare name, which is the fallback. With folders a and b, x.png is
    // tried as a/x.png, then b/x.png.
    const auto [entry, isNew] = fullPaths.try_emplace(name, name);
    if (!isNew) return entry->second;
    for (std::string path : searchPaths) {
        if (files.exists(path.append("/").append(name))) return entry->second = path;
    }
    return entry->second;
}

std::optional<std::string> Assets::readText(const std::string& name) {
    return files.read(fullPath(name));
}

void Assets::preloadImages(const std::vector<std::string>& names) {
    for (const std::string& name : names) media.preloadImage(fullPath(name));
}

const Image* Assets::image(const std::string& name) {
    const auto [entry, isNew] = images.try_emplace(name);
    if (isNew) entry->second = media.loadImage(fullPath(name));
    if (isNew && !entry->second) report(name, "the image is missing or damaged");
    return entry->second;
}

const Font* Assets::font(const std::string& name) {
    const auto [entry, isNew] = fonts.try_emplace(name);
    if (isNew) entry->second = media.loadFont(fullPath(name));
    if (isNew && !entry->second) report(name, "the font is missing or damaged");
    return entry->second;
}

// The JSON name alone is the key, so the atlas name matters only on the first call.
const SkeletonData& Assets::skeleton(const std::string& jsonFile, const std::string& atlasFile) {
    std::unique_ptr<SkeletonData>& data = skeletons[jsonFile];
    if (!data) data = loadSkeleton(jsonFile, atlasFile);
    return *data;
}

std::unique_ptr<SkeletonData> Assets::loadSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    // Follows the file being read, so that the handler below can name the right one.
    const std::string* current = nullptr;
    const auto textOf = [&](const std::string& name) {
        current = &name;
        std::optional<std::string> text = readText(name);
        if (!text) throw FormatError("the file is missing");
        return *text;
    };
    try {
        const Atlas atlas = readAtlas(textOf(atlasFile));
        const Image* page = image(atlas.pageFile);
        // A missing page is let through, as image() has already reported it. A wrong size is
        // reported under the atlas, the last file read.
        if (page && page->size != atlas.pageSize) throw FormatError("the page has another size than the atlas says");
        auto data = std::make_unique<SkeletonData>(readSkeleton(textOf(jsonFile), atlas));
        data->page = page;
        return data;
    } catch (const FormatError& error) {
        report(*current, error.what());
        return std::make_unique<SkeletonData>();
    }
}

// The player hears of the first only: a broken installation would otherwise be a hundred boxes.
void Assets::report(const std::string& name, const std::string& problem) {
    const std::string message = "Cannot load " + name + ": " + problem;
    logError("%s", message.c_str());
    if (!std::exchange(hasToldPlayer, true)) director().showMessageBox(message, "Damaged installation");
}

}  // namespace engine
