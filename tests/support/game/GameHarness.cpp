#include "support/game/GameHarness.h"

#include "app/Driver.h"
#include "platform/qa/DriverHooks.h"
#include "app/SimulatedInput.h"
#include "platform/audio/Audio.h"
#include "platform/services/Services.h"
#include "scenes/Scenes.h"

GameHarness::GameHarness() {
    engine::Audio::SetBackend(&audio);
    engine::Services::Install(&ads);
    engine::Services::Install(&analytics);
    engine::Services::Install(&remoteConfig);
    engine::Services::Install(&notifications);
    engine::Services::Install(&share);
    engine::Services::Install(&device);
    RegisterAllScenes(Runtime());
}

GameHarness::~GameHarness() {
    ShutDown();  // the scenes go while the services and the audio they use are still here
    engine::Services::Reset();
    engine::Audio::SetBackend(nullptr);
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
    return testing::AssertionSuccess() << result.detail;
}

void GameHarness::Seed(std::uint32_t seed) { engine::DriverHooks::Seed(seed); }

nlohmann::ordered_json GameHarness::State() { return Driver::State(Runtime()); }
