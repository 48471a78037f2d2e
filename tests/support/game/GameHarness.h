#pragma once
// The game headless, as the tests play it: started by the game's own boot, on the manual clock with
// a store in the harness's temporary folder, every scene of the game registered, null audio,
// recording stand-ins for the outside services, and taps and presses through the same path as the
// driver.
//
//     GameHarness game;
//     game.Prefs().SetInt("Tutorial", 3);
//     game.Load("GameScene");
//     game.Advance(6.0);
//     EXPECT_TRUE(game.Press("ShuffleButton"));
#include <cstdint>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Boot.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/services/FixedDeviceInfo.h"
#include "platform/services/RecordingAdNetwork.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingRemoteConfig.h"
#include "platform/services/RecordingShare.h"
#include "support/EngineHarness.h"

class GameHarness : public test::EngineHarness {
public:
    GameHarness();
    ~GameHarness() override;

    // A button press as the UI dispatcher makes it; fails with the reason when it was not pressed.
    testing::AssertionResult Press(std::string_view pathOrName);
    // A tap at the object's position: UI first, then the colliders; fails when nothing took it.
    testing::AssertionResult Tap(std::string_view pathOrName);
    // Reseeds the global generator and the generators registered by the game.
    void Seed(std::uint32_t seed);
    // The driver's "state" answer.
    nlohmann::ordered_json State();

    // Sound that plays nothing and writes down what played.
    engine::NullAudioBackend audio;
    // The outside services, installed for the harness's lifetime.
    engine::RecordingAdNetwork ads;
    engine::RecordingAnalytics analytics;
    engine::RecordingRemoteConfig remoteConfig;
    engine::RecordingNotifications notifications;
    engine::RecordingShare share;
    engine::FixedDeviceInfo device;

private:
    // After what it installs, so the scenes go first while all of it is still there.
    std::optional<Boot> boot_;
};
