/*
 * Writes an SDL surface to disk as a PNG through SDL2_image, called directly in an Emscripten
 * build and elsewhere through a function pointer looked up at run time.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SavePng(SDL_Surface* picture, const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    return IMG_SavePNG(picture, file.string().c_str()) == 0;
#else
    // Loaded once and kept for the life of the process.
    static const auto save = []() -> decltype(&IMG_SavePNG) {
        void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
        return library ? reinterpret_cast<decltype(&IMG_SavePNG)>(SDL_LoadFunction(library, "IMG_SavePNG"))
                       : nullptr;
    }();
    // A failed lookup is kept as well, so later calls end here without another try.
    if (!save) {
        SDL_SetError("SDL2_image cannot be loaded");
        return false;
    }
    return save(picture, file.string().c_str()) == 0;
#endif
}

}  // namespace engine
