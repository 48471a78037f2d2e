/*
 * Sets up a chain of three, each drawing into the one before: a picture in memory, SDL's software
 * renderer on it, and the engine's renderer on top. If a link fails, the later ones stay null, and
 * drawing, saving and pixel reads check for that.
 */
#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/render/PngFile.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    // ARGB8888 is the software blitter's fast format: a third quicker than RGBA for a full board.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        spdlog::error("render: no offscreen picture of {}x{} ({})", width, height, SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        spdlog::error("render: no software renderer ({})", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    renderer_->SetOutputSize(width, height);
    renderer_->SetTargetPixels(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Taken down in reverse order of creation, since each link uses the one before it.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::DrawFrame(Runtime& runtime) {
    if (!renderer_) return;
    renderer_->Draw(runtime);
    // SDL may queue draw calls; flushing puts them into the picture before PixelAt or
    // SaveScreenshot reads it.
    SDL_RenderFlush(sdl_);
}

bool OffscreenRenderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!surface_) return false;
    if (!SavePng(surface_, file)) {
        spdlog::error("render: cannot write the screenshot {} ({})", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
    // The pitch counts bytes and may include padding, so the row is found bytewise and then
    // indexed in 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

int OffscreenRenderer::Width() const {
    return surface_ ? surface_->w : 0;
}
int OffscreenRenderer::Height() const {
    return surface_ ? surface_->h : 0;
}

}  // namespace engine
