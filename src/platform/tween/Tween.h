#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class SceneObject;
class TweenManager;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

enum class LoopType { Restart, Yoyo, Incremental };

// The eased fraction of the way for t in [0, 1] (t is clamped).
float Evaluate(Ease ease, float t);

// What a tween animates, written by the typed helpers: `Capture` reads the
// start value when the tween actually starts, `Apply` writes the value at an
// eased fraction `e` of the way, `loop` being the number of completed loops
// (incremental loops move the start along).
struct TweenTrack {
    virtual ~TweenTrack() = default;
    virtual void Capture(bool relative, bool from) = 0;
    virtual void Apply(float e, int loop) = 0;
    // Punch-like tracks ignore the ease and drive the whole curve themselves.
    virtual bool OwnsCurve() const { return false; }
    // The tween has ended: let go of what the track holds (callbacks and what they captured).
    virtual void Drop() {}
};

namespace detail {
struct TweenState;

// What keeps a tween alive: every handle to it and the manager's list count. Plain counts, not
// atomic ones: tweens are made, run and let go on the game's one thread, and a level starts dozens.
struct TweenCount {
    int refs = 0;
    void (*destroy)(TweenCount*) = nullptr;  // frees the block the tween was made in
};

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(TweenCount* p) : p_(p) {
        if (p_) ++p_->refs;
    }
    TweenRef(const TweenRef& o) : p_(o.p_) {
        if (p_) ++p_->refs;
    }
    TweenRef(TweenRef&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    TweenRef& operator=(TweenRef o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~TweenRef() {
        if (p_ && --p_->refs == 0) p_->destroy(p_);
    }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const TweenRef& o) const { return p_ == o.p_; }
    // Where the state is known (TweenState.h): the tween's own code.
    inline TweenState* get() const;
    inline TweenState* operator->() const;

private:
    TweenCount* p_ = nullptr;
};
}  // namespace detail

// A cheap handle to a tween (shared state). Every call on a tween that has
// ended or was killed does nothing, so a handle may be kept around freely.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 is infinite. With Yoyo and an even count the tween ends where it began.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value captured when the tween starts.
    Tween& SetRelative(bool relative = true);
    // true: runs on unscaled time (keeps moving under a time scale of 0).
    Tween& SetUpdate(bool realtime);
    Tween& SetId(std::string id);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnStart(std::function<void()> fn);
    // Runs from the given value to the current one instead.
    Tween& From();

    // Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end value (of the last loop) and runs OnComplete, then ends.
    void Complete();

    bool IsActive() const;   // not yet ended or killed
    bool IsPlaying() const;  // active and past its delay
    float Duration() const;  // of one loop, without the delay
    float Elapsed() const;   // within the current loop, without the delay
    int CompletedLoops() const;
    const std::string& Id() const;

    bool operator==(const Tween& o) const { return state_ == o.state_; }

private:
    friend class TweenManager;
    explicit Tween(detail::TweenRef state) : state_(std::move(state)) {}
    detail::TweenRef state_;
};

}  // namespace engine
