#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The free-gems button: it asks the ad controller every five seconds whether a video is ready and
// shows itself in full colour or greyed; with a video ready and too few gems for a word hint it
// shakes every ten seconds. A press asks for a video that pays gems; the ad controller pays once the
// video has played to the end.
class WatchRewardedVideo : public engine::Component {
public:
    static constexpr float firstPoll = 0.5f, pollPeriod = 5.0f;
    static constexpr float firstShake = 5.5f, shakePeriod = 10.0f;

    // Set by the scene builder.
    engine::Button* rewardedVideoButton = nullptr;
    engine::Image* gemImg = nullptr;
    engine::Image* iconImg = nullptr;
    engine::Text* awardText = nullptr;
    engine::Color onColor = engine::Color::White();
    engine::Color offColor = engine::Color::White();
    engine::Color offWhiteColor = engine::Color::White();

    bool currentState = false;
    bool oldState = true;

    void Awake() override;
    void Start() override;

    // Bound to the button.
    void WatchRewarded();
    void SetState();
    void ShakeButton();
    void CheckButtonState();

    nlohmann::ordered_json Describe() const override;
};
