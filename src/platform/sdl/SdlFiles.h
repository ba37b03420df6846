#pragma once

#include <filesystem>
#include <vector>

#include "engine/Platform.h"

namespace platform {

// The folder "assets" beside the program, or beside the library when another program has loaded it.
std::filesystem::path assetRoot();

class SdlFiles : public engine::Files {
public:
    // Looks in this folder before all those so far.
    void addFolder(const std::filesystem::path& folder) { folders.insert(folders.begin(), folder); }
    // The name under which SDL can open the asset.
    std::optional<std::string> locate(const std::string& path) const;

    bool exists(const std::string& path) const override { return locate(path).has_value(); }
    std::optional<std::string> read(const std::string& path) const override;

private:
    std::vector<std::filesystem::path> folders{assetRoot()};
};

}  // namespace platform
