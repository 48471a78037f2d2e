/*
 * Turns SDL events into taps, pause, focus, back and quit calls on a Runtime. While attached,
 * PumpEvents runs in the runtime's input phase and passes each polled event to Handle. App
 * lifecycle events take another path: EventFilter records them under a mutex and DeliverRecorded
 * later replays them through the same Handle. A press is mapped to world coordinates and offered
 * to the UI, then to physics. Pause and focus are forwarded only when they change.
 */
#include "platform/input/InputRouter.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIDispatcher.h"

namespace engine {

// SDL keeps the raw this pointer, so the router must stay at its address until the destructor puts
// the previous filter back. Several routers must be destroyed in reverse order, since each
// restores the filter it found.
InputRouter::InputRouter(Runtime& runtime) : runtime_(runtime) {
    SDL_GetEventFilter(&previousFilter_, &previousFilterData_);
    SDL_SetEventFilter(&InputRouter::EventFilter, this);
}

InputRouter::~InputRouter() {
    Detach();
    SDL_SetEventFilter(previousFilter_, previousFilterData_);
}

void InputRouter::Attach() {
    if (attached_) return;
    attached_ = true;
    runtime_.inputPhase.Add(this, [this] { PumpEvents(); });
}

void InputRouter::Detach() {
    if (!attached_) return;
    attached_ = false;
    runtime_.inputPhase.Remove(this);
}

void InputRouter::PumpEvents() {
    DeliverRecorded();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The poll may have taken in app events; they go first, before anything else of this frame.
        DeliverRecorded();
        Handle(e);
    }
    // The last poll, the one that returned no event, may have recorded app events as well; without
    // this call they would wait for the next frame.
    DeliverRecorded();
}

// SDL may call this from another thread, so it only notes the type and leaves the work to
// PumpEvents. Returning 0 keeps an event out of SDL's queue, so a recorded one is not handled
// twice.
int InputRouter::EventFilter(void* self, SDL_Event* e) {
    auto* router = static_cast<InputRouter*>(self);
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_APP_TERMINATING: {
            std::lock_guard lock(router->recordedMutex_);
            router->recorded_.push_back(e->type);
            return 0;
        }
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_LOWMEMORY:
            return 0;
        default:
            break;
    }
    // Other events are left to the filter that was installed before this one, which may still drop
    // them.
    if (router->previousFilter_) return router->previousFilter_(router->previousFilterData_, e);
    return 1;
}

void InputRouter::DeliverRecorded() {
    std::vector<std::uint32_t> events;
    {
        std::lock_guard lock(recordedMutex_);
        // Swapping empties the list in one step and lets Handle run without the lock, so game
        // callbacks do not hold up the filter.
        events.swap(recorded_);
    }
    for (std::uint32_t type : events) {
        SDL_Event e{};
        // The type is enough, because Handle reads no other field of the recorded events.
        e.type = type;
        Handle(e);
    }
}

// Takes coordinates as fractions of the window, 0 to 1. A toWorld callback replaces the whole
// mapping, including the range check.
bool InputRouter::MapToWorld(float nx, float ny, Vec3& world) const {
    if (toWorld) return toWorld(nx, ny, world);
    if (nx < 0 || ny < 0 || nx > 1 || ny > 1) return false;
    world = Camera::DesignToWorld(nx * Camera::kDesignWidth, ny * Camera::kDesignHeight);
    return true;
}

bool InputRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // A touch also arrives as a mouse event; the finger event below handles it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // A positive windowWidth or windowHeight takes precedence. With no windowWidth the
            // real window is asked, and the design size is the last resort. In a window 400 wide,
            // a click at x = 100 gives 0.25.
            float w = windowWidth > 0 ? static_cast<float>(windowWidth) : Camera::kDesignWidth;
            float h = windowHeight > 0 ? static_cast<float>(windowHeight) : Camera::kDesignHeight;
            if (SDL_Window* window = windowWidth > 0 ? nullptr : SDL_GetWindowFromID(e.button.windowID)) {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window, &ww, &wh);
                if (ww > 0 && wh > 0) w = static_cast<float>(ww), h = static_cast<float>(wh);
            }
            Vec3 world;
            return MapToWorld(e.button.x / w, e.button.y / h, world) && TapAt(world);
        }
        case SDL_FINGERDOWN: {
            Vec3 world;
            // SDL reports finger positions already normalised, so no window size is needed.
            return MapToWorld(e.tfinger.x, e.tfinger.y, world) && TapAt(world);
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            return false;
        case SDL_KEYDOWN:
            // Ignoring repeats makes a held key count once. If backPressed has listeners they
            // decide what happens; otherwise the key quits.
            if (e.key.repeat == 0 && (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                                      e.key.keysym.scancode == SDL_SCANCODE_ESCAPE)) {
                if (backPressed.Count() > 0)
                    backPressed.Raise();
                else
                    Quit();
            }
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return false;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return false;
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            Quit();
            return false;
        default:
            return false;
    }
}

// The tap is counted even if nothing is hit. A tap taken by the UI does not reach physics objects
// behind it.
bool InputRouter::TapAt(Vec3 world) {
    ++taps_;
    if (auto* ui = runtime_.FindInActiveScene<UIDispatcher>(true); ui && ui->Dispatch(world)) return true;
    return Physics2D::TapAt(runtime_, world);
}

void InputRouter::SetPaused(bool paused) {
    if (paused == paused_) return;
    // The flag changes before the callbacks run, so a second report of the same state, such as
    // minimised followed by hidden, stops at the check above.
    paused_ = paused;
    runtime_.SendApplicationPause(paused);
    // The system may end a paused game without another word: keep what was written.
    if (paused) PlayerPrefs::Save();
}

void InputRouter::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    runtime_.SendApplicationFocus(focused);
}

// Runs once, however many quit events arrive. An onQuit callback replaces the steps below, so
// saving and ending the run are then left to it. Otherwise the quit message goes out before Save,
// so that values written by its handlers are stored too.
void InputRouter::Quit() {
    if (quit_) return;
    quit_ = true;
    if (onQuit) {
        onQuit();
        return;
    }
    runtime_.SendApplicationQuit();
    PlayerPrefs::Save();
    runtime_.RequestQuit();
}

}  // namespace engine
