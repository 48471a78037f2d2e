#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class Runtime;
class SceneObject;
class Transform;

// Runs every tween and delayed call of one runtime, in phase 5 of the frame.
// Each tween has an owner (its object's destruction cancels it, without
// callbacks) and a target (for "stop every tween on this target").
class TweenManager {
public:
    // Hooks itself to runtime.tweenPhase and runtime.objectDestroyed.
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of that runtime, created on first use and gone with the runtime.
    static TweenManager& Of(Runtime& runtime);
    static TweenManager& Current();

    Tween To(SceneObject* owner, const void* target, std::function<float()> get,
             std::function<void(float)> set, float end, float duration);
    Tween To(SceneObject* owner, const void* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 end, float duration);
    Tween To(SceneObject* owner, const void* target, std::function<int()> get, std::function<void(int)> set,
             int end, float duration);
    // Shakes around the start value: `vibrato` swings over the duration, each
    // smaller; elasticity (0..1) is how far a swing goes back past the start.
    // Ends exactly at the start value.
    Tween Punch(SceneObject* owner, const void* target, std::function<Vec3()> get,
                std::function<void(Vec3)> set, Vec3 punch, float duration, int vibrato = 10,
                float elasticity = 1);
    // A tween with no target; "kill all" ends it too.
    Tween DelayedCall(SceneObject* owner, float delay, std::function<void()> callback, bool realtime = false);
    // A tween of a value that lives as long as the owner does (a transform's own field, say): read
    // and written in place, with no getter and setter to call.
    Tween To(SceneObject* owner, const void* target, float* value, float end, float duration);
    Tween To(SceneObject* owner, const void* target, Vec3* value, Vec3 end, float duration);
    // For typed helpers elsewhere in the engine (ui, audio): a tween over any track.
    Tween Add(SceneObject* owner, const void* target, std::unique_ptr<TweenTrack> track, float duration);
    // The same with the track built inside the tween's own block (TweenState.h).
    template <class Track, class... A>
    Tween AddInPlace(SceneObject* owner, const void* target, float duration, A&&... args);

    // Stops every tween on this target; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // No callbacks run.
    void KillOwnedBy(const SceneObject* owner);
    int ActiveCount() const;
    bool IsTweening(const void* target) const;

    // Advances every tween by the runtime's deltaTime (or unscaledDeltaTime).
    // Tweens created during the update start advancing on the next one.
    void Update();

    Runtime& GetRuntime() const { return runtime_; }

private:
    friend class Tween;
    Tween Register(detail::TweenRef state);
    void Compact();

    Runtime& runtime_;
    std::vector<detail::TweenRef> tweens_;
    std::vector<detail::TweenRef> added_;  // created during an update
    bool updating_ = false;
};

// Transform helpers: owner = the transform's object, target = the transform.
Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, float uniform, float duration);
Tween DORotate(Transform& t, float zDegrees, float duration);
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
