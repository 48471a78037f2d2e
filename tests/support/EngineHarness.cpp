/*
 * Builds a runtime and store for a test, or borrows them through Attach, and steps frames until a
 * scene is up. store_ and runtime_ point at whichever pair is in use, and a null runtime_ marks
 * the harness as shut down. ShutDown ends the runtime before the store in the owned case, and runs
 * the attached end function otherwise.
 */
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/store/PlayerPrefs.h"

namespace test {

EngineHarness::EngineHarness()
    : ownStore_(engine::PreferenceStore::Open(dir_ / "prefs.sqlite3")),
      ownRuntime_(std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>())),
      store_(ownStore_.get()),
      runtime_(ownRuntime_.get()) {
    engine::PlayerPrefs::SetStore(store_);
    // Prefs changed during a frame are committed when that frame ends.
    runtime_->endOfFrame.Add(this, [this] { store_->Commit(); });
}

EngineHarness::EngineHarness(Detached) {}

void EngineHarness::Attach(engine::PreferenceStore& store, engine::Runtime& runtime,
                           std::function<void()> end) {
    store_ = &store;
    runtime_ = &runtime;
    end_ = std::move(end);
}

EngineHarness::~EngineHarness() {
    ShutDown();
}

void EngineHarness::ShutDown() {
    // A derived destructor may have run this already; the base destructor's second call stops
    // here.
    if (!runtime_) return;
    if (end_) {
        std::exchange(end_, nullptr)();
    } else {
        ownRuntime_.reset();  // components may still write prefs while their scene goes
        engine::PlayerPrefs::SetStore(nullptr);
        ownStore_.reset();
    }
    runtime_ = nullptr;
    store_ = nullptr;
}

void EngineHarness::Load(const std::string& name) {
    ASSERT_TRUE(runtime_->HasScene(name)) << "no scene named " << name << " is registered";
    runtime_->Load(name);
    int frames = 0;
    // At least one frame runs, and at most 600, which is 10 s at 1/60 s each, so a scene that does
    // not come up fails the assertion below instead of hanging.
    do {
        Frames(1);
    } while ((runtime_->IsLoadPending() || runtime_->ActiveSceneName() != name) && ++frames < 600);
    ASSERT_EQ(runtime_->ActiveSceneName(), name);
    Frames(1);  // Start runs before the first Update of the new scene's components
}

namespace {

engine::SceneObject* FindByName(const engine::Scene& scene, std::string_view name) {
    engine::SceneObject* found = nullptr;
    scene.ForEach([&](engine::SceneObject& o) {
        // ForEach goes on after a match, so the check on found keeps the first one.
        if (!found && o.Name() == name) found = &o;
    });
    return found;
}

}  // namespace

engine::SceneObject* EngineHarness::Find(std::string_view pathOrName) const {
    if (auto* o = runtime_->FindObject(pathOrName)) return o;
    if (auto* scene = runtime_->ActiveScene())
        if (auto* o = FindByName(*scene, pathOrName)) return o;
    return FindByName(runtime_->PersistentScene(), pathOrName);
}

std::vector<engine::SceneObject*> EngineHarness::Children(std::string_view pathOrName) const {
    std::vector<engine::SceneObject*> out;
    auto* o = Find(pathOrName);
    if (!o) {
        ADD_FAILURE() << "no object \"" << pathOrName << "\" in " << runtime_->ActiveSceneName();
        return out;
    }
    for (auto* child : o->GetTransform().Children()) out.push_back(&child->Owner());
    return out;
}

}  // namespace test
