#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <unordered_set>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Runtimes alive in this process, newest last; Current() is the newest.
std::vector<Runtime*>& Alive() {
    // A function-local static is built on first use, so a runtime created during static
    // initialisation finds it ready.
    static std::vector<Runtime*> alive;
    return alive;
}
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<RealClock>()),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    Alive().push_back(this);
    // Starts from the clock's present reading, since a clock passed in may already have advanced.
    lastClock_ = clock_->Now();
}

Runtime::~Runtime() {
    // Raised while both scenes are still whole, so listeners can reach their objects.
    shutdown.Raise();
    // Like a quit: every component is disabled and destroyed with its hooks
    // (so class-level instances clear themselves), then the objects are freed.
    ProcessDestroyQueue();
    if (active_) TearDown(*active_);
    TearDown(*persistent_);
    active_.reset();
    persistent_.reset();
    scheduler_.Clear();
    // Removed last, so hooks that run during the teardown can still find a runtime through
    // Current().
    std::erase(Alive(), this);
}

Runtime& Runtime::Current() {
    assert(!Alive().empty() && "no engine::Runtime is alive");
    // Covers builds where NDEBUG removes the assert.
    if (Alive().empty()) throw std::logic_error("no engine::Runtime is alive");
    return *Alive().back();
}

Runtime* Runtime::TryCurrent() {
    return Alive().empty() ? nullptr : Alive().back();
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[name] = std::move(builder);
}

bool Runtime::HasScene(const std::string& name) const {
    return builders_.count(name) != 0;
}

std::vector<std::string> Runtime::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : builders_) out.push_back(name);
    return out;
}

void Runtime::Load(const std::string& name) {
    if (!HasScene(name)) {
        spdlog::error("scene \"{}\" is not registered; register its builder before loading it", name);
        return;
    }
    // Only noted here; EndOfFrame does the load. A second Load in the same frame replaces the
    // first.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Runtime::LoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        spdlog::error("scene \"{}\" is not registered; register its builder before loading it", name);
        // Marked done so that a caller waiting on the operation does not wait forever.
        op->done = true;
        return op;
    }
    pendingAsync_ = op;
    return op;
}

void Runtime::LoadImmediately(const std::string& name) {
    if (!HasScene(name)) {
        spdlog::error("scene \"{}\" is not registered; register its builder before loading it", name);
        return;
    }
    // Runs at once rather than at the end of the frame. It frees the active scene, so it must not
    // be called from a hook of an object in that scene.
    ProcessDestroyQueue();
    UnloadActive();
    BuildScene(name);
}

const std::string& Runtime::ActiveSceneName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return active_ ? active_->Name() : none;
}

SceneObject* Runtime::FindObject(std::string_view path) const {
    // The active scene wins when both scenes have an object at this path.
    if (active_)
        if (auto* o = active_->Find(path)) return o;
    return persistent_->Find(path);
}

void Runtime::BuildScene(const std::string& name) {
    active_ = std::make_unique<Scene>(*this, name);
    StructureChanged();
    Scene* previousBuilding = buildingScene_;
    buildingScene_ = active_.get();
    ++buildDepth_;
    try {
        builders_.at(name)(*active_);
    } catch (const std::exception& e) {
        spdlog::error("building scene \"{}\" failed: {}", name, e.what());
    }
    --buildDepth_;
    buildingScene_ = previousBuilding;
    if (buildDepth_ == 0) RunPendingAwake();
    sceneLoaded.Raise(name);
}

void Runtime::RescueSurvivors(SceneObject& o) {
    // Children first: a survivor inside a survivor moves with its parent.
    auto children = o.GetTransform().Children();
    // Walks a copy, since detaching a survivor changes its parent's child list. Below a survivor
    // the search stops.
    for (auto* c : children) {
        SceneObject& child = c->Owner();
        if (child.survivesLoads_) {
            child.GetTransform().SetParent(nullptr, true);
        } else {
            RescueSurvivors(child);
        }
    }
}

void Runtime::UnloadActive() {
    if (!active_) return;
    std::vector<SceneObject*> roots;
    for (auto& r : active_->roots_) roots.push_back(r.get());
    for (auto* r : roots) RescueSurvivors(*r);
    // Roots that survive (marked while in this scene) move out too.
    for (auto* r : roots)
        if (r->survivesLoads_) DontDestroyOnLoad(*r);
    TearDown(*active_);
    active_.reset();
    StructureChanged();
}

