#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenState.h"

namespace engine {

namespace {

// Exact at both ends: a tween that completes lands on its end value, not one float step short.
float Mix(float a, float b, float e, int loop) {
    float t = static_cast<float>(loop) + e;
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float e, int loop) {
    return {Mix(a.x, b.x, e, loop), Mix(a.y, b.y, e, loop), Mix(a.z, b.z, e, loop)};
}
int Mix(int a, int b, float e, int loop) {
    return static_cast<int>(std::lround(Mix(static_cast<float>(a), static_cast<float>(b), e, loop)));
}

// From a getter to an end value; the start is read when the tween starts.
template <class T>
struct ValueTrack final : TweenTrack {
    std::function<T()> get;
    std::function<void(T)> set;
    T endValue{};
    T start{}, end{};

    ValueTrack(std::function<T()> g, std::function<void(T)> s, T e)
        : get(std::move(g)), set(std::move(s)), endValue(e) {}

    void Capture(bool relative, bool from) override {
        start = get();
        end = relative ? start + endValue : endValue;
        if (from) std::swap(start, end);
    }
    void Apply(float e, int loop) override { set(Mix(start, end, e, loop)); }
    void Drop() override {
        get = nullptr;
        set = nullptr;
    }
};

// A value read and written in place.
template <class T>
struct FieldTrack final : TweenTrack {
    T* value;
    T endValue{};
    T start{}, end{};

    FieldTrack(T* v, T e) : value(v), endValue(e) {}

    void Capture(bool relative, bool from) override {
        start = *value;
        end = relative ? start + endValue : endValue;
        if (from) std::swap(start, end);
    }
    void Apply(float e, int loop) override { *value = Mix(start, end, e, loop); }
};

// Swings around the start value, each swing smaller than the last, the ones
// going back past the start scaled by the elasticity; ends on the start.
struct PunchTrack final : TweenTrack {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Vec3 punch;
    int swings;
    float elasticity;
    Vec3 start;

    PunchTrack(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 p, int n, float el)
        : get(std::move(g)), set(std::move(s)), punch(p), swings(n), elasticity(std::clamp(el, 0.0f, 1.0f)) {}

    bool OwnsCurve() const override { return true; }
    void Capture(bool, bool) override { start = get(); }
    void Drop() override {
        get = nullptr;
        set = nullptr;
    }

    // Offset at waypoint k of 0..swings, as a multiple of the punch.
    float Waypoint(int k) const {
        if (k <= 0 || k >= swings) return 0;
        float decay = static_cast<float>(swings - k) / static_cast<float>(swings - 1);
        return k % 2 == 1 ? decay : -elasticity * decay;
    }

