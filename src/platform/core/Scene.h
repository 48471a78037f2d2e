#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

class Runtime;

// The objects of one loaded scene. A scene owns its roots; each object owns
// its children. The runtime also keeps one persistent scene for objects that
// survive scene loads.
class Scene {
public:
    Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Runtime& GetRuntime() const { return runtime_; }

    // Creates an object under `parent` (or as a root of this scene).
    SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject& Create(std::string name, SceneObject& parent) {
        return Create(std::move(name), &parent.GetTransform());
    }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // Finds an object by its path from a root ("Canvas/Panel/Button").
    SceneObject* Find(std::string_view path) const;

    // Every object in hierarchy order (depth first, child order).
    void ForEach(const std::function<void(SceneObject&)>& fn, bool includeInactive = true) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (auto* t = r->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto more = r->GetAllInChildren<T>(includeInactive);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

private:
    friend class Runtime;
    friend class Transform;
    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
