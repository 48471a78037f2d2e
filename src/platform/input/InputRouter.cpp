/*
 * Turns SDL events into taps, scrolling, back, pause, focus and quit calls on the runtime. Once
 * attached, PumpEvents runs in the input phase and passes both polled events and those recorded by
 * the filter to Handle, so both kinds share one path. A press on a scrolling list is kept in
 * press_ from PointerDown to PointerUp, which decides between a tap and a drag; elsewhere
 * PointerDown taps at once. The pause, focus and quit flags keep a repeated event from running its
 * hooks again.
 */
#include "platform/input/InputRouter.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/BackHandler.h"
#include "platform/input/DragScroll.h"
#include "platform/input/TapTargets.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"

namespace engine {

InputRouter::InputRouter(Runtime& runtime) : runtime_(runtime) {
    // The earlier filter is kept for two uses: EventFilter passes on the events it does not take
    // itself, and the destructor puts it back.
    SDL_GetEventFilter(&previousFilter_, &previousFilterData_);
    SDL_SetEventFilter(&InputRouter::EventFilter, this);
    // A list that goes away mid-drag (a scene load) lets go of the finger.
    runtime_.objectDestroyed.Add(this, [this](SceneObject* o) {
        // press_ holds a bare pointer to the list, so it must be dropped before the next move or
        // release could use it.
        if (press_.scroll && &press_.scroll->Owner() == o) press_ = {};
    });
    runtime_.sceneLoaded.Add(this, [this](const std::string&) { press_ = {}; });
}

InputRouter::~InputRouter() {
    // The callbacks added to the runtime capture this object, so all of them have to be removed
    // before it is gone.
    Detach();
    runtime_.objectDestroyed.Remove(this);
    runtime_.sceneLoaded.Remove(this);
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
    // The poll that ends the loop returns no event but may still have recorded some; without this
    // call they would wait for the next frame.
    DeliverRecorded();
}

// Returning 0 keeps an event out of SDL's queue, so a recorded one reaches Handle only once,
// through DeliverRecorded. Returning 1 lets it through to the poll.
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
        // Dropped without a record: pausing hangs on WILLENTERBACKGROUND and resuming on
        // DIDENTERFOREGROUND, and these three have no hook here.
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_LOWMEMORY:
            return 0;
        default:
            break;
    }
    if (router->previousFilter_) return router->previousFilter_(router->previousFilterData_, e);
    return 1;
}

void InputRouter::DeliverRecorded() {
    std::vector<std::uint32_t> events;
    {
        // The list is swapped out under the lock and handled after it is released. Hooks and the
        // save can take long, and the filter on another thread must not wait for them.
        std::lock_guard lock(recordedMutex_);
        events.swap(recorded_);
    }
    for (std::uint32_t type : events) {
        SDL_Event e{};
        e.type = type;
        Handle(e);
    }
}

bool InputRouter::MapToWorld(float nx, float ny, Vec3& world) const {
    if (toWorld) return toWorld(nx, ny, world);
    // Without a mapper, positions outside the window are refused and the rest scale to the design
    // size: (0.5, 0.5) becomes design point (540, 960).
    if (nx < 0 || ny < 0 || nx > 1 || ny > 1) return false;
    world = Camera::DesignToWorld(nx * Camera::kDesignWidth, ny * Camera::kDesignHeight);
    return true;
}

bool InputRouter::MouseToWorld(std::uint32_t windowId, float x, float y, Vec3& world) const {
    // A width set by the owner wins and the event's window is then not asked. Otherwise the
    // window's size is used if it can be found and is not empty, with the design size as the last
    // resort. A click at x 270 in a window 540 wide gives the fraction 0.5.
    float w = windowWidth > 0 ? static_cast<float>(windowWidth) : Camera::kDesignWidth;
    float h = windowHeight > 0 ? static_cast<float>(windowHeight) : Camera::kDesignHeight;
    if (SDL_Window* window = windowWidth > 0 ? nullptr : SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (ww > 0 && wh > 0) w = static_cast<float>(ww), h = static_cast<float>(wh);
    }
    return MapToWorld(x / w, y / h, world);
}

