#include <SDL.h>

#include "Report.h"

// The baseline for launch time and memory: a window, one cleared frame, and nothing of the game or its libraries.
int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1136, 640, SDL_WINDOW_OPENGL), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    // Reading a pixel waits until the frame is really drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    qdr::bench::finishWith(0);
}
