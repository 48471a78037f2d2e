#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Named bool and trigger parameters driving short procedural animations that
// the scene builder registers (a bubble's "Boom" pop, a hand's "Click" pulse).
// Handlers run while the animator is active: a bool's handler when its value
// changes, a trigger's handler once per SetTrigger. A trigger set while the
// animator is inactive, or before any handler listens, waits until it can fire
// (on enable, on the next frame) or until ResetTrigger.
class Animator final : public Component {
public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // false when never set
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    void OnBool(const std::string& name, std::function<void(bool)> handler);
    void OnTrigger(const std::string& name, std::function<void()> handler);

    void OnEnable() override;
    void Update() override;
    nlohmann::ordered_json Describe() const override;

private:
    void FirePendingTriggers();
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::map<std::string, std::vector<std::function<void(bool)>>> boolHandlers_;
    std::map<std::string, std::vector<std::function<void()>>> triggerHandlers_;
};

}  // namespace engine