bool InputRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        // A touch also arrives as a mouse event; the finger events below handle it.
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            Vec3 world;
            if (!MouseToWorld(e.button.windowID, e.button.x, e.button.y, world)) return false;
            mouse_ = world;
            return PointerDown(world);
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Vec3 world;
            if (MouseToWorld(e.motion.windowID, e.motion.x, e.motion.y, world)) {
                mouse_ = world;
                PointerMoved(world);
            }
            return false;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            return PointerUp();
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // preciseY carries fractions of a notch; when it is 0 the whole-number y is used. A
            // flipped direction is negated back, so positive means away from the user in either
            // mode.
            float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Wheel(mouse_, notches);
            return false;
        }
        case SDL_FINGERDOWN: {
            Vec3 world;
            return MapToWorld(e.tfinger.x, e.tfinger.y, world) && PointerDown(world);
        }
        case SDL_FINGERMOTION: {
            Vec3 world;
            if (MapToWorld(e.tfinger.x, e.tfinger.y, world)) PointerMoved(world);
            return false;
        }
        case SDL_FINGERUP:
            // The release position is not needed: a press ends even when the finger lifts outside
            // the picture.
            return PointerUp();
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
            // Repeats are ignored, so holding the key down closes one popup and not a whole stack
            // of them.
            if (e.key.repeat == 0 && (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                                      e.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
                Back();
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

bool InputRouter::TapAt(Vec3 world) {
    // Counts every tap sent on, including those that nothing takes.
    ++taps_;
    return TapTargets::TapAt(runtime_, world);
}

bool InputRouter::PointerDown(Vec3 world) {
    // A new press replaces the one in progress, so a second finger landing takes over from the
    // first.
    press_ = {};
    DragScroll* scroll = DragScroll::At(runtime_, world);
    if (!scroll) return TapAt(world);
    // On a list the finger may be starting a drag: the tap waits for the release.
    press_ = {.down = true, .dragging = false, .start = world, .last = world, .scroll = scroll};
    return false;
}

void InputRouter::PointerMoved(Vec3 world) {
    if (!press_.down || !press_.scroll) return;
    // The slop is tested on each axis from the landing point, and only until the drag begins. With
    // a slop of 24, a move to 20 px does nothing; at 30 px the drag starts and the list moves the
    // full 30. Sideways movement also starts a drag, which cancels the tap although the list moves
    // only along y.
    if (!press_.dragging &&
        std::fabs(Canvas::WorldToDesign(world.y - press_.start.y)) <= DragScroll::kDragSlop &&
        std::fabs(Canvas::WorldToDesign(world.x - press_.start.x)) <= DragScroll::kDragSlop)
        return;
    if (!press_.dragging) {
        press_.dragging = true;
        press_.last = press_.start;  // the list follows the finger from where it landed
    }
    // The finger moving up carries the list up, showing what lies below.
    press_.scroll->ScrollBy(Canvas::WorldToDesign(world.y - press_.last.y));
    press_.last = world;
}

bool InputRouter::PointerUp() {
    // Copied and cleared before the tap goes out, so that code run by the tap finds no press in
    // progress.
    const Press press = press_;
    press_ = {};
    if (!press.down || press.dragging) return false;
    // The tap goes where the finger landed, so a small drift before the release cannot move it to
    // a neighbouring row.
    return TapAt(press.start);
}

void InputRouter::Wheel(Vec3 world, float notches) {
    if (notches == 0) return;
    if (DragScroll* scroll = DragScroll::At(runtime_, world))
        // A wheel turned away from the user (positive) moves the view up towards the list's top.
        scroll->ScrollBy(-notches * scroll->wheelStep);
}

void InputRouter::Back() {
    if (BackHandler::HandleBack(runtime_)) return;
    if (backPressed.Count() > 0)
        backPressed.Raise();
    else
        Quit();
}

void InputRouter::SetPaused(bool paused) {
    // Several events can report the same change, such as a window being minimized and then hidden;
    // the hooks run for the first one only.
    if (paused == paused_) return;
    paused_ = paused;
    // The hooks run before the save, so that what they write to the store is saved too.
    runtime_.SendApplicationPause(paused);
    // The system may end a paused game without another word: keep what was written.
    if (paused) PlayerPrefs::Save();
}

void InputRouter::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    runtime_.SendApplicationFocus(focused);
}

void InputRouter::Quit() {
    if (quit_) return;
    // Set before any callback, so a quit asked for from inside one, or a second closing event,
    // does nothing.
    quit_ = true;
    if (onQuit) {
        // This replaces the whole default below, the quit hooks and the save included.
        onQuit();
        return;
    }
    runtime_.SendApplicationQuit();
    PlayerPrefs::Save();
    runtime_.RequestQuit();
}

}  // namespace engine
