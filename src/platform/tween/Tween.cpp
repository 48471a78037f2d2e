/*
 * Runs one tween through its life and implements the handle that configures it.
 * TweenManager::Update feeds frame time to Step, which waits out the delay, lets Begin capture the
 * start value, writes eased values through ApplyAt and closes with Finish and End. Handle and
 * manager share one TweenState. User callbacks and setters may kill the tween midway, so `active`
 * is checked again after them. Ending only clears that flag; the manager calls Release later.
 */
#include "platform/tween/Tween.h"

#include <tweeny/easing.h>
#include <algorithm>

#include "platform/tween/TweenState.h"

namespace engine {

namespace {

// A little slack so a tween (or delay) that is due in this frame's time is not
// pushed to the next frame by float rounding.
constexpr double kTimeEpsilon = 1e-5;

// From 0 to 1 the curve yields the fraction itself; back and elastic curves leave that range on
// the way.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Returning exactly 0 and 1 at the ends, whatever the curve rounds to, lets the tracks land
    // exactly on their start and end values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return Run(E::linear, t);
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
    }
    return t;
}

// ---------------------------------------------------------------- state

namespace detail {

void TweenState::Step(double dt) {
    if (!started) {
        waited += dt;
        if (waited + kTimeEpsilon < delay) return;
        // With a delay of 0.5 and 0.52 waited, 0.02 goes into the animation. The max covers a
        // start granted by the epsilon, where the difference is slightly negative.
        dt = std::max(0.0, waited - delay);  // the part of this frame past the delay counts
        Begin();
        if (!active) return;
    }
    // Must come before the loop: a zero duration with endless loops would never leave it, and the
    // division below needs a nonzero duration.
    if (duration <= 0) {
        Finish();
        return;
    }
    elapsed += dt;
    // One long frame may cross several loops: with duration 0.5, 3 loops and elapsed 1.2, two are
    // taken off and the third is applied at 0.4.
    while (elapsed + kTimeEpsilon >= duration) {
        if (loops >= 0 && completedLoops + 1 >= std::max(1, loops)) {
            Finish();
            return;
        }
        elapsed = std::max(0.0, elapsed - duration);
        ++completedLoops;
    }
    ApplyAt(elapsed / duration, completedLoops);
    if (active && onUpdate) onUpdate();
}

// `started` is set before onStart, so a Complete called from that callback does not begin the
// tween twice. Relative and from are read here only; changing them later has no effect.
void TweenState::Begin() {
    started = true;
    if (track) track->Capture(relative, from);
    if (onStart) onStart();
}

void TweenState::Finish() {
    // The tween is still active while its last value is applied, so a setter or onUpdate calling
    // Complete would otherwise recurse.
    if (finishing) return;
    finishing = true;
    // Completing early jumps to the last loop, so a two-loop yoyo ends on loop 1, back at its
    // start. An endless tween finishes the loop it is in.
    int lastLoop = loops > 0 ? loops - 1 : completedLoops;
    completedLoops = lastLoop + 1;
    elapsed = duration;
    if (track) {
        ApplyAt(1.0, lastLoop);
        if (active && onUpdate) onUpdate();
    }
    if (active) End(true);
}

// The track is left alone, because this may be called from inside the track's own setter; Release
// lets go of it later. With `active` already false, onComplete cannot end the tween again.
void TweenState::End(bool runComplete) {
    if (!active) return;
    active = false;
    // Moved out first: the callback may drop the last handle to this tween.
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (runComplete && done) done();
}

// Handles can outlive the tween, so what the callbacks captured is freed now. This also breaks the
// cycle of a callback holding a handle to its own tween.
void TweenState::Release() {
    active = false;
    if (ownedTrack)
        ownedTrack.reset();
    else if (track)
        track->Drop();
    track = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onStart = nullptr;
}

void TweenState::ApplyAt(double t, int loop) {
    if (!track) return;
    // Odd yoyo loops mirror time before easing, so 0.25 becomes 0.75 and the way back retraces the
    // same curve.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    auto f = static_cast<float>(t);
    float e = track->OwnsCurve() ? f : Evaluate(ease, f);
    // Incremental passes the loop on: from 0 to 10, loop 2 at 0.5 gives 25. Other types pass 0 to
    // stay on the original stretch.
    track->Apply(e, loopType == LoopType::Incremental ? loop : 0);
}

}  // namespace detail

// ---------------------------------------------------------------- handle

namespace {
// Id returns a reference, so an empty handle needs a string that outlives the call.
const std::string kNoId;

// Setters on an ended tween are ignored, so a stale handle is harmless.
bool Live(const detail::TweenRef& s) {
    return s && s->active;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (!Live(state_)) return *this;
    state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!Live(state_)) return *this;
    state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!Live(state_)) return *this;
    // Any negative count means endless, and 0 becomes 1.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!Live(state_)) return *this;
    state_->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
    if (!Live(state_)) return *this;
    state_->realtime = realtime;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (!Live(state_)) return *this;
    state_->id = std::move(id);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (!Live(state_)) return *this;
    state_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (!Live(state_)) return *this;
    state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (!Live(state_)) return *this;
    state_->onStart = std::move(fn);
    return *this;
}

// Start and end are swapped at capture: a relative 10 on a value of 5 runs from 15 to 5.
Tween& Tween::From() {
    if (!Live(state_)) return *this;
    state_->from = true;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!Live(state_)) return;
    if (complete) {
        Complete();
        return;
    }
    state_->End(false);
}

void Tween::Complete() {
    if (!Live(state_)) return;
    auto keep = state_;  // callbacks may drop this handle
    // A tween still in its delay has captured nothing, so it must begin before Finish can apply an
    // end value. onStart may kill it.
    if (!keep->started) {
        keep->Begin();
        if (!keep->active) return;
    }
    keep->Finish();
}

bool Tween::IsActive() const {
    return state_ && state_->active;
}
bool Tween::IsPlaying() const {
    return state_ && state_->active && state_->started;
}
// The reads from here on also work on an ended tween: once completed, Elapsed equals Duration.
float Tween::Duration() const {
    return state_ ? static_cast<float>(state_->duration) : 0.0f;
}
float Tween::Elapsed() const {
    return state_ ? static_cast<float>(state_->elapsed) : 0.0f;
}
int Tween::CompletedLoops() const {
    return state_ ? state_->completedLoops : 0;
}
const std::string& Tween::Id() const {
    return state_ ? state_->id : kNoId;
}

}  // namespace engine
