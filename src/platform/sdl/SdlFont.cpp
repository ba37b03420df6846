/*
 * Measures characters in ems and draws them as white bitmaps whose alpha holds the shape. Both use
 * the same font file but through separate faces, since drawing keeps changing the size and outline
 * of its face. Areas are given in ems, so a bitmap made at one size can be shown at another.
 */
#include "platform/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform {
namespace {

// Measures come in whole pixels, so they are taken at a size where that makes no difference.
constexpr int MEASURING_SIZE = 1024;

// The smallest rectangle around everything that shows.
SDL_Rect inkOf(const Bitmap& bitmap) {
    // The edges start crossed over. A bitmap with no ink leaves them so, and the result then has
    // width and height 0.
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

// SDL_ttf counts its starts, so each face starts it and stops it once. A copy would close the font
// twice.
struct SdlFont::Face {
    explicit Face(const std::string& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), MEASURING_SIZE);
        // Hinting would change a letter's proportions from one size to the next.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* font;
};

SdlFont::SdlFont(const std::string& file)
    : forMeasuring(std::make_unique<Face>(file)), forDrawing(std::make_unique<Face>(file)) {}

SdlFont::~SdlFont() = default;

std::unique_ptr<SdlFont> SdlFont::open(const std::string& file) {
    std::unique_ptr<SdlFont> font(new SdlFont(file));
    if (!font->forMeasuring->font || !font->forDrawing->font) return nullptr;
    return font;
}

float SdlFont::advance(char32_t character, char32_t next) const {
    // Kerning depends on the pair, so the pair is the key. A next character of 0 stands for none.
    const auto [entry, isNew] = advances.try_emplace({character, next});
    if (!isNew) return entry->second;
    int pixels = 0;
    TTF_GlyphMetrics32(forMeasuring->font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    if (next != 0) pixels += TTF_GetFontKerningSizeGlyphs32(forMeasuring->font, character, next);
    return entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
}

GlyphBitmap SdlFont::rasterise(char32_t character, int pixelsPerEm, int outline) const {
    TTF_Font* font = forDrawing->font;
    // The metrics for the pen must be those of the bare shape, so the outline of an earlier call
    // is taken off first.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelsPerEm);
    int leftmost = 0, highest = 0;
    TTF_GlyphMetrics32(font, character, &leftmost, nullptr, nullptr, &highest, nullptr);
    // A shape that reaches left of the pen or above the ascent moves the pen within the bitmap,
    // and the outline moves it further by its own width.
    const SDL_Point pen{std::max(0, -leftmost) + outline, std::max(TTF_FontAscent(font), highest) + outline};

    TTF_SetFontOutline(font, outline);
    const Bitmap line =
        Bitmap::of(Owned<SDL_Surface>(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    const SDL_Rect ink = inkOf(line);
    // The margin is white too, though clear, so that filtering at the edge mixes in no dark
    // colour.
    Bitmap pixels(ink.w + 2, ink.h + 2, engine::WHITE.withAlpha(0));
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) pixels.at(x + 1, y + 1).a = line.at(ink.x + x, ink.y + y).a;
    }
    const double em = pixelsPerEm;
    // Bitmap rows run down and ems run up, so the lower edge is counted from the pen. At size 100
    // with the pen at (0, 80), ink of 50 by 60 at (5, 20) starts at (0.04, -0.01).
    const engine::Rect area{(ink.x - 1 - pen.x) / em, (pen.y - ink.y - ink.h - 1) / em, pixels.width() / em,
                            pixels.height() / em};
    return {std::move(pixels), area};
}

}  // namespace platform
