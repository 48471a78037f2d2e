#include "support/game/GameHarness.h"

#include "app/Driver.h"
#include "app/SimulatedInput.h"
#include "platform/qa/DriverHooks.h"

GameHarness::GameHarness() : EngineHarness(Detached{}) {
    // The base class is built first, so DataDir already exists here.
    boot_.emplace(BootOptions{
        .storeFile = DataDir() / "prefs.sqlite3",
        .manualClock = true,
        .audio = &audio,
        .remoteConfig = &remoteConfig,
        .share = &share,
        .ads = &ads,
        .analytics = &analytics,
        .notifications = &notifications,
        .device = &device,
    });
    Attach(boot_->Store(), boot_->Runtime(), [this] { boot_.reset(); });
}

// The boot ends the runtime (the scenes go while the services and the audio they use are still
// here), then the store, and puts back the stand-ins.
GameHarness::~GameHarness() {
    // The base destructor runs after boot_ is destroyed, too late for the end function, which
    // resets boot_.
    ShutDown();
}

testing::AssertionResult GameHarness::Press(std::string_view pathOrName) {
    auto* object = Find(pathOrName);
    if (!object) return testing::AssertionFailure() << "no object \"" << pathOrName << "\"";
    InputResult result = SimulatedInput::Press(*object);
    if (!result.ok) return testing::AssertionFailure() << result.detail;
    return testing::AssertionSuccess();
}

testing::AssertionResult GameHarness::Tap(std::string_view pathOrName) {
    auto* object = Find(pathOrName);
    if (!object) return testing::AssertionFailure() << "no object \"" << pathOrName << "\"";
    InputResult result = SimulatedInput::Tap(Runtime(), *object);
    if (!result.ok) return testing::AssertionFailure() << result.detail;
    // The detail goes along on success too, so a failing EXPECT_FALSE can show it.
    return testing::AssertionSuccess() << result.detail;
}

void GameHarness::Seed(std::uint32_t seed) {
    engine::DriverHooks::Seed(seed);
}

nlohmann::ordered_json GameHarness::State() {
    return Driver::State(Runtime());
}
