#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Transform.h"

namespace engine {

class Component;
class Scene;
class Runtime;

// A named node of a scene: an active flag, a transform and the components it
// owns. Objects are created through a Scene (or the Runtime) and destroyed at
// the end of the frame with Runtime::Destroy.
class SceneObject {
public:
    SceneObject(Runtime& runtime, Scene* scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Adds a component. While a scene or a template is being built, its
    // creation hooks wait until the whole build is done; otherwise they run now.
    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Scene* GetScene() const { return scene_; }
    Runtime& GetRuntime() const { return runtime_; }
    bool IsDestroyed() const { return destroyRequested_; }
    bool SurvivesSceneLoads() const { return survivesLoads_; }

    // "Root/Child/Grandchild"
    std::string Path() const;
    // Finds a descendant by a relative path of names joined by "/".
    SceneObject* Find(std::string_view relativePath) const;
    SceneObject* Child(std::size_t index) const;

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    static bool IsComponentDestroyed(const Component* c);

    Runtime& runtime_;
    Scene* scene_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool survivesLoads_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> ownedChildren_;  // same order as transform_.children_
};

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto* child : transform_.Children()) {
        auto& o = child->Owner();
        if (!includeInactive && !o.ActiveSelf()) continue;
        if (auto* t = o.GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveSelf()) return out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
    for (auto* child : transform_.Children()) {
        auto more = child->Owner().GetAllInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* SceneObject::GetInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (auto* c = t->Owner().Get<T>()) return c;
    return nullptr;
}

}  // namespace engine
