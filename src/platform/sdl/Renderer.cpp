/*
 * Each entry of the list is brought from design units to pixels, dropped if it lies outside the
 * clip, and otherwise appended as four vertices to a waiting batch. The batch is drawn when the
 * texture, the blend mode or the clip changes, when the textures ask for it through their
 * callback, and at the end of the frame, so entries keep their order on screen. The design area
 * and the transform must be set before anything is added, since clipping and placing rely on them.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/Letterbox.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

// A fill of more pixels than this is worth a draw call of its own, in which no texture is sampled.
constexpr float LARGE_FILL = 100'000;

// Glyphs come in a few sizes for each doubling, so that text which grows or pulses is not rasterised every frame.
constexpr float GLYPH_SIZES_PER_DOUBLING = 4;
constexpr float MIN_GLYPH_SIZE = 8;
constexpr float MAX_GLYPH_SIZE = 512;

// Rounds up to the next quarter of a doubling, so that within the limits a glyph is shrunk rather
// than enlarged. For 100 pixels the logarithm 6.64 becomes 6.75, which gives a size of 108.
float glyphSizeFor(float pixelsPerEm) {
    const float doublings = std::log2(std::clamp(pixelsPerEm, MIN_GLYPH_SIZE, MAX_GLYPH_SIZE));
    return std::round(std::exp2(std::ceil(doublings * GLYPH_SIZES_PER_DOUBLING) / GLYPH_SIZES_PER_DOUBLING));
}

float squaredLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

// Filtering skips pixels of an image shown at under half its size, which then shimmers as it moves.
int halvingsFor(const Rect& source, Vec2 across, Vec2 up) {
    // The direction that is shrunk less decides, so that a picture squeezed in one direction only
    // stays sharp in the other.
    float squaredScale = std::max(squaredLength(across) / (source.width * source.width),
                                  squaredLength(up) / (source.height * source.height));
    int halvings = 0;
    // Each halving doubles the remaining scale and so multiplies its square by 4. An image shown
    // at 0.225 of its size goes from 0.05 to 0.2 to 0.81, which makes two halvings.
    for (; squaredScale < 0.24f && halvings < Textures::MAX_HALVINGS; squaredScale *= 4) ++halvings;
    return halvings;
}

// The part is given in the image's own units and the region in those of its texture, so the part
// is scaled by the ratio of the two and then moved to the region's corner.
Region partOf(Region region, const Rect& part, engine::Size whole) {
    const float across = region.area.width / whole.width;
    const float down = region.area.height / whole.height;
    region.area = {region.area.x + part.x * across, region.area.y + part.y * down, part.width * across,
                   part.height * down};
    return region;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target) : target(target), textures(target, [this] { flush(); }) {}

int Renderer::draw(const engine::DrawList& list, engine::Size designSize, engine::Size surfaceSize) {
    SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target);
    if (list.empty()) return 0;

    designArea = {{}, designSize};
    toPixels = letterbox(designSize, surfaceSize);
    textures.beginFrame();
    // Undoes the clip that the last frame ended with. It needs the design area and the transform
    // set above.
    add(engine::Clip{});
    for (const auto& entry : list) std::visit([this](const auto& item) { add(item); }, entry);
    flush();
    // The count starts again from 0 for the next frame.
    return std::exchange(drawCalls, 0);
}

void Renderer::add(const engine::Quad& quad) {
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [this](Vec2 corner) { return toPixels.apply(corner); });
    if (isClippedAway(corners)) return;
    if (!quad.image) return addFill(corners, quad.color);

    const auto& image = static_cast<const SdlImage&>(*quad.image);
    // The parts of a skeleton's page lie too close together to be halved.
    const bool isWhole = quad.source.size() == image.size;
    // Corner 1 lies across from corner 0 and corner 3 lies up from it, which gives the two sides
    // as they appear in pixels.
    const int halvings = isWhole ? halvingsFor(quad.source, corners[1] - corners[0], corners[3] - corners[0]) : 0;
    const Region& region = textures.image(image, halvings);
    append(isWhole ? region : partOf(region, quad.source, image.size), corners, quad.color);
}

void Renderer::add(const engine::Glyph& glyph) {
    const engine::Transform emsToPixels = toPixels * glyph.transform;
    // Reaches from -1 to 2 ems in both directions. The test comes before the glyph is fetched,
    // because its real area is known only from the texture's side.
    constexpr Rect AROUND_ANY_GLYPH{-1, -1, 3, 3};
    if (isClippedAway(emsToPixels.corners(AROUND_ANY_GLYPH))) return;

    const float size = glyphSizeFor(std::max(emsToPixels.xAxis.length(), emsToPixels.yAxis.length()));
    // An outline that was asked for never rounds away: 0.02 ems at size 16 is 0.32 pixels, and
    // becomes 1.
    const int outline = glyph.outline > 0 ? std::max(1, static_cast<int>(std::round(glyph.outline * size))) : 0;
    const auto& font = static_cast<const SdlFont&>(*glyph.font);
    const GlyphRegion& shape = textures.glyph(font, glyph.character, static_cast<int>(size), outline);
    append(shape.region, emsToPixels.corners(shape.areaInEms), glyph.color);
}

void Renderer::add(const engine::Clip& clip) {
    // What is waiting was added under the old clip and must be drawn before SDL learns of the new
    // one.
    flush();
    clipInPixels = toPixels.bounds(clip.area.value_or(designArea).clippedTo(designArea));
    const auto whole = [](float edge) { return static_cast<int>(std::round(edge)); };
    const int left = whole(clipInPixels.x);
    const int top = whole(clipInPixels.y);
    // The edges are rounded and the size follows from them, so areas that share an edge neither
    // overlap nor leave a gap. Edges at 10.4 and 20.6 give 10 and a width of 11.
    const SDL_Rect area{left, top, whole(clipInPixels.right()) - left, whole(clipInPixels.top()) - top};
    SDL_RenderSetClipRect(&target, &area);
}

void Renderer::addFill(const Corners& corners, engine::Color color) {
    // The product of two neighbouring sides is the area of a rectangle, turned or not. 400 by 250
    // pixels is just not large.
    const bool isLarge = corners[0].distanceTo(corners[1]) * corners[0].distanceTo(corners[3]) > LARGE_FILL;
    append(isLarge ? Region{.texture = nullptr, .area = {}, .isOpaque = true} : textures.white(), corners, color);
}

void Renderer::append(const Region& region, const Corners& corners, engine::Color color) {
    // Blending can be left out only if both the texture and the tint are opaque, since either can
    // let the background through.
    const bool covers = region.isOpaque && color.a == SDL_ALPHA_OPAQUE;
    const SDL_BlendMode blendMode = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // This must come before the two assignments below, because flush draws the waiting vertices
    // with the old texture and blend mode.
    if (region.texture != batchTexture || blendMode != batchBlendMode) flush();
    batchTexture = region.texture;
    batchBlendMode = blendMode;

    const Rect& area = region.area;
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    // Texture rows run downwards, so the lower corners 0 and 1 take the far edge of the area.
    vertices.insert(vertices.end(), {{{corners[0].x, corners[0].y}, tint, {area.x, area.top()}},
                                     {{corners[1].x, corners[1].y}, tint, {area.right(), area.top()}},
                                     {{corners[2].x, corners[2].y}, tint, {area.right(), area.y}},
                                     {{corners[3].x, corners[3].y}, tint, {area.x, area.y}}});
}

// Written so that corners which are not numbers count as outside.
bool Renderer::isClippedAway(const Corners& corners) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return !(left < clipInPixels.right() && right > clipInPixels.x && low < clipInPixels.top() &&
             high > clipInPixels.y);
}

void Renderer::flush() {
    if (vertices.empty()) return;
    const int vertexCount = static_cast<int>(vertices.size());
    // Six indices serve four vertices, so this starts at the first quad that has none yet. With 12
    // indices and 20 vertices it adds those for 8, 12 and 16.
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < vertexCount; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (batchTexture) {
        SDL_SetTextureBlendMode(batchTexture, batchBlendMode);
    } else {
        // Without a texture SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(&target, batchBlendMode);
    }
    SDL_RenderGeometry(&target, batchTexture, vertices.data(), vertexCount, indices.data(), vertexCount / 4 * 6);
    vertices.clear();
    ++drawCalls;
}

}  // namespace platform
