/*
 * Owned frees an SDL object when it goes, as Destroy's overloads pick the release by pointer type.
 */
#pragma once

#include <memory>

// Declarations suffice for pointers, so SDL's headers stay out.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct Destroy {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class SdlObject>
using Owned = std::unique_ptr<SdlObject, Destroy>;

}  // namespace platform
