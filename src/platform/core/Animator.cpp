/*
 * Parameter changes are turned into handler calls, by two different routes. A bool calls its
 * handlers inside SetBool and only there, so a change made while inactive is stored but not
 * replayed later. A trigger goes into a pending set that SetTrigger, OnEnable and Update all try
 * to empty.
 */
#include "platform/core/Animator.h"

namespace engine {

void Animator::SetBool(const std::string& name, bool value) {
    // try_emplace leaves an existing value alone, so the old one can still be compared below. A
    // first SetBool to false is therefore no change and calls nothing.
    auto [it, added] = bools_.try_emplace(name, value);
    bool changed = added ? value : it->second != value;  // a new parameter starts from false
    it->second = value;
    if (!changed || !IsActiveAndEnabled()) return;
    auto found = boolHandlers_.find(name);
    if (found == boolHandlers_.end()) return;
    auto handlers = found->second;  // a handler may register more
    for (auto& h : handlers) h(value);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    FirePendingTriggers();
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return triggers_.count(name) != 0;
}

void Animator::OnBool(const std::string& name, std::function<void(bool)> handler) {
    boolHandlers_[name].push_back(std::move(handler));
}

void Animator::OnTrigger(const std::string& name, std::function<void()> handler) {
    triggerHandlers_[name].push_back(std::move(handler));
}

void Animator::OnEnable() {
    FirePendingTriggers();
}

void Animator::Update() {
    FirePendingTriggers();
}

void Animator::FirePendingTriggers() {
    if (!IsActiveAndEnabled()) return;
    std::vector<std::string> ready;
    // Names are gathered first because firing erases from the set being walked. Triggers without
    // handlers stay pending.
    for (const auto& name : triggers_)
        if (triggerHandlers_.count(name)) ready.push_back(name);
    for (const auto& name : ready) {
        triggers_.erase(name);  // consumed before the handlers run: one firing per SetTrigger
        // Copied because a handler may register another for the same trigger, which could
        // reallocate the list.
        auto handlers = triggerHandlers_[name];
        for (auto& h : handlers) h();
    }
}

nlohmann::ordered_json Animator::Describe() const {
    nlohmann::ordered_json bools = nlohmann::ordered_json::object();
    for (const auto& [name, value] : bools_) bools[name] = value;
    nlohmann::ordered_json triggers = nlohmann::ordered_json::array();
    for (const auto& name : triggers_) triggers.push_back(name);
    return {{"bools", bools}, {"triggers", triggers}};
}

}  // namespace engine
