/*
 * Timers, routines and enabling are forwarded to the runtime that owns the component's object,
 * with the component passed along as owner. These calls go through the owner pointer, so they need
 * a component already attached to an object and cannot be made from its constructor.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/Runtime.h"

namespace engine {

std::string Component::TypeName() const {
    // typeid on a polymorphic object gives the most derived class, so subclasses need no override.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free; a null result
    // is fine here.
    std::free(demangled);
    // "engine::Animator" becomes "Animator".
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the runtime is told, because OnEnabledChanged reads the flag to choose between
    // enabling and disabling.
    enabled_ = enabled;
    GetRuntime().OnEnabledChanged(*this);
}

namespace {
Scheduler& SchedulerOf(const Component& c) {
    return c.GetRuntime().GetScheduler();
}
}  // namespace

void Component::Invoke(std::string key, std::function<void()> fn, float delay, bool realtime) {
    SchedulerOf(*this).AddInvocation(*this, std::move(key), std::move(fn), delay, -1.0, realtime);
}

void Component::InvokeRepeating(std::string key, std::function<void()> fn, float firstDelay, float period,
                                bool realtime) {
    // A negative period becomes 0, which keeps a repeating call distinct from the -1 that Invoke
    // passes for a single one.
    SchedulerOf(*this).AddInvocation(*this, std::move(key), std::move(fn), firstDelay,
                                     period < 0 ? 0 : period, realtime);
}

void Component::CancelInvoke(const std::string& key) {
    SchedulerOf(*this).CancelInvocations(this, &key);
}
void Component::CancelInvoke() {
    // A null key stands for every invocation of this component.
    SchedulerOf(*this).CancelInvocations(this, nullptr);
}
bool Component::IsInvoking(const std::string& key) const {
    return SchedulerOf(*this).HasInvocation(this, &key);
}
bool Component::IsInvoking() const {
    return SchedulerOf(*this).HasInvocation(this, nullptr);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return SchedulerOf(*this).StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    SchedulerOf(*this).StopRoutine(handle);
}
void Component::StopAllRoutines() {
    SchedulerOf(*this).StopRoutinesOf(this);
}

}  // namespace engine
