#pragma once
#include "platform/core/Component.h"

// The player's bubble input.
class InputManager : public engine::Component {
public:
    // The answer notification at the end of the scene is allowed (classic play, lessons done).
    bool sendNotify = false;
};