// Disables and destroys every component of the scene (hooks run, owned work
// is cancelled); the objects themselves are freed with the scene.
void Runtime::TearDown(Scene& scene) {
    std::vector<SceneObject*> all;
    for (auto& r : scene.roots_) CollectHierarchy(*r, all);
    for (auto* o : all) {
        o->destroyRequested_ = true;
        CancelOwned(*o);
    }
    for (auto* o : all)
        for (auto& c : o->components_)
            if (c->enabledCalled_) DisableComponent(*c);
    for (auto* o : all)
        for (auto& c : o->components_)
            if (c->awoken_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
    for (auto* o : all) CancelOwned(*o);
    std::erase_if(pendingAwake_, [&](Component* c) { return c->owner_->GetScene() == &scene; });
    std::erase_if(destroyQueue_, [&](SceneObject* o) { return o->GetScene() == &scene; });
    std::erase_if(componentDestroyQueue_, [&](Component* c) { return c->owner_->GetScene() == &scene; });
}

// ---------------------------------------------------------------- objects

SceneObject& Runtime::CreateObject(std::string name, Transform* parent) {
    Scene* scene = buildingScene_ ? buildingScene_ : (active_ ? active_.get() : persistent_.get());
    if (parent) scene = parent->Owner().GetScene();
    return scene->Create(std::move(name), parent);
}

SceneObject& Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
    Scene* scene = parent ? parent->Owner().GetScene()
                          : (buildingScene_ ? buildingScene_ : (active_ ? active_.get() : persistent_.get()));
    Scene* previousBuilding = buildingScene_;
    buildingScene_ = scene;
    ++buildDepth_;
    SceneObject& o = prefab(*scene, parent);
    --buildDepth_;
    buildingScene_ = previousBuilding;
    if (buildDepth_ == 0) RunPendingAwake(&o);
    return o;
}

void Runtime::DontDestroyOnLoad(SceneObject& object) {
    object.survivesLoads_ = true;
    if (object.GetTransform().Parent() || object.rootScene_ == persistent_.get()) return;
    auto& roots = object.rootScene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &object; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    persistent_->roots_.push_back(std::move(owned));
    object.rootScene_ = persistent_.get();
    StructureChanged();
}

void Runtime::CollectHierarchy(SceneObject& o, std::vector<SceneObject*>& out) const {
    // Parents come before their children, which sets the order of hooks for the callers.
    out.push_back(&o);
    for (auto* c : o.GetTransform().Children()) CollectHierarchy(c->Owner(), out);
}

void Runtime::CancelOwned(SceneObject& o) {
    for (auto& c : o.components_) scheduler_.CancelAllOf(c.get());
    // Raised more than once for the same object, when it is marked and again after its hooks, so
    // listeners must tolerate repeats.
    objectDestroyed.Raise(&o);
}

void Runtime::Destroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    // Everything the object and its children own stops now, without callbacks;
    // survivors sitting inside (pooled objects) are spared.
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.destroyRequested_ = true;
        CancelOwned(o);
        for (auto* c : o.GetTransform().Children())
            if (!c->Owner().survivesLoads_) mark(c->Owner());
    };
    mark(object);
    destroyQueue_.push_back(&object);
    StructureChanged();
}

void Runtime::Destroy(Component& component) {
    if (component.destroyed_) return;
    // Set at once, so the component gets no more updates this frame even though its hooks run
    // later.
    component.destroyed_ = true;
    scheduler_.CancelAllOf(&component);
    componentDestroyQueue_.push_back(&component);
}

void Runtime::ProcessDestroyQueue() {
    while (!componentDestroyQueue_.empty()) {
        auto queue = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : queue) {
            if (c->enabledCalled_) DisableComponent(*c);
            if (c->awoken_) c->OnDestroy();
            scheduler_.CancelAllOf(c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
            StructureChanged();
        }
    }
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        // A queued child of a queued parent goes with the parent.
        for (SceneObject* o : queue) {
            bool underQueued = false;
            for (SceneObject* other : queue)
                if (other != o && o->GetTransform().IsChildOf(&other->GetTransform())) underQueued = true;
            if (!underQueued) DestroyNow(*o);
        }
    }
}

