#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Component;
class Runtime;

// The timed work of one runtime, run in step 4 of the frame: first the timed
// invocations that are due, then the routines whose wait is over, each kind in
// the order it was started.
//
// - An invocation fires once, or repeats with a first delay and a period, in the
//   first frame whose time (scaled, or unscaled for real time) reaches its due
//   time. It waits while its owner's object is inactive. A repeat fires at most
//   once a frame; one that fell more than a period behind counts on from now.
// - A routine runs at once until its first wait and resumes on the main thread
//   once the wait is over. Stopping it, deactivating its owner's object or
//   destroying the owner ends it; what is left of it never runs, and a routine
//   stopped from inside its own run is freed once it has suspended.
// - Cancelling never runs a callback.
//
// Game code reaches it through Component (Invoke, StartRoutine and their kin).
class Scheduler {
public:
    // Reads the runtime's times and frame count; the runtime owns the scheduler.
    explicit Scheduler(const Runtime& runtime);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- invocations (period < 0: once)
    void AddInvocation(Component& owner, std::string key, std::function<void()> fn, double delay,
                       double period, bool realtime);
    // Every invocation of the owner, or only those under `key` when it is given.
    void CancelInvocations(const Component* owner, const std::string* key);
    bool HasInvocation(const Component* owner, const std::string* key) const;
    std::size_t InvocationCount() const { return invocations_.size(); }

    // ---- routines
    // An inactive or destroyed owner gets no routine (a warning, and the "none" handle).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const { return routines_.size(); }
    // `co_await child` inside a running routine: the child starts under the same
    // owner, and the parent resumes once the child has ended.
    void AwaitChildRoutine(Routine& child, Routine::Handle parent);

    // Stops everything the owner started, without running any of it.
    void CancelAllOf(const Component* owner);
    // Frees every routine and drops every invocation (the runtime is going away).
    void Clear();

    // Step 4 of the frame.
    void RunDue();

private:
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
    };
    struct Invocation {
        std::uint64_t id;
        Component* owner;
        std::string key;
        std::function<void()> fn;
        double due;
        double period;  // < 0: once
        bool realtime;
    };

    void RunInvocations();
    void ResumeRoutines();
    // Resumes until the routine's next wait; false when it is over (finished or stopped).
    bool ResumeOne(const RoutineEntry& entry);
    bool WaitOver(const RoutineWait& wait) const;
    void Forget(std::uint64_t routineId);
    static bool OwnerCanRun(const Component& owner);

    const Runtime& runtime_;
    std::vector<RoutineEntry> routines_;
    std::vector<Routine::Handle> running_;
    std::vector<Routine::Handle> stoppedWhileRunning_;
    std::vector<Invocation> invocations_;
    std::vector<std::uint64_t> invocationIds_, routineIds_;  // the snapshots of a frame's walks
    bool walkingInvocations_ = false, walkingRoutines_ = false;
    std::uint64_t nextId_ = 1;
    Component* resumingOwner_ = nullptr;
};

}  // namespace engine
