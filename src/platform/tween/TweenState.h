#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Tween.h"

namespace engine::detail {

// The shared state behind a Tween handle. Owned by the manager's list and by
// every handle; the manager drops it (and what it captured) once it has ended.
struct TweenState {
    SceneObject* owner = nullptr;
    const void* target = nullptr;
    std::unique_ptr<TweenTrack> track;  // null for a delayed call

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: infinite
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;
    bool realtime = false;
    std::string id;
    std::function<void()> onUpdate, onComplete, onStart;

    double waited = 0;   // of the delay
    double elapsed = 0;  // within the current loop
    int completedLoops = 0;
    bool active = true;
    bool started = false;
    bool finishing = false;          // jumping to the end: a callback asking again does nothing
    std::uint64_t createdFrame = 0;  // a tween does not move in the frame it was made

    void Step(double dt);
    void Begin();
    void Finish();
    void End(bool runComplete);
    void Release();

private:
    void ApplyAt(double t, int loop);
};

}  // namespace engine::detail
