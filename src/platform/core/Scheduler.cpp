#include "platform/core/Scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace engine {

namespace {
// Slack for rounding in summed times: 0.1 + 0.2 is slightly more than 0.3, so a strict comparison
// at 0.3 would miss that due time.
constexpr double kEpsilon = 1e-9;
constexpr double kShortestPeriod = 1e-6;
}  // namespace

Scheduler::Scheduler(const Runtime& runtime) : runtime_(runtime) {}

Scheduler::~Scheduler() {
    Clear();
}

// Frees frames at once, without the deferral in StopRoutine, so no routine may be running when
// this is called.
void Scheduler::Clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    invocations_.clear();
}

bool Scheduler::OwnerCanRun(const Component& owner) {
    return !owner.IsDestroyed() && !owner.Owner().IsDestroyed() && owner.Owner().ActiveInHierarchy();
}

void Scheduler::CancelAllOf(const Component* owner) {
    StopRoutinesOf(owner);
    CancelInvocations(owner, nullptr);
}

void Scheduler::RunDue() {
    RunInvocations();
    ResumeRoutines();
}

// ---------------------------------------------------------------- invocations

void Scheduler::AddInvocation(Component& owner, std::string key, std::function<void()> fn, double delay,
                              double period, bool realtime) {
    // The delay counts on the chosen clock: with time 5 and unscaledTime 12, a delay of 2 gives 7
    // or 14.
    double base = realtime ? runtime_.unscaledTime : runtime_.time;
    invocations_.push_back(
        {nextId_++, &owner, std::move(key), std::move(fn), base + delay, period, realtime});
}

void Scheduler::CancelInvocations(const Component* owner, const std::string* key) {
    std::erase_if(invocations_,
                  [&](const Invocation& i) { return i.owner == owner && (!key || i.key == *key); });
}

bool Scheduler::HasInvocation(const Component* owner, const std::string* key) const {
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& i) { return i.owner == owner && (!key || i.key == *key); });
}

void Scheduler::RunInvocations() {
    // A callback may add or cancel invocations: walk a snapshot of the ids (kept between frames).
    std::vector<std::uint64_t> nested;
    auto& ids = walkingInvocations_ ? nested : invocationIds_;
    struct Leave {
        bool& flag;
        bool outer;
        ~Leave() {
            if (outer) flag = false;
        }
    } leave{walkingInvocations_, !walkingInvocations_};
    walkingInvocations_ = true;
    ids.clear();
    for (auto& i : invocations_) ids.push_back(i.id);
    for (auto id : ids) {
        auto it =
            std::find_if(invocations_.begin(), invocations_.end(), [id](auto& i) { return i.id == id; });
        if (it == invocations_.end()) continue;
        if (!it->owner->Owner().ActiveInHierarchy() || it->owner->IsDestroyed()) continue;
        double now = it->realtime ? runtime_.unscaledTime : runtime_.time;
        if (now + kEpsilon < it->due) continue;
        // The callback is moved out while it runs (it may cancel its own invocation) and a
        // repeating one is put back afterwards if it is still listed.
        std::function<void()> fn = std::move(it->fn);
        const bool repeats = it->period >= 0;
        if (!repeats) {
            invocations_.erase(it);
        } else {
            it->due += std::max(it->period, kShortestPeriod);
            if (it->due + kEpsilon < now) it->due = now + it->period;
        }
        fn();
        if (repeats) {
            auto back =
                std::find_if(invocations_.begin(), invocations_.end(), [id](auto& i) { return i.id == id; });
            if (back != invocations_.end() && !back->fn) back->fn = std::move(fn);
        }
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!OwnerCanRun(owner)) {
        spdlog::warn("a routine was started on an inactive or destroyed {}; it does not run",
                     owner.TypeName());
        return {};
    }
    std::uint64_t id = nextId_++;
    routines_.push_back({id, &owner, routine.Release()});
    // A copy, since the first run may start or stop routines and so move or erase the listed
    // entry.
    RoutineEntry entry = routines_.back();
    if (!ResumeOne(entry)) Forget(id);
    return {id};
}

