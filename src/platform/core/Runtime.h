#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"

namespace engine {

// Progress of a background scene load. Progress stops at 0.9 until
// allowActivation is set; the scene then activates at the end of a frame.
struct AsyncOperation {
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    std::string sceneName;
};

// A template for objects created at run time: builds an object (with its
// children and components) under `parent` and returns it.
using Prefab = std::function<SceneObject&(Scene& scene, Transform* parent)>;

// The engine's runtime: scenes, objects, components and their hooks, and time.
// Game code uses it for scenes (load, find), objects (create, destroy, keep
// across loads), the time of the frame and the clock. Components reach their
// timed work through the Scheduler; frames are run by whatever owns the loop,
// through RuntimeLoop.
//
// Lifecycle: while a scene or a template is built, its components' Awake and
// OnEnable wait until the whole build is done, then run in hierarchy order;
// otherwise they run as the component is added. Destruction is deferred to the
// end of the frame, but what the object owns stops at once.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process (the last one constructed and still alive).
    static Runtime& Current();
    static Runtime* TryCurrent();

    // ---- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Replaces the active scene at the end of the current frame.
    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    // Loads now, outside the frame (start-up, tests): unload, build, awake.
    void LoadImmediately(const std::string& name);
    const std::string& ActiveSceneName() const;
    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    bool IsLoadPending() const { return !pendingLoad_.empty(); }

    // Components of type T in the active scene (then among the survivors).
    template <class T>
    T* FindInActiveScene(bool includeInactive = false) const {
        if (active_)
            if (auto* t = active_->FindComponent<T>(includeInactive)) return t;
        return persistent_->FindComponent<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindAllInActiveScene(bool includeInactive = false) const {
        std::vector<T*> out;
        if (active_) out = active_->FindComponents<T>(includeInactive);
        auto more = persistent_->FindComponents<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
        return out;
    }
    // Finds an object by path among the active scene's roots, then the survivors'.
    SceneObject* FindObject(std::string_view path) const;
    // Changes whenever objects or components come or go, or objects are switched, moved or
    // reordered: what is worked out from the shape of the tree may be kept while it stays the same.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // ---- objects
    // A new root object in the scene being built, else the active scene.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template; creation hooks run once the whole template exists.
    SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Deferred to the end of the frame; tweens, invocations and routines owned
    // by the object (and its children) are cancelled at once, without callbacks.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // The object (moved to the persistent root if it is a root) survives loads.
    void DontDestroyOnLoad(SceneObject& object);

    // ---- time (also through engine::Time)
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
    double fixedTime = 0;
    Clock& GetClock() { return *clock_; }
    // Invocations and routines (used through Component).
    Scheduler& GetScheduler() { return scheduler_; }

    // ---- app lifecycle, delivered to every live component
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // ---- events; the other engine parts take their steps of the frame here, in frame order.
    // The order of declaration matters: the tween manager lives in a sceneLoaded handler and
    // unhooks from tweenPhase and objectDestroyed as that slot goes.
    EventSlot<> inputPhase;                     // 1: events and taps
    EventSlot<double> physicsStep;              // 2: once per fixed step, after FixedUpdate
    EventSlot<> tweenPhase;                     // 5
    EventSlot<> drawPhase;                      // 6
    EventSlot<> endOfFrame;                     // 7: after destruction and loading (store commit)
    EventSlot<SceneObject*> objectDestroyed;    // an object is going away: cancel what it owns
    EventSlot<const std::string&> sceneLoaded;  // a scene was built and awoken
    EventSlot<> shutdown;                       // the runtime is being destroyed (first thing in ~Runtime)
    // A tap on a collider, a collision between two (physics).
    void DeliverTap(SceneObject& o);
    void DeliverCollision(SceneObject& self, SceneObject& other);

private:
    friend class RuntimeLoop;
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Scene;

    // Something a frame's walk lists depend on changed: an object or component came or went, an
    // object was switched on or off, moved or reordered. The lists are built again before the next walk.
    void StructureChanged() { ++structureVersion_; }

    // From SceneObject, Component and Transform.
    void OnComponentAdded(Component& c);
    // After an object was switched on or off or moved: brings the cached activity of it and what lies
    // below it up to date, then runs the hooks of what that switched on or off.
    void OnActiveChanged(SceneObject& o, bool wasActive);
    void OnEnabledChanged(Component& c);

    // The runtime's parts of a frame, run by RuntimeLoop.
    void FixedUpdate();     // every started component, once per fixed step
    void StartAndUpdate();  // Start for those that have not started, then Update
    void EndOfFrame();      // deferred destruction, a pending load, then endOfFrame

    // `built`: the object a template just returned, when its build is what is pending.
    void RunPendingAwake(SceneObject* built = nullptr);
    bool InAScene(const SceneObject& o) const;
    void CollectAwaiting(SceneObject& o, std::vector<Component*>& out) const;
    bool HierarchyPlace(const Component& c, std::vector<std::size_t>& place) const;
    void AwakeAndEnable(Component& c);
    void DisableComponent(Component& c);
    void CollectHierarchy(SceneObject& o, std::vector<SceneObject*>& out) const;
    // The components of every object that is active itself under active-self parents, in hierarchy
    // order (the survivors first), and the same filtered by hook. Built when the structure changed.
    struct WalkLists {
        std::uint64_t version = ~std::uint64_t{0};
        std::vector<Component*> all, fixedUpdate, update, unstarted;
    };
    enum class Walk { All, FixedUpdate, Update, Unstarted };
    const std::vector<Component*>& CurrentWalk(Walk which);
    // Calls fn for each listed component that is active and enabled when its turn comes. The list is
    // taken before any hook runs: what a hook creates or moves waits for the next walk.
    template <class Fn>
    void ForComponents(Walk which, Fn&& fn);
    void CollectComponents(SceneObject& o, std::vector<Component*>& out) const;
    WalkLists walk_;
    std::uint64_t structureVersion_ = 0;
    // One copy per nesting of walks (a hook may send pause or quit), kept between frames so a
    // frame's walks do not allocate; a deque, so a nested walk never moves an outer list.
    std::deque<std::vector<Component*>> walkLists_;
    std::size_t walkDepth_ = 0;
    std::deque<std::vector<SceneObject*>> activeLists_;  // the same for OnActiveChanged
    std::size_t activeDepth_ = 0;
    void ProcessDestroyQueue();
    void DestroyNow(SceneObject& o);
    void CancelOwned(SceneObject& o);
    void UnloadActive();
    void TearDown(Scene& scene);
    void BuildScene(const std::string& name);
    void RescueSurvivors(SceneObject& o);

    std::unique_ptr<Clock> clock_;
    Scheduler scheduler_{*this};
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    Scene* buildingScene_ = nullptr;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    double lastClock_ = 0;         // the loop's: the clock at the last frame
    double fixedAccumulator_ = 0;  // the loop's: time not yet taken by fixed steps
    bool quitRequested_ = false;
};

}  // namespace engine