void Runtime::DestroyNow(SceneObject& o) {
    RescueSurvivors(o);
    std::vector<SceneObject*> all;
    CollectHierarchy(o, all);
    for (auto* x : all)
        for (auto& c : x->components_)
            if (c->enabledCalled_) DisableComponent(*c);
    for (auto* x : all)
        for (auto& c : x->components_)
            if (c->awoken_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
    for (auto* x : all) CancelOwned(*x);
    std::erase_if(pendingAwake_,
                  [&](Component* c) { return std::find(all.begin(), all.end(), c->owner_) != all.end(); });
    std::erase_if(componentDestroyQueue_,
                  [&](Component* c) { return std::find(all.begin(), all.end(), c->owner_) != all.end(); });

    Transform& t = o.GetTransform();
    if (Transform* p = t.Parent()) {
        std::erase(p->children_, &t);
        delete &o;  // owned through its parent's list of children
    } else {
        auto& roots = o.rootScene_->roots_;
        std::erase_if(roots, [&](auto& ptr) { return ptr.get() == &o; });
    }
    StructureChanged();
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnComponentAdded(Component& c) {
    // During a build the component waits for RunPendingAwake. Otherwise it starts at once, or, on
    // an inactive object, when OnActiveChanged finds the object active.
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&c);
    } else if (c.owner_->ActiveInHierarchy()) {
        AwakeAndEnable(c);
    }
}

void Runtime::AwakeAndEnable(Component& c) {
    const SceneObject& o = *c.owner_;
    if (c.destroyed_ || o.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_ || o.destroyRequested_) return;  // its creation may have undone it
    }
    if (c.enabled_ && !c.enabledCalled_ && o.ActiveInHierarchy()) {
        c.enabledCalled_ = true;
        if (c.hooks_ & detail::kHookOnEnable) c.OnEnable();
    }
}

void Runtime::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (c.hooks_ & detail::kHookOnDisable) c.OnDisable();
}

void Runtime::RunPendingAwake(SceneObject* built) {
    while (!pendingAwake_.empty()) {
        auto pending = std::move(pendingAwake_);
        pendingAwake_.clear();
        // A template's components all sit in the object it returned: a walk of that one subtree
        // gives their hierarchy order, without placing each of them in both whole scenes.
        if (built && !built->destroyRequested_ && InAScene(*built) &&
            std::all_of(pending.begin(), pending.end(), [&](const Component* c) {
                return c->owner_->GetTransform().IsChildOf(&built->GetTransform());
            })) {
            for (Component* c : pending) c->awaitingAwake_ = true;
            std::vector<Component*> ordered;
            ordered.reserve(pending.size());
            CollectAwaiting(*built, ordered);
            for (Component* c : pending) c->awaitingAwake_ = false;
            for (Component* c : ordered)
                if (c->owner_->ActiveInHierarchy()) AwakeAndEnable(*c);
            built = nullptr;  // what its hooks made waits in the general way
            continue;
        }
        // Hierarchy order, told by each component's own place rather than by walking both whole
        // scenes for every object made from a template. Components no longer in a scene are left.
        std::vector<std::pair<std::vector<std::size_t>, Component*>> ordered;
        ordered.reserve(pending.size());
        for (Component* c : pending) {
            std::vector<std::size_t> place;
            if (HierarchyPlace(*c, place)) ordered.emplace_back(std::move(place), c);
        }
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        ordered.erase(std::unique(ordered.begin(), ordered.end(),
                                  [](const auto& a, const auto& b) { return a.second == b.second; }),
                      ordered.end());
        for (const auto& [place, c] : ordered)
            if (c->owner_->ActiveInHierarchy()) AwakeAndEnable(*c);
    }
}

bool Runtime::InAScene(const SceneObject& o) const {
    const SceneObject* root = &o;
    while (const Transform* parent = root->GetTransform().Parent()) root = &parent->Owner();
    for (const Scene* scene : {persistent_.get(), active_.get()}) {
        if (!scene) continue;
        for (const auto& r : scene->roots_)
            if (r.get() == root) return true;
    }
    return false;
}

void Runtime::CollectAwaiting(SceneObject& o, std::vector<Component*>& out) const {
    for (auto& c : o.components_)
        if (c->awaitingAwake_) {
            c->awaitingAwake_ = false;
            out.push_back(c.get());
        }
    for (Transform* child : o.GetTransform().Children()) CollectAwaiting(child->Owner(), out);
}

