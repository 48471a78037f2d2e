// The start-up floor: an SDL program that opens a window and presents once. The size in points comes
// from the command line (floors.sh passes the game's own window size, so both present the same
// number of pixels); without one, 1080 x 1920.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1080;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1920;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* w =
        SDL_CreateWindow("hello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!w) return 2;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 2;
    SDL_SetRenderDrawColor(r, 27, 42, 73, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
