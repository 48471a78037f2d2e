#pragma once
// Writes a picture as a PNG file (screenshots). SDL2_image does the writing; on the desktop it is
// loaded by the first picture written, not linked: its readers of JPEG, TIFF and WebP bring a
// handful of libraries that a start of the game does not need.
#include <filesystem>

struct SDL_Surface;

namespace engine {

// False when the file cannot be written or SDL2_image is missing; the reason is in SDL_GetError().
bool SavePng(SDL_Surface* picture, const std::filesystem::path& file);

}  // namespace engine
