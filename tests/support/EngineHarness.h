#pragma once
// A headless runtime for tests: manual clock, a temporary preference store (deleted at the end), and
// helpers that move time frame by frame and find objects. Scenes are registered by the test.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace test {

class EngineHarness {
public:
    EngineHarness();
    virtual ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    engine::PreferenceStore& Prefs() { return *store_; }
    engine::Runtime& Runtime() { return *runtime_; }
    engine::ManualClock& Clock() { return *runtime_->GetManualClock(); }
    const std::filesystem::path& DataDir() const { return dir_.Path(); }

    // Loads the scene and runs frames until it is active and its components have started.
    void Load(const std::string& name);
    // Frames of 1/60 s until at least `seconds` have passed.
    void Advance(double seconds) { runtime_->AdvanceSeconds(seconds); }
    void Frames(int count) { runtime_->AdvanceFrames(count); }

    // By path from a root ("Canvas/Panel/Button"), else the first object with that name anywhere
    // (active scene first, then the survivors). Null when there is none.
    engine::SceneObject* Find(std::string_view pathOrName) const;
    // The children of that object in order; a test failure when there is no such object.
    std::vector<engine::SceneObject*> Children(std::string_view pathOrName) const;

    template <class T>
    T* Get() const { return runtime_->FindInActiveScene<T>(); }

protected:
    // Destroys the runtime (every scene's OnDestroy runs now), then lets go of the store. A derived
    // harness calls it first in its destructor, while what the components use is still alive.
    void ShutDown();

private:
    TempDir dir_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