    void Apply(float t, int) override {
        if (t <= 0 || t >= 1) {
            set(start);
            return;
        }
        float x = t * static_cast<float>(swings);
        int k = std::min(static_cast<int>(x), swings - 1);
        float u = x - static_cast<float>(k);
        float smooth = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
        float a = Waypoint(k), b = Waypoint(k + 1);
        set(start + punch * (a + (b - a) * smooth));
    }
};

// Managers made by Of(): one per runtime, destroyed with it. The map is never
// freed, so a runtime outliving static destruction does not meet a dead map.
std::unordered_map<const Runtime*, std::unique_ptr<TweenManager>>& Managers() {
    static auto* managers = new std::unordered_map<const Runtime*, std::unique_ptr<TweenManager>>();
    return *managers;
}

// The manager asked for last: nearly every call asks for the same one (there is one runtime).
struct LastAsked {
    const Runtime* runtime = nullptr;
    TweenManager* manager = nullptr;
};
LastAsked lastAsked;

// Lives in a handler of runtime.sceneLoaded, so it goes when that slot goes,
// i.e. while the runtime is being destroyed. sceneLoaded is declared after
// tweenPhase and objectDestroyed, so those are still there for the manager
// to unhook from.
struct ManagerGuard {
    const Runtime* runtime;
    explicit ManagerGuard(const Runtime* r) : runtime(r) {}
    ManagerGuard(const ManagerGuard&) = delete;
    ManagerGuard& operator=(const ManagerGuard&) = delete;
    ~ManagerGuard() {
        auto& managers = Managers();
        auto it = managers.find(runtime);
        if (it == managers.end()) return;
        if (lastAsked.runtime == runtime) lastAsked = {};
        auto manager = std::move(it->second);
        managers.erase(it);
    }
};

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
    runtime_.tweenPhase.Add(this, [this] { Update(); });
    runtime_.objectDestroyed.Add(this, [this](SceneObject* o) { KillOwnedBy(o); });
}

TweenManager::~TweenManager() {
    runtime_.tweenPhase.Remove(this);
    runtime_.objectDestroyed.Remove(this);
    for (auto& s : tweens_) s->Release();
    for (auto& s : added_) s->Release();
}

TweenManager& TweenManager::Of(Runtime& runtime) {
    if (lastAsked.runtime == &runtime) return *lastAsked.manager;
    auto& managers = Managers();
    if (auto it = managers.find(&runtime); it != managers.end()) {
        lastAsked = {&runtime, it->second.get()};
        return *it->second;
    }
    auto& manager = managers[&runtime];
    manager = std::make_unique<TweenManager>(runtime);
    auto guard = std::make_shared<ManagerGuard>(&runtime);
    runtime.sceneLoaded.Add(guard.get(), [guard](const std::string&) {});
    lastAsked = {&runtime, manager.get()};
    return *manager;
}

TweenManager& TweenManager::Current() {
    return Of(Runtime::Current());
}

Tween TweenManager::Register(detail::TweenRef state) {
    state->createdFrame = runtime_.frameCount;
    // A tween made for an object already on its way out would outlive it.
    if (state->owner && state->owner->IsDestroyed()) {
        state->Release();
        return Tween(std::move(state));
    }
    (updating_ ? added_ : tweens_).push_back(state);
    return Tween(std::move(state));
}

Tween TweenManager::Add(SceneObject* owner, const void* target, std::unique_ptr<TweenTrack> track,
                        float duration) {
    auto s = detail::MakeTween<detail::TweenState>();
    s->owner = owner;
    s->target = target;
    s->ownedTrack = std::move(track);
    s->track = s->ownedTrack.get();
    s->duration = std::max(0.0f, duration);
    return Register(std::move(s));
}

Tween TweenManager::To(SceneObject* owner, const void* target, std::function<float()> get,
                       std::function<void(float)> set, float end, float duration) {
    return AddInPlace<ValueTrack<float>>(owner, target, duration, std::move(get), std::move(set), end);
}

Tween TweenManager::To(SceneObject* owner, const void* target, std::function<Vec3()> get,
                       std::function<void(Vec3)> set, Vec3 end, float duration) {
    return AddInPlace<ValueTrack<Vec3>>(owner, target, duration, std::move(get), std::move(set), end);
}

Tween TweenManager::To(SceneObject* owner, const void* target, std::function<int()> get,
                       std::function<void(int)> set, int end, float duration) {
    return AddInPlace<ValueTrack<int>>(owner, target, duration, std::move(get), std::move(set), end);
}

Tween TweenManager::To(SceneObject* owner, const void* target, float* value, float end, float duration) {
    return AddInPlace<FieldTrack<float>>(owner, target, duration, value, end);
}

Tween TweenManager::To(SceneObject* owner, const void* target, Vec3* value, Vec3 end, float duration) {
    return AddInPlace<FieldTrack<Vec3>>(owner, target, duration, value, end);
}

Tween TweenManager::Punch(SceneObject* owner, const void* target, std::function<Vec3()> get,
                          std::function<void(Vec3)> set, Vec3 punch, float duration, int vibrato,
                          float elasticity) {
    // As many swings as vibrato per second of the punch, at least out and back.
    int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    return AddInPlace<PunchTrack>(owner, target, duration, std::move(get), std::move(set), punch, swings,
                                  elasticity);
}

Tween TweenManager::DelayedCall(SceneObject* owner, float delay, std::function<void()> callback,
                                bool realtime) {
    auto s = detail::MakeTween<detail::TweenState>();
    s->owner = owner;
    s->delay = std::max(0.0f, delay);
    s->realtime = realtime;
    s->onComplete = std::move(callback);
    return Register(std::move(s));
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    // A snapshot: completion actions may start or kill other tweens.
    std::vector<detail::TweenRef> hit;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (s->active && s->target == target) hit.push_back(s);
    int count = 0;
    for (auto& s : hit) {
        if (!s->active) continue;
        ++count;
        if (complete)
            Tween(s).Complete();
        else
            s->End(false);
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    std::vector<detail::TweenRef> all(tweens_);
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& s : all) {
        if (!s->active) continue;
        if (complete)
            Tween(s).Complete();
        else
            s->End(false);
    }
}

void TweenManager::KillOwnedBy(const SceneObject* owner) {
    if (!owner) return;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (s->owner == owner) s->End(false);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list) count += s->active ? 1 : 0;
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (s->active && s->target == target) return true;
    return false;
}

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    const double scaled = runtime_.deltaTime;
    const double unscaled = runtime_.unscaledDeltaTime;
    const auto frame = runtime_.frameCount;
    // By index: tweens made meanwhile wait in added_, so this list does not grow.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto s = tweens_[i];
        if (!s->active) continue;
        double dt = s->createdFrame == frame ? 0.0 : (s->realtime ? unscaled : scaled);
        s->Step(dt);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const auto& s) {
        if (s->active) return false;
        s->Release();
        return true;
    });
    for (auto& s : added_)
        if (s->active)
            tweens_.push_back(std::move(s));
        else
            s->Release();
    added_.clear();
}

}  // namespace engine
