#pragma once
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window: portrait, resizable, high-DPI aware; the design picture is letterboxed into
// whatever size the player gives it. Presents with vsync and also caps the frame rate at the
// runtime's target (a compositor without vsync would otherwise spin).
//
// Its first frame is a launch screen, as a phone shows while an app starts: the whole window in the
// colour of the first scene's bottom layer (the splash's sky), at once. The scene's pictures come
// from the next frame on: the first textured draw is the dearest of the run (the driver readies its
// pipeline for blended textures), and a window that shows the sky's colour at once looks ready sooner
// than one that waits for the whole picture.
class Window final : public RenderBackend {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window (size in screen points). False, with a log line, when there is no display.
    bool Open(const std::string& title, int width = 540, int height = 960);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    void DrawFrame(Runtime& runtime) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // A point in window coordinates (mouse events) as a world position; false in the bars.
    bool WindowToWorld(float x, float y, Vec3& world) const;
    // A touch position (0..1 over the window) as a world position.
    bool NormalizedToWorld(float nx, float ny, Vec3& world) const;

    SDL_Window* Handle() const { return window_; }
    Renderer* GetRenderer() { return renderer_.get(); }
    const Camera& GetCamera() const { return renderer_->GetCamera(); }

private:
    void SyncOutputSize();
    void WaitForFrameSlot(int targetFps);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Runtime* last_ = nullptr;
    unsigned long long lastPresent_ = 0;  // performance counter
    bool launched_ = false;               // the launch screen has been shown
    bool videoInit_ = false;
};

}  // namespace engine
