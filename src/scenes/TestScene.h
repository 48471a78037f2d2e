#pragma once
// A small scene for trying the runtime before the game's own scenes exist: a title, a button and a
// tappable ball. Its behaviour counts what reaches it, so the driver and the tests can see input work.
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

class TestScene : public engine::Component {
public:
    static constexpr const char* sceneName = "TestScene";
    static void Build(engine::Scene& scene);

    int frames = 0;   // Updates since the scene started
    int presses = 0;  // presses of "Canvas/PressButton"
    int taps = 0;     // taps on the ball

    void Update() override { ++frames; }
    void OnTap() override { ++taps; }
    void OnButtonPressed() { ++presses; }
    nlohmann::ordered_json Describe() const override;
};
