#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine::detail {

// The shared state behind a Tween handle. Owned by the manager's list and by
// every handle; the manager drops it (and what it captured) once it has ended.
struct TweenState {
    SceneObject* owner = nullptr;
    const void* target = nullptr;
    TweenTrack* track = nullptr;             // null for a delayed call
    std::unique_ptr<TweenTrack> ownedTrack;  // a track made apart from its tween (TweenManager::Add)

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

// A tween with its track in the same heap block: starting one allocates once.
template <class Track>
struct TweenWithTrack final : TweenState {
    Track inlineTrack;

    template <class... A>
    explicit TweenWithTrack(A&&... args) : inlineTrack(std::forward<A>(args)...) {
        track = &inlineTrack;
    }
};

}  // namespace engine::detail

namespace engine {

template <class Track, class... A>
Tween TweenManager::AddInPlace(SceneObject* owner, const void* target, float duration, A&&... args) {
    auto s = std::make_shared<detail::TweenWithTrack<Track>>(std::forward<A>(args)...);
    s->owner = owner;
    s->target = target;
    s->duration = duration > 0 ? duration : 0;
    return Register(std::move(s));
}

}  // namespace engine