// Where a component comes in a walk of the persistent scene and then the active one (objects before
// their children, components in order): scene, root, then child indices (each one up, so that an
// object's own components, marked 0, come before its children), then the component's index.
bool Runtime::HierarchyPlace(const Component& c, std::vector<std::size_t>& place) const {
    const SceneObject* o = c.owner_;
    const auto& comps = o->components_;
    auto at = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
    if (at == comps.end()) return false;
    // Built from the component upwards and reversed at the end. Component 2 on the second child of
    // root 3 in the active scene collects 2, 0, 2, 3, 1 and ends as 1, 3, 2, 0, 2. A component 5
    // on the root itself is 1, 3, 0, 5, which sorts earlier.
    place.push_back(static_cast<std::size_t>(at - comps.begin()));
    place.push_back(0);
    while (const Transform* parent = o->GetTransform().Parent()) {
        const auto& siblings = parent->Children();
        auto it = std::find(siblings.begin(), siblings.end(), &o->GetTransform());
        if (it == siblings.end()) return false;
        place.push_back(static_cast<std::size_t>(it - siblings.begin()) + 1);
        o = &parent->Owner();
    }
    // Adds nothing when the root is not in this scene, so the other scene can be tried next.
    auto rootIn = [&](const Scene* scene, std::size_t order) {
        if (!scene) return false;
        const auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == o; });
        if (it == roots.end()) return false;
        place.push_back(static_cast<std::size_t>(it - roots.begin()));
        place.push_back(order);
        return true;
    };
    if (!rootIn(persistent_.get(), 0) && !rootIn(active_.get(), 1)) return false;
    std::reverse(place.begin(), place.end());
    return true;
}

void Runtime::OnActiveChanged(SceneObject& o, bool wasActive) {
    StructureChanged();
    // Most moves keep an object as active as it was (a cell into a word still switched off).
    if (o.ActiveByParent() == o.activeInHierarchy_) return;
    // One list per nesting (an OnEnable may switch other objects), kept so a switch does not allocate.
    if (activeDepth_ == activeLists_.size()) activeLists_.emplace_back();
    std::vector<SceneObject*>& all = activeLists_[activeDepth_++];
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{activeDepth_};
    all.clear();
    // What it lists is what the switch reached: below an object switched off on its own nothing was
    // or becomes active, so the components there are left as they are (a cell's hidden letter, say).
    o.RefreshActiveInHierarchy(all);
    if (buildDepth_ > 0) return;
    if (!wasActive) {
        // Most components are awake and have neither OnEnable nor OnDisable: nothing to call now, and
        // nothing to undo when they are switched off. An object of only such is passed at once.
        constexpr unsigned kSwitchHooks = detail::kHookOnEnable | detail::kHookOnDisable;
        for (auto* x : all) {
            // Not when an OnEnable above switched it off again.
            if (!x->ActiveInHierarchy() || x->switchesQuietly_) continue;
            auto comps = x->components_.size();
            bool quiet = true;
            for (std::size_t i = 0; i < comps && i < x->components_.size(); ++i) {
                Component& c = *x->components_[i];
                if (c.awoken_ && !(c.hooks_ & kSwitchHooks)) continue;
                AwakeAndEnable(c);
                quiet = quiet && c.awoken_ && !(c.hooks_ & kSwitchHooks);
            }
            if (quiet && comps == x->components_.size()) x->switchesQuietly_ = true;
        }
    } else {
        for (auto* x : all)
            for (auto& c : x->components_) {
                if (c->enabledCalled_) DisableComponent(*c);
                scheduler_.StopRoutinesOf(c.get());
            }
    }
}

void Runtime::OnEnabledChanged(Component& c) {
    // On an inactive object only the flag changes; it is read when the object becomes active.
    if (buildDepth_ > 0 || !c.owner_->ActiveInHierarchy()) return;
    if (c.enabled_)
        AwakeAndEnable(c);
    else
        DisableComponent(c);
}

