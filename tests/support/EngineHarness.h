#pragma once
// A headless runtime for tests: manual clock, a temporary preference store (deleted at the end), and
// helpers that move time frame by frame and find objects. Scenes are registered by the test.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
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
    engine::ManualClock& Clock() { return *Loop().GetManualClock(); }
    // Runs the runtime's frames on the manual clock.
    engine::RuntimeLoop Loop() { return engine::RuntimeLoop(*runtime_); }
    const std::filesystem::path& DataDir() const { return dir_.Path(); }

    // Loads the scene and runs frames until it is active and its components have started.
    void Load(const std::string& name);
    // Frames of 1/60 s until at least `seconds` have passed.
    void Advance(double seconds) { Loop().AdvanceSeconds(seconds); }
    void Frames(int count) { Loop().AdvanceFrames(count); }

    // By path from a root ("Canvas/Panel/Button"), else the first object with that name anywhere
    // (active scene first, then the survivors). Null when there is none.
    engine::SceneObject* Find(std::string_view pathOrName) const;
    // The children of that object in order; a test failure when there is no such object.
    std::vector<engine::SceneObject*> Children(std::string_view pathOrName) const;

    template <class T>
    T* Get() const {
        return runtime_->FindInActiveScene<T>();
    }

protected:
    // For a harness that starts its store and runtime another way (the game's boot), in the folder
    // made here: it owns them and hands them over with Attach, with what ShutDown runs to end them.
    struct Detached {};
    explicit EngineHarness(Detached);
    void Attach(engine::PreferenceStore& store, engine::Runtime& runtime, std::function<void()> end);

    // Destroys the runtime (every scene's OnDestroy runs now), then lets go of the store. A derived
    // harness calls it first in its destructor, while what the components use is still alive.
    void ShutDown();

private:
    TempDir dir_;
    std::unique_ptr<engine::PreferenceStore> ownStore_;
    std::unique_ptr<engine::Runtime> ownRuntime_;
    engine::PreferenceStore* store_ = nullptr;
    engine::Runtime* runtime_ = nullptr;
    std::function<void()> end_;
};

}  // namespace test
