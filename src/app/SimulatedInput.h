#pragma once
// Taps and presses as a player's finger makes them, for the driver, the bot and the tests.
#include <string>

#include "platform/core/Runtime.h"

struct InputResult {
    bool ok = false;
    std::string detail;  // what took the tap ("ui", "collider"); or why nothing happened
};

class SimulatedInput {
public:
    SimulatedInput() = delete;

    // A tap at the object's world position, through the real input path: the UI dispatcher first,
    // then the physics hit test.
    static InputResult Tap(engine::Runtime& runtime, engine::SceneObject& object);
    // Presses the object's button as the UI dispatcher would; says why when it was not pressed.
    static InputResult Press(engine::SceneObject& object);
};
