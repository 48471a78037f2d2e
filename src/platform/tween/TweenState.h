#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine::detail {

// The shared state behind a Tween handle. Owned by the manager's list and by
// every handle; the manager drops it (and what it captured) once it has ended.
struct TweenState : TweenCount {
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

// Blocks of one size, kept once their tween is gone and handed to the next one: after a level or two a
// tween starts without a trip to the heap. A game runs a few hundred tweens at most, so what is kept is
// never given back. The sanitizer builds leave it to the heap, which tells a late use of a block.
template <std::size_t Size, std::size_t Align>
struct TweenBlocks {
    struct Free {
        Free* next;
    };
    static inline Free* free = nullptr;

    static void* Take() {
#if !defined(__SANITIZE_ADDRESS__)
        if (Free* f = free) {
            free = f->next;
            return f;
        }
#endif
        return ::operator new(Size, std::align_val_t(Align));
    }
    static void Give(void* p) {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p, std::align_val_t(Align));
#else
        auto* f = static_cast<Free*>(p);
        f->next = free;
        free = f;
#endif
    }
};

// A tween of class T in a block of its size; the last handle to let go of it frees the block.
template <class T, class... A>
TweenRef MakeTween(A&&... args) {
    using Blocks = TweenBlocks<sizeof(T), alignof(T)>;
    void* block = Blocks::Take();
    T* made;
    try {
        made = new (block) T(std::forward<A>(args)...);
    } catch (...) {
        Blocks::Give(block);
        throw;
    }
    made->destroy = [](TweenCount* count) {
        T* tween = static_cast<T*>(static_cast<TweenState*>(count));
        tween->~T();
        Blocks::Give(tween);
    };
    return TweenRef(made);
}

// A tween with its track in the same heap block: starting one allocates once.
template <class Track>
struct TweenWithTrack final : TweenState {
    Track inlineTrack;

    template <class... A>
    explicit TweenWithTrack(A&&... args) : inlineTrack(std::forward<A>(args)...) {
        track = &inlineTrack;
    }
};

inline TweenState* TweenRef::get() const {
    return static_cast<TweenState*>(p_);
}
inline TweenState* TweenRef::operator->() const {
    return get();
}

}  // namespace engine::detail

namespace engine {

template <class Track, class... A>
Tween TweenManager::AddInPlace(SceneObject* owner, const void* target, float duration, A&&... args) {
    auto s = detail::MakeTween<detail::TweenWithTrack<Track>>(std::forward<A>(args)...);
    s->owner = owner;
    s->target = target;
    s->duration = duration > 0 ? duration : 0;
    return Register(std::move(s));
}

}  // namespace engine
