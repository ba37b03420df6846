/*
 * Hands out texture regions for images and glyphs, uploading each on its first request and
 * answering later ones from a cache. Small bitmaps go through pack, which tries the last page and
 * calls makeRoom when nothing fits; that can empty the first page and forget every region cached
 * for the pages. Large images bypass the pages and are dropped between frames, the longest unused
 * first.
 */
#include "platform/sdl/Textures.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

// Room for every skeleton and everything small of a battle at once.
constexpr int PAGE_WIDTH = 4096;
constexpr int PAGE_HEIGHT = 2048;
// A full page has about 8.4 million pixels, so one image of this size takes roughly a 28th of it.
constexpr float MAX_SMALL_PIXELS = 300'000;
// Large images that are out of sight are kept while all of them together stay below this.
constexpr float LARGE_PIXEL_BUDGET = 4'000'000;

}  // namespace

Textures::Textures(SDL_Renderer& renderer, std::function<void()> beforeEmptying)
    : renderer(renderer), beforeEmptying(std::move(beforeEmptying)) {
    SDL_RendererInfo limits{};
    SDL_GetRendererInfo(&renderer, &limits);
    // A limit of 0 leaves the wanted size, also when the query fails, since the struct starts
    // zeroed. A limit of 2048 both ways makes the page 2048x2048.
    const auto limited = [](int wanted, int limit) { return limit > 0 ? std::min(wanted, limit) : wanted; };
    pageWidth = limited(PAGE_WIDTH, limits.max_texture_width);
    pageHeight = limited(PAGE_HEIGHT, limits.max_texture_height);
}

void Textures::beginFrame() {
    // Comes before the count goes up, so that images of the frame just drawn still carry the
    // current number and are kept.
    dropOldLargeImages();
    ++frame;
    hasEmptiedThisFrame = false;
}

const Region& Textures::image(const SdlImage& image, int halvings) {
    if (!isSmall(image)) return largeImage(image);
    if (image.index >= smallImages.size()) smallImages.resize(image.index + 1);
    // A null texture marks a region not yet packed. makeRoom blanks these entries in place, so the
    // reference stays good across pack.
    Region& region = smallImages[image.index][halvings];
    if (region.texture) return region;

    Bitmap pixels = image.takePixels();
    for (int i = 0; i < halvings; ++i) pixels = pixels.halved();
    pixels.bleed();
    return region = pack(pixels);
}

const GlyphRegion& Textures::glyph(const SdlFont& font, char32_t character, int pixelsPerEm, int outline) {
    const std::tuple key{character, pixelsPerEm, outline, &font};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const GlyphBitmap shape = font.rasterise(character, pixelsPerEm, outline);
    // Packing can clear the glyph map, so the entry is made only afterwards.
    const Region region = pack(shape.pixels);
    return glyphs[key] = {region, shape.area};
}

const Region& Textures::white() {
    if (!whiteTexel.texture) whiteTexel = pack({1, 1, engine::WHITE});
    return whiteTexel;
}

bool Textures::isSmall(const SdlImage& image) const {
    const auto [width, height] = image.size;
    // The 2 is for the frame of one pixel on each side. An image of 3000x100 has few enough
    // pixels, but its 3002 exceeds a page height of 2048, so it counts as large.
    return width * height <= MAX_SMALL_PIXELS && std::max(width, height) + 2 <= static_cast<float>(pageHeight);
}

const Region& Textures::largeImage(const SdlImage& image) {
    const auto [entry, isNew] = largeImages.try_emplace(&image);
    LargeImage& large = entry->second;
    large.lastFrame = frame;
    if (!isNew) return large.region;

    Bitmap pixels = image.takePixels();
    const bool isOpaque = pixels.isOpaque();
    if (!isOpaque) pixels.bleed();
    large.texture = createTexture(pixels.width(), pixels.height());
    SDL_UpdateTexture(large.texture.get(), nullptr, &pixels.at(0, 0), pixels.pitch());
    large.pixelCount = image.size.width * image.size.height;
    return large.region = {large.texture.get(), {0, 0, 1, 1}, isOpaque};
}

void Textures::dropOldLargeImages() {
    float pixelCount = 0;
    for (const auto& [image, large] : largeImages) pixelCount += large.pixelCount;
    while (pixelCount > LARGE_PIXEL_BUDGET) {
        const auto oldest =
            std::ranges::min_element(largeImages, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was used in the latest frame, all were, and the budget is exceeded
        // rather than upload them again.
        if (oldest->second.lastFrame == frame) return;
        pixelCount -= oldest->second.pixelCount;
        largeImages.erase(oldest);
    }
}

Region Textures::pack(const Bitmap& bitmap) {
    const Bitmap framed = bitmap.framed();
    // Too big even for an empty page, so it is halved until it fits; otherwise the loop below
    // would never end.
    if (framed.width() > pageWidth || framed.height() > pageHeight) return pack(bitmap.halved());
    std::optional<Packer::Place> place;
    while (pages.empty() || !(place = pages.back().packer.add(framed.width(), framed.height()))) makeRoom();

    SDL_Texture* texture = pages.back().texture.get();
    const SDL_Rect target{place->x, place->y, framed.width(), framed.height()};
    SDL_UpdateTexture(texture, &target, &framed.at(0, 0), framed.pitch());
    const double width = pageWidth;
    const double height = pageHeight;
    // The frame stays outside the area: a bitmap placed at x 0 on a page 4096 wide starts at
    // 1/4096.
    return {texture,
            {(target.x + 1) / width, (target.y + 1) / height, bitmap.width() / width, bitmap.height() / height}};
}

// Only a frame that fills a whole page by itself gets another one.
void Textures::makeRoom() {
    // With no pages yet the flag is left alone, so making the first page does not count as
    // emptying it.
    if (pages.empty() || std::exchange(hasEmptiedThisFrame, true)) {
        pages.push_back({createTexture(pageWidth, pageHeight), {pageWidth, pageHeight}});
        return;
    }
    // Must come first, while the textures and the pixels of the regions in use are still there.
    beforeEmptying();
    pages.erase(pages.begin() + 1, pages.end());
    pages.front().packer = {pageWidth, pageHeight};
    // These places are about to be reused, so a region left here would show another bitmap.
    for (auto& regions : smallImages) regions = {};
    glyphs.clear();
    whiteTexel = {};
}

Owned<SDL_Texture> Textures::createTexture(int width, int height) const {
    Owned<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    // A failure is logged and the null texture is returned to the caller.
    if (!texture) engine::logError("Cannot make a texture of %dx%d: %s", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
