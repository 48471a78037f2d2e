#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;

// What a suspended routine waits for before the runtime resumes it.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, Until, Routine } kind = Kind::None;
    double until = 0;                 // Seconds / RealSeconds: resume when time >= until
    std::uint64_t frame = 0;          // NextFrame: resume in a later frame than this
    std::function<bool()> predicate;  // Until
    std::uint64_t child = 0;          // Routine: resume when this routine has ended
};

// A coroutine the runtime resumes on the main thread. A function that returns
// Routine may `co_await Wait(s)`, `WaitRealtime(s)`, `NextFrame()`,
// `Until(pred)` or another Routine (which then runs as a child).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a routine inside another runs it as a child of the same owner.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle h_{};
};

// A handle to a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(double seconds);          // scaled game time
WaitAwaiter WaitRealtime(double seconds);  // unscaled time
WaitAwaiter NextFrame();
WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace engine
