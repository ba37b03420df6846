#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace qdr {

// A sprite, a label or a skeleton as the player sees it, in design coordinates.
struct SeenNode {
    enum class Kind { Image, Text, Skeleton };

    Kind kind;
    // The image's file without its folder, the text, or the skeleton's base name.
    std::string name;
    std::string animation;
    engine::Vec2 at;
    // Of a label, what its lines cover.
    engine::Rect box;
    int opacity;
    // Valid until the game next runs.
    engine::Node* node;
};

// In drawing order, without what is hidden or scrolled out of view. What is transparent or off the screen is included.
std::vector<SeenNode> seeTree(engine::Node& root);

inline std::string withoutFolder(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace qdr
