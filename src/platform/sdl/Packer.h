#pragma once

#include <optional>
#include <vector>

namespace platform {

// Finds places for rectangles on a page, each as near to the top as the ones before it allow.
class Packer {
public:
    struct Place {
        int x;
        int y;
    };

    Packer(int width, int height) : pageWidth(width), pageHeight(height) {}

    std::optional<Place> add(int width, int height);

private:
    int pageWidth;
    int pageHeight;
    // The lower edge of what is taken, from left to right. Each step reaches to the next one.
    std::vector<Place> steps{{0, 0}};
};

}  // namespace platform
