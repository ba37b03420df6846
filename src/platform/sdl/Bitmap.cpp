#include "platform/sdl/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

using engine::Color;

Bitmap::Bitmap(int width, int height, Color fill)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::of(Owned<SDL_Surface> surface) {
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

Bitmap Bitmap::load(const std::string& file) {
    return of(Owned<SDL_Surface>(IMG_Load(file.c_str())));
}

bool Bitmap::saveAsPng(const std::string& file) const {
    const Owned<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), columns, rows,
                                                                     32, pitch(), SDL_PIXELFORMAT_RGBA32));
    return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

Bitmap Bitmap::halved() const {
    Bitmap half((columns + 1) / 2, (rows + 1) / 2);
    for (int y = 0; y < half.rows; ++y) {
        for (int x = 0; x < half.columns; ++x) half.at(x, y) = average(2 * x, 2 * y, 2 * x + 1, 2 * y + 1);
    }
    return half;
}

Bitmap Bitmap::framed() const {
    Bitmap larger(columns + 2, rows + 2);
    for (int y = 0; y < larger.rows; ++y) {
        const Color* row = &at(0, std::clamp(y - 1, 0, rows - 1));
        larger.at(0, y) = row[0];
        std::copy_n(row, columns, &larger.at(1, y));
        larger.at(columns + 1, y) = row[columns - 1];
    }
    return larger;
}

void Bitmap::bleed() {
    for (int y = 0; y < rows; ++y) {
        const int above = std::max(y - 1, 0);
        const int below = std::min(y + 1, rows - 1);
        const auto showsColumn = [&](int x) { return x < columns && (at(x, above).a | at(x, y).a | at(x, below).a); };
        // A bit for each of the three columns around x. Most clear pixels are far from anything and cost only this.
        unsigned shown = showsColumn(0) ? 1 : 0;
        for (int x = 0; x < columns; ++x) {
            shown = (shown << 1 | (showsColumn(x + 1) ? 1 : 0)) & 0b111;
            if (shown != 0 && at(x, y).a == 0) at(x, y) = average(x - 1, above, x + 1, below).withAlpha(0);
        }
    }
}

Color Bitmap::average(int left, int top, int right, int bottom) const {
    int red = 0, green = 0, blue = 0, alpha = 0, count = 0;
    for (int y = top; y <= std::min(bottom, rows - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, columns - 1); ++x) {
            const Color pixel = at(x, y);
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
            ++count;
        }
    }
    if (alpha == 0) return engine::CLEAR;
    const auto share = [](int sum, int total) { return static_cast<std::uint8_t>((sum + total / 2) / total); };
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, count)};
}

}  // namespace platform
