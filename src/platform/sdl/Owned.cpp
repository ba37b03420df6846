/*
 * Gives each SDL type its own release function. A unique_ptr calls its deleter only for a pointer
 * that is not null.
 */
#include "platform/sdl/Owned.h"

#include <SDL.h>

namespace platform {

void Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Destroy::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Destroy::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

}  // namespace platform
