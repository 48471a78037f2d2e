#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Transform.h"

namespace engine {

class Component;
namespace detail {
// One address per component class: the tag a component is added with.
template <class T>
inline constexpr char kTypeTag = 0;
}  // namespace detail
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
    // Kept up to date as objects are switched on and off and moved, so asking costs nothing.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component. While a scene or a template is being built, its
    // creation hooks wait until the whole build is done; otherwise they run now.
    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), HooksOf<T>(), &detail::kTypeTag<T>);
        return ref;
    }

    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
        return nullptr;
    }
    // The component as a T, or null. A final class is told by the tag its component got when it was
    // added, without a dynamic_cast: the frame asks for RectTransforms and images all the time.
    template <class T>
    static T* As(Component* c);
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // False while no component that arranges children (a layout group) was ever added to this object
    // or to one that is or was below it: a layout pass need not look inside. Once true it stays.
    bool ArrangedBelow() const { return arrangedBelow_; }

    // The scene of the object's root: an object belongs to the scene its root is in.
    Scene* GetScene() const;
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
    void Attach(std::unique_ptr<Component> c, unsigned hooks, const void* typeTag);
    static const void* TypeTagOf(const Component* c);
    static bool IsComponentDestroyed(const Component* c);  // inline in Component.h
    // Recomputes the cached hierarchy activity of this object and, where it changed, of its children,
    // and lists each object whose activity changed (parents before their children).
    void RefreshActiveInHierarchy(std::vector<SceneObject*>& changed);
    // What the cached hierarchy activity should be, from the object's own switch and its parent's.
    bool ActiveByParent() const {
        const Transform* parent = transform_.Parent();
        return activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
    }
    // Marks this object and its parents as having an arranging component at or below them.
    void MarkArrangedBelow();

    // Which of the per-frame hooks a component class overrides, so the frame calls only those.
    template <class T>
    static constexpr unsigned HooksOf();

    Runtime& runtime_;
    // Whose roots list holds this object, while it is a root. Below one it is left as it was: a move
    // between scenes (the pool's objects, every level) then costs nothing under the object moved.
    Scene* rootScene_;
    std::string name_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool survivesLoads_ = false;
    bool arrangedBelow_ = false;
    // Every component here is awake and has neither OnEnable nor OnDisable: switching the object on
    // or off has nothing to call. Cleared by each component added.
    bool switchesQuietly_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // The children are owned through transform_'s list of them: one list to keep in order, so a move
    // from one parent to another searches and shifts plain pointers only.
};

// A class that does not declare the hook names Component's own (a pointer to a member of Component);
// one it cannot name (a private override, an overload) counts as having it.
namespace detail {
enum : unsigned {
    kHookUpdate = 1,
    kHookFixedUpdate = 2,
    kHookStart = 4,
    kAllHooks = 7,
    kArranges = 8,
    kHookOnEnable = 16,
    kHookOnDisable = 32,
};
}  // namespace detail

template <class T>
constexpr unsigned SceneObject::HooksOf() {
    unsigned hooks = 0;
    // Counted unless T's member of that name is exactly Component's own empty one.
#define TESS_HOOK(name, bit)                                                                         \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::name), void (Component::*)()>; }) \
    hooks |= bit
    TESS_HOOK(Update, detail::kHookUpdate);
    TESS_HOOK(FixedUpdate, detail::kHookFixedUpdate);
    TESS_HOOK(Start, detail::kHookStart);
    // Switching on and off, which a pooled object goes through every level.
    TESS_HOOK(OnEnable, detail::kHookOnEnable);
    TESS_HOOK(OnDisable, detail::kHookOnDisable);
#undef TESS_HOOK
    // A class that places its object's children says so (kArrangesChildren); see ArrangedBelow.
    if constexpr (requires { T::kArrangesChildren; }) hooks |= detail::kArranges;
    return hooks;
}

namespace detail {
// Whether the class behind a tag is a T, asked of dynamic_cast once per tag and thread and then
// remembered: a component's class never changes, so the answer for its tag holds for every one.
template <class T>
struct IsA {
    struct Answer {
        const void* tag;
        bool yes;
    };
    static constexpr std::size_t kRoom = 16;
    static inline thread_local Answer answers[kRoom];
    static inline thread_local std::size_t count = 0;

    static bool Of(Component* c, const void* tag) {
        for (std::size_t i = 0; i < count; ++i)
            if (answers[i].tag == tag) return answers[i].yes;
        const bool yes = dynamic_cast<T*>(c) != nullptr;
        if (count < kRoom) answers[count++] = {tag, yes};
        return yes;
    }
};
}  // namespace detail

template <class T>
T* SceneObject::As(Component* c) {
    const void* tag = TypeTagOf(c);
    if (tag == &detail::kTypeTag<T>) return static_cast<T*>(c);
    if constexpr (std::is_final_v<T>) {
        return nullptr;
    } else {
        // The tag is the class the component was made as, so it tells its whole ancestry.
        return detail::IsA<T>::Of(c, tag) ? static_cast<T*>(c) : nullptr;
    }
}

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
        if (auto* t = As<T>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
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
