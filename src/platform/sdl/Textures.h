#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/sdl/Packer.h"
#include "platform/sdl/SdlMedia.h"

namespace platform {

// Where a bitmap is to be found.
struct Region {
    SDL_Texture* texture = nullptr;
    // In fractions of the texture, from its top left corner.
    engine::Rect area;
    // Known only of a bitmap that has a texture to itself.
    bool isOpaque = false;
};

struct GlyphRegion {
    Region region;
    engine::Rect areaInEms;
};

// Uploads whatever is about to be drawn. Small images, glyphs and a white texel share one large page, so that a frame
// seldom changes texture; a page that has filled up is emptied, and what is still in use comes back as it is drawn.
// A large image has a texture to itself, which is let go when it has long been out of sight and memory is short.
// A region holds until the next request.
class Textures {
public:
    static constexpr int MAX_HALVINGS = 3;

    // `beforeEmptying` must draw everything that still counts on the regions handed out so far.
    Textures(SDL_Renderer& renderer, std::function<void()> beforeEmptying);

    void beginFrame();
    // A large image is never halved.
    const Region& image(const SdlImage& image, int halvings);
    const GlyphRegion& glyph(const SdlFont& font, char32_t character, int pixelsPerEm, int outline);
    const Region& white();

private:
    struct Page {
        Owned<SDL_Texture> texture;
        Packer packer;
    };

    struct LargeImage {
        Owned<SDL_Texture> texture;
        Region region;
        float pixelCount = 0;
        std::uint64_t lastFrame = 0;
    };

    bool isSmall(const SdlImage& image) const;
    const Region& largeImage(const SdlImage& image);
    void dropOldLargeImages();
    Region pack(const Bitmap& bitmap);
    void makeRoom();
    Owned<SDL_Texture> createTexture(int width, int height) const;

    SDL_Renderer& renderer;
    std::function<void()> beforeEmptying;
    int pageWidth;
    int pageHeight;
    std::uint64_t frame = 0;
    bool hasEmptiedThisFrame = false;

    std::vector<Page> pages;
    // By the image's index and the number of halvings.
    std::vector<std::array<Region, MAX_HALVINGS + 1>> smallImages;
    std::map<std::tuple<char32_t, int, int, const SdlFont*>, GlyphRegion> glyphs;
    Region whiteTexel;
    std::map<const SdlImage*, LargeImage> largeImages;
};

}  // namespace platform