const std::vector<Component*>& Runtime::CurrentWalk(Walk which) {
    if (walk_.version != structureVersion_) {
        walk_.version = structureVersion_;
        walk_.all.clear();
        for (auto& r : persistent_->roots_) CollectComponents(*r, walk_.all);
        if (active_)
            for (auto& r : active_->roots_) CollectComponents(*r, walk_.all);
        walk_.fixedUpdate.clear();
        walk_.update.clear();
        walk_.unstarted.clear();
        for (Component* c : walk_.all) {
            if (c->hooks_ & detail::kHookFixedUpdate) walk_.fixedUpdate.push_back(c);
            if (c->hooks_ & detail::kHookUpdate) walk_.update.push_back(c);
            if (!c->started_) walk_.unstarted.push_back(c);
        }
    }
    switch (which) {
        case Walk::FixedUpdate:
            return walk_.fixedUpdate;
        case Walk::Update:
            return walk_.update;
        case Walk::Unstarted:
            return walk_.unstarted;
        case Walk::All:
            break;
    }
    return walk_.all;
}

template <class Fn>
void Runtime::ForComponents(Walk which, Fn&& fn) {
    if (walkDepth_ == walkLists_.size()) walkLists_.emplace_back();
    std::vector<Component*>& list = walkLists_[walkDepth_++];
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{walkDepth_};
    const auto& current = CurrentWalk(which);
    list.assign(current.begin(), current.end());
    for (Component* c : list)
        if (c->IsActiveAndEnabled()) fn(*c);
}

void Runtime::CollectComponents(SceneObject& o, std::vector<Component*>& out) const {
    if (!o.ActiveSelf()) return;
    for (auto& c : o.components_) out.push_back(c.get());
    for (Transform* child : o.GetTransform().Children()) CollectComponents(child->Owner(), out);
}

// By index over the components there were when the delivery began: a handler may add more (they
// wait for the next one), and removal waits for the end of the frame.
void Runtime::DeliverTap(SceneObject& o) {
    const std::size_t n = o.components_.size();
    for (std::size_t i = 0; i < n && i < o.components_.size(); ++i)
        if (Component* c = o.components_[i].get(); c->IsActiveAndEnabled()) c->OnTap();
}

void Runtime::DeliverCollision(SceneObject& self, SceneObject& other) {
    const std::size_t n = self.components_.size();
    for (std::size_t i = 0; i < n && i < self.components_.size(); ++i)
        if (Component* c = self.components_[i].get(); c->IsActiveAndEnabled())
            c->OnCollisionEnter2D(Collision2D{&other});
}

void Runtime::SendApplicationPause(bool paused) {
    ForComponents(Walk::All, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Runtime::SendApplicationFocus(bool focused) {
    ForComponents(Walk::All, [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Runtime::SendApplicationQuit() {
    ForComponents(Walk::All, [](Component& c) { c.OnApplicationQuit(); });
    quitRequested_ = true;
}

// ---------------------------------------------------------------- frame

// Each walk lists only the components whose class has the hook: an empty hook is never called.
void Runtime::FixedUpdate() {
    ForComponents(Walk::FixedUpdate, [](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void Runtime::StartAndUpdate() {
    ForComponents(Walk::Unstarted, [](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            if (c.hooks_ & detail::kHookStart) c.Start();
        }
    });
    // Those that started leave the list of the unstarted (whatever list is current by now).
    std::erase_if(walk_.unstarted, [](const Component* c) { return c->started_; });
    ForComponents(Walk::Update, [](Component& c) {
        if (c.started_) c.Update();
    });
}

void Runtime::EndOfFrame() {
    // Objects destroyed this frame get their hooks while the old scene is still in place.
    ProcessDestroyQueue();
    if (pendingAsync_ && !pendingAsync_->done) {
        auto op = pendingAsync_;
        // From 0 the progress goes 0.3, 0.6, 0.9, so activation comes on the third frame at the
        // earliest. It holds at 0.9 until allowActivation is set.
        op->progress = std::min(0.9f, op->progress + 0.3f);
        if (op->progress >= 0.9f && op->allowActivation) {
            // Cleared before the build, so a LoadAsync made by the new scene's hooks is kept for
            // later frames.
            pendingAsync_.reset();
            UnloadActive();
            BuildScene(op->sceneName);
            op->progress = 1.0f;
            // Set only once the scene is built, so code that polls it finds the new scene in
            // place.
            op->done = true;
        }
    }
    if (!pendingLoad_.empty()) {
        // Emptied before building for the same reason: a Load from the new scene's hooks runs at
        // the end of the next frame.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        UnloadActive();
        BuildScene(name);
    }
    // Frees what was destroyed while scenes were changing, before listeners hear of the frame's
    // end.
    ProcessDestroyQueue();
    endOfFrame.Raise();
}

}  // namespace engine