void Scheduler::AwaitChildRoutine(Routine& child, Routine::Handle parent) {
    Component* owner = resumingOwner_;
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    // Id 0 is never handed out, so without an owner the wait counts as over on the next check. The
    // child runs to its first wait inside this call, before the parent's wait is set.
    w.child = owner ? StartRoutine(*owner, std::move(child)).id : 0;
    parent.promise().wait = std::move(w);
}

bool Scheduler::ResumeOne(const RoutineEntry& entry) {
    // Runs nest when a routine starts another, so the outer owner is saved here and restored
    // afterwards.
    Component* previousOwner = resumingOwner_;
    resumingOwner_ = entry.owner;
    entry.handle.promise().wait = {};
    running_.push_back(entry.handle);
    entry.handle.resume();
    running_.pop_back();
    resumingOwner_ = previousOwner;
    // Read before any destroy, because the promise lives inside the frame.
    bool finished = entry.handle.promise().finished;
    // Stopped from inside its own run: its frame could only be freed now.
    if (auto d = std::find(stoppedWhileRunning_.begin(), stoppedWhileRunning_.end(), entry.handle);
        d != stoppedWhileRunning_.end()) {
        stoppedWhileRunning_.erase(d);
        entry.handle.destroy();
        return false;
    }
    return !finished;
}

// Drops a routine that is over, if it is still listed (one stopped during its run is not).
void Scheduler::Forget(std::uint64_t routineId) {
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [routineId](auto& r) { return r.id == routineId; });
    if (it == routines_.end()) return;
    if (it->handle) it->handle.destroy();
    routines_.erase(it);
}

bool Scheduler::WaitOver(const RoutineWait& w) const {
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Seconds:
            return runtime_.time + kEpsilon >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return runtime_.unscaledTime + kEpsilon >= w.until;
        case RoutineWait::Kind::NextFrame:
            return runtime_.frameCount > w.frame;
        case RoutineWait::Kind::Until:
            return !w.predicate || w.predicate();
        case RoutineWait::Kind::Routine:
            // An unlisted child has finished, was stopped or never started; each lets the parent
            // go on.
            return !IsRoutineRunning({w.child});
    }
    return true;
}

void Scheduler::ResumeRoutines() {
    // A routine may start or stop others: walk a snapshot of the ids (kept between frames).
    std::vector<std::uint64_t> nested;
    auto& ids = walkingRoutines_ ? nested : routineIds_;
    struct Leave {
        bool& flag;
        bool outer;
        ~Leave() {
            if (outer) flag = false;
        }
    } leave{walkingRoutines_, !walkingRoutines_};
    walkingRoutines_ = true;
    ids.clear();
    for (auto& r : routines_) ids.push_back(r.id);
    for (auto id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; });
        if (it == routines_.end()) continue;
        if (!WaitOver(it->handle.promise().wait)) continue;
        RoutineEntry entry = *it;
        if (!ResumeOne(entry)) Forget(id);
    }
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == handle.id; });
    if (it == routines_.end()) return;
    Routine::Handle h = it->handle;
    // Unlisted before the frame is freed, so destructors of the routine's locals that call back
    // here no longer find it.
    routines_.erase(it);
    // A routine that is running right now (it stopped itself, or destroyed its
    // owner) is freed once it has suspended.
    if (std::find(running_.begin(), running_.end(), h) != running_.end()) {
        stoppedWhileRunning_.push_back(h);
        return;
    }
    h.destroy();
}

void Scheduler::StopRoutinesOf(const Component* owner) {
    if (std::none_of(routines_.begin(), routines_.end(), [owner](auto& r) { return r.owner == owner; }))
        return;
    std::vector<std::uint64_t> ids;
    for (auto& r : routines_)
        if (r.owner == owner) ids.push_back(r.id);
    for (auto id : ids) StopRoutine({id});
}

bool Scheduler::IsRoutineRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == handle.id; });
}

}  // namespace engine
