// Writes every sprite of the game's art to assets/Sprites/<name>.png, for looking at them
// (the game paints the same pictures itself at start).
#include <filesystem>
#include <iostream>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/SpriteRegistry.h"

// Wraps each registered sprite's pixels in a surface and saves it as a PNG in the folder given as
// first argument, or the default one; the first failure returns 1 and leaves earlier files in
// place.
int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : std::filesystem::path(TESS_ASSETS_DIR) / "Sprites";
    std::filesystem::create_directories(out);
    const auto& reg = engine::SpriteRegistry::Standard();
    for (const auto& name : reg.Names()) {
        const auto* s = reg.Find(name);
        // The surface borrows the pixels without a copy, so they must outlive it. RGBA32 means R,
        // G, B, A byte order on any endianness.
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(s->pixels.Data()),
                                                               s->pixels.Width(), s->pixels.Height(), 32,
                                                               s->pixels.Pitch(), SDL_PIXELFORMAT_RGBA32);
        auto file = (out / (name + ".png")).string();
        if (!surf || IMG_SavePNG(surf, file.c_str()) != 0) {
            std::cerr << "gen_sprites: cannot write " << file << ": " << SDL_GetError() << "\n";
            return 1;
        }
        // Frees the surface alone; SDL leaves borrowed pixels to their owner.
        SDL_FreeSurface(surf);
    }
    std::cout << "gen_sprites: " << reg.Count() << " sprites in " << out << "\n";
    return 0;
}
