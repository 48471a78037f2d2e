/*
 * Each wait function fills in a description that the awaiter moves into the coroutine's promise.
 * Deadlines and frame numbers are fixed when the function is called, not when its result is
 * awaited, and all but Until need a live runtime.
 */
#include "platform/core/Routine.h"

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing inside the handler recovers the exception's type for logging. It goes no
        // further, so one failing routine does not break the frame.
        throw;
    } catch (const std::exception& e) {
        spdlog::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("routine ended by an unknown exception");
    }
    finished = true;
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    Runtime::Current().GetScheduler().AwaitChildRoutine(*this, parent);
}

WaitAwaiter Wait(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.until = Runtime::Current().time + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitRealtime(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Runtime::Current().unscaledTime + seconds;
    return {std::move(w)};
}

WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = Runtime::Current().frameCount;
    return {std::move(w)};
}

WaitAwaiter Until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    // The predicate is kept for the whole wait, so whatever it captures by reference must live
    // that long.
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
