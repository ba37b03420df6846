#pragma once

#include <SDL.h>

#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Textures.h"

namespace platform {

// Turns a draw list into triangles, and hands them to SDL in as few calls as the order allows.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);

    // Returns the number of draw calls.
    int draw(const engine::DrawList& list, engine::Size designSize, engine::Size surfaceSize);

private:
    using Corners = std::array<engine::Vec2, 4>;

    void add(const engine::Quad& quad);
    void add(const engine::Glyph& glyph);
    void add(const engine::Clip& clip);
    void addFill(const Corners& corners, engine::Color color);
    void append(const Region& region, const Corners& corners, engine::Color color);
    bool isClippedAway(const Corners& corners) const;
    void flush();

    SDL_Renderer& target;
    Textures textures;
    engine::Rect designArea;
    engine::Transform toPixels;
    engine::Rect clipInPixels;
    int drawCalls = 0;

    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlendMode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    // The same for every batch, so it only ever grows.
    std::vector<int> indices;
};

}  // namespace platform
