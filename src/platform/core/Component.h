#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace engine {

struct Collision2D {
    SceneObject* other = nullptr;  // the object whose collider was hit
};

// Behaviour attached to a scene object. Every hook is optional. The runtime
// calls Awake and OnEnable once the whole scene (or template) is built, Start
// before the component's first Update, and OnDisable/OnDestroy when the object
// goes away at the end of a frame.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTap() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

    // Key fields for QA tools (the driver's "state"); null when there is nothing to show.
    virtual nlohmann::ordered_json Describe() const { return nullptr; }
    // The class name, for the driver and diagnostics.
    std::string TypeName() const;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const { return owner_->GetTransform(); }
    Runtime& GetRuntime() const { return owner_->GetRuntime(); }
    template <class T>
    T* Get() const {
        return owner_->Get<T>();
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy() && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }

    // Timed invocations belong to the component: they fire while its object is
    // active and end with it. `key` names them for CancelInvoke/IsInvoking.
    void Invoke(std::string key, std::function<void()> fn, float delay, bool realtime = false);
    void InvokeRepeating(std::string key, std::function<void()> fn, float firstDelay, float period,
                         bool realtime = false);
    void CancelInvoke(const std::string& key);
    void CancelInvoke();
    bool IsInvoking(const std::string& key) const;
    bool IsInvoking() const;

    // Runs a routine owned by this component (it ends with the component, or
    // when the object is deactivated). Runs synchronously until its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Runtime;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    bool awaitingAwake_ = false;     // marks a template's pending components while they are ordered
    unsigned hooks_ = 7 | 16 | 32;   // SceneObject::HooksOf; all until told otherwise
    const void* typeTag_ = nullptr;  // detail::kTypeTag of the class it was added as
};

inline const void* SceneObject::TypeTagOf(const Component* c) {
    return c->typeTag_;
}
inline bool SceneObject::IsComponentDestroyed(const Component* c) {
    return c->destroyed_;
}

}  // namespace engine
