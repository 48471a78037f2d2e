#pragma once
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// Draws into a picture in memory with SDL's software renderer: no display and no GPU needed
// (screenshots, tests, benchmarks).
class OffscreenRenderer final : public RenderBackend {
public:
    explicit OffscreenRenderer(int width = 1080, int height = 1920);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    void DrawFrame(Runtime& runtime) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // The pixel of the last frame (x right, y down, from the top-left corner).
    Color PixelAt(int x, int y) const;
    int Width() const;
    int Height() const;
    Renderer& GetRenderer() { return *renderer_; }
    const Camera& GetCamera() const { return renderer_->GetCamera(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
