#include "platform/sdl/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "engine/Log.h"

namespace platform {

using engine::Color;
using engine::Size;

namespace {

// Most graphics drivers, Mesa's among them, take no texture wider or higher than this, and the largest picture that
// ships is about a tenth of it. A picture beyond it could not be drawn, and decoding it would take gigabytes.
constexpr float MAX_TEXTURE_SIDE = 16384;

// A JPEG is a list of segments, and the frame's, which comes before the compressed data, holds the size.
std::optional<Size> jpegSize(SDL_RWops& stream) {
    while (SDL_ReadU8(&stream) == 0xFF) {
        Uint8 marker = 0xFF;
        while (marker == 0xFF) marker = SDL_ReadU8(&stream);
        const Uint16 length = SDL_ReadBE16(&stream);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            SDL_ReadU8(&stream);  // The precision of a sample.
            const Uint16 height = SDL_ReadBE16(&stream);
            return Size(SDL_ReadBE16(&stream), height);
        }
        if (length < 2 || SDL_RWseek(&stream, length - 2, RW_SEEK_CUR) < 0) return std::nullopt;
    }
    return std::nullopt;
}

// Read from the first bytes of a PNG or a JPEG, the formats that the game ships. Empty for any other.
std::optional<Size> sizeInHeader(const std::string& file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) {
        // After the signature comes the header chunk's length and type, and then the size.
        SDL_RWseek(stream.get(), 16, RW_SEEK_SET);
        const Uint32 width = SDL_ReadBE32(stream.get());
        return Size(width, SDL_ReadBE32(stream.get()));
    }
    if (SDL_ReadBE16(stream.get()) == 0xFFD8) return jpegSize(*stream);
    return std::nullopt;
}

bool isTooLarge(const std::string& file, Size size) {
    if (size.width <= MAX_TEXTURE_SIDE && size.height <= MAX_TEXTURE_SIDE) return false;
    engine::logError("Cannot load %s: the picture is %.0fx%.0f, larger than any texture", file.c_str(), size.width,
                     size.height);
    return true;
}

}  // namespace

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
    if (const std::optional<Size> size = sizeInHeader(file); size && isTooLarge(file, *size)) return {};
    Owned<SDL_Surface> surface(IMG_Load(file.c_str()));
    // Of a format whose header is not read above.
    if (surface && isTooLarge(file, Size(surface->w, surface->h))) return {};
    try {
        return of(std::move(surface));
    } catch (const std::bad_alloc&) {
        engine::logError("Cannot load %s: there is not enough memory for it", file.c_str());
        return {};
    }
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
