#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"

namespace test {

EngineHarness::EngineHarness()
    : store_(engine::PreferenceStore::Open(dir_ / "prefs.sqlite3")),
      runtime_(std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>())) {
    engine::PlayerPrefs::SetStore(store_.get());
    runtime_->endOfFrame.Add(this, [this] { store_->Commit(); });
}

EngineHarness::~EngineHarness() { ShutDown(); }

void EngineHarness::ShutDown() {
    if (!runtime_) return;
    runtime_.reset();  // components may still write prefs while their scene goes
    engine::PlayerPrefs::SetStore(nullptr);
    store_.reset();
}

void EngineHarness::Load(const std::string& name) {
    ASSERT_TRUE(runtime_->HasScene(name)) << "no scene named " << name << " is registered";
    runtime_->Load(name);
    int frames = 0;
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
