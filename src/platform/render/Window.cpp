/*
 * Owns the SDL window, the SDL renderer and the Renderer drawing through it, and turns pointer
 * positions into world positions. Open builds them in that order and Close takes them down in
 * reverse; a failure after video has started also goes through Close, so no half-built window
 * stays behind. DrawFrame matches the output size, draws, waits for the frame's time slot and
 * presents. SaveScreenshot redraws the runtime that the last DrawFrame remembered.
 */
#include "platform/render/Window.h"

#include <cmath>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/render/PngFile.h"

namespace engine {

Window::~Window() {
    Close();
}

bool Window::Open(const std::string& title, int width, int height) {
    // A call on an open window succeeds without applying the new title or size.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("window: no video ({}); run with --headless where there is no display", SDL_GetError());
        return false;
    }
    // Set only once the subsystem has started, so that Close pairs the init with exactly one quit.
    videoInit_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // One tap is one tap: touches also make synthetic mouse events, which input ignores by id.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Fit the portrait window on the screen: shrink it to 90% of the usable height when taller.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
        // Width comes first because it needs the old height. With 540x960 and 800 usable, width is
        // 540 * 800 * 9 / 10 / 960 = 405 and height 720, the same 9:16 shape.
        width = width * usable.h * 9 / 10 / height;
        height = usable.h * 9 / 10;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        spdlog::error("window: cannot open ({})", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        spdlog::error("window: no renderer ({})", SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    spdlog::info("window: {}x{} points, renderer {}", width, height, info.name ? info.name : "?");
    renderer_ = std::make_unique<Renderer>(sdl_);
    SyncOutputSize();
    return true;
}

// Can run repeatedly, as the destructor calls it again: each handle is tested and then cleared.
// The Renderer goes before the SDL renderer it draws with, and that goes before its window.
void Window::Close() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    sdl_ = nullptr;
    window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInit_ = false;
}

void Window::SyncOutputSize() {
    int w = 0, h = 0;
    // Asks for pixels, which on a high-DPI screen outnumber the window's points. If the query
    // fails, the previous size stays in force.
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) == 0) renderer_->SetOutputSize(w, h);
}

void Window::DrawFrame(Runtime& runtime) {
    if (!renderer_) return;
    // SaveScreenshot draws through this pointer later, so the runtime must still be alive then.
    last_ = &runtime;
    SyncOutputSize();
    if (!launched_) {
        launched_ = true;
        const Color launch = renderer_->LaunchColor(runtime);
        SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(std::lround(launch.r * 255)),
                               static_cast<Uint8>(std::lround(launch.g * 255)),
                               static_cast<Uint8>(std::lround(launch.b * 255)), 255);
        SDL_RenderClear(sdl_);
    } else {
        renderer_->Draw(runtime);
    }
    WaitForFrameSlot(runtime.targetFrameRate);
    SDL_RenderPresent(sdl_);
}

void Window::WaitForFrameSlot(int targetFps) {
    if (targetFps <= 0) targetFps = 60;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 slot = freq / static_cast<Uint64>(targetFps);
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastPresent_ && now - lastPresent_ < slot) {
        // At 60 fps and 1,000,000,000 ticks a second a slot is 16,666,666 ticks; with 10,000,000
        // gone, 6,666,666 remain, which gives 6 ms. The fraction is dropped.
        Uint64 waitMs = (slot - (now - lastPresent_)) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    }
    // Taken after the wait but before the present, so time spent blocking on vsync counts towards
    // the next slot.
    lastPresent_ = SDL_GetPerformanceCounter();
}

bool Window::SaveScreenshot(const std::filesystem::path& file) {
    if (!renderer_ || !last_) return false;
    // The back buffer is undefined after a present, so draw the frame once more and read it.
    SyncOutputSize();
    renderer_->Draw(*last_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              SavePng(s, file);
    if (!ok) spdlog::error("window: cannot write the screenshot {} ({})", file.string(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool Window::WindowToWorld(float x, float y, Vec3& world) const {
    if (!window_ || !renderer_) return false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return false;
    // Both values are in window points, so the quotient is free of pixel density: x = 270 in a 540
    // wide window is 0.5 on any display.
    return NormalizedToWorld(x / ww, y / wh, world);
}

bool Window::NormalizedToWorld(float nx, float ny, Vec3& world) const {
    if (!renderer_) return false;
    const Camera& cam = renderer_->GetCamera();
    float px = nx * cam.OutputWidth(), py = ny * cam.OutputHeight();
    // The viewport is in output pixels; a point in the bars leaves `world` untouched.
    if (!cam.Viewport().Contains(px, py)) return false;
    world = cam.PixelToWorld(px, py);
    return true;
}

}  // namespace engine
