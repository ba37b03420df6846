#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/sdl/Owned.h"

namespace platform {

// Pixels in memory, row by row from the top, with straight alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, engine::Color fill = engine::CLEAR);
    // Both give an empty bitmap when there is nothing to read, and `load` also for a picture larger than any texture
    // or than the memory left.
    static Bitmap of(Owned<SDL_Surface> surface);
    static Bitmap load(const std::string& file);
    bool saveAsPng(const std::string& file) const;

    int width() const { return columns; }
    int height() const { return rows; }
    int pitch() const { return columns * static_cast<int>(sizeof(engine::Color)); }
    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;
    engine::Color& at(int x, int y) { return pixels[y * columns + x]; }
    const engine::Color& at(int x, int y) const { return pixels[y * columns + x]; }

    // Half as wide and high, rounded up.
    Bitmap halved() const;
    // With its edge repeated once all round, so that filtering never reaches what lies next to it in a texture.
    Bitmap framed() const;
    // Gives clear pixels the colour of their visible neighbours. Filtering mixes it in, which would show as a fringe.
    void bleed();

private:
    // Of the pixels from (left, top) to (right, bottom) that exist, each counting as much as it is opaque.
    engine::Color average(int left, int top, int right, int bottom) const;

    int columns = 0;
    int rows = 0;
    std::vector<engine::Color> pixels;
};

}  // namespace platform
