#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/EventSlot.h"
#include "platform/core/Math.h"

union SDL_Event;

namespace engine {

class Runtime;
class DragScroll;

// SDL's events into the game: a tap (mouse or touch, one input) goes to the UI dispatcher, and when
// the UI does not take it, to the collider under the point (OnTap; TapTargets). A tap counts when the
// finger lands, except on a scrolling list (DragScroll), where it waits for the release: a finger
// that moves first drags the list and taps nothing; a mouse wheel scrolls the list under the pointer. Going
// to the background, focus and closing reach the components' pause/focus/quit hooks; the store is flushed
// after a pause and a quit. The system's app events (phones) come through SDL's event filter, which a phone
// calls on its own UI thread: the filter only records them, and the input phase runs their hooks on the main
// thread as soon as each poll of the queue returns. A phone holds the game's thread inside a later
// poll once it has gone to the background, so the pause hooks and the save come before that.
class InputRouter {
public:
    explicit InputRouter(Runtime& runtime);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Maps a position given as a fraction of the window (0..1 both ways, y down) to the world;
    // false outside the picture (the letterbox bars). Until set, the window is taken to show
    // the design picture exactly.
    std::function<bool(float nx, float ny, Vec3& world)> toWorld;
    // Window size in points for mouse coordinates; 0 = the size of the event's window, or the
    // design size 1080 x 1920 when it has none.
    int windowWidth = 0, windowHeight = 0;
    // What closing the window does. The default runs the quit hooks, flushes the store and asks
    // the loop to end; the app replaces it with its own shutdown.
    std::function<void()> onQuit;
    // The back key (Android back, Escape) goes to the topmost open BackHandler of the scenes; when
    // none is open, to this slot's handlers, and with none of those either it closes the game.
    EventSlot<> backPressed;

    // Handles every queued SDL event and every recorded app event; called in the input phase of each
    // frame once attached.
    void PumpEvents();
    void Attach();
    void Detach();
    // One event, on the main thread; true when it was a tap that something took.
    bool Handle(const SDL_Event& event);
    // A tap at a world point: UI first, then the colliders. True when something took it.
    bool TapAt(Vec3 world);
    // The back key, as a key press delivers it.
    void Back();

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool Paused() const { return paused_; }

    int Taps() const { return taps_; }

private:
    // Any thread: records the app events for the main thread and handles nothing itself.
    static int EventFilter(void* self, SDL_Event* event);
    void DeliverRecorded();
    bool MapToWorld(float nx, float ny, Vec3& world) const;
    bool MouseToWorld(std::uint32_t windowId, float x, float y, Vec3& world) const;
    // One finger or the left mouse button: down, moved, up (a point off the picture lifts it).
    bool PointerDown(Vec3 world);
    void PointerMoved(Vec3 world);
    bool PointerUp();
    void Wheel(Vec3 world, float notches);

    Runtime& runtime_;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
    bool attached_ = false;
    int taps_ = 0;
    // The press in progress on a scrolling list.
    struct Press {
        bool down = false;
        bool dragging = false;
        Vec3 start, last;
        DragScroll* scroll = nullptr;
    } press_;
    Vec3 mouse_;  // where the mouse was last seen, for the wheel
    void* previousFilterData_ = nullptr;
    int (*previousFilter_)(void*, SDL_Event*) = nullptr;
    std::mutex recordedMutex_;
    std::vector<std::uint32_t> recorded_;  // app event types, oldest first
};

}  // namespace engine
