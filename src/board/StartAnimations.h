#pragma once
#include "platform/core/Component.h"

// The board's entry animation: cells pop in, then the bubbles enter.
class StartAnimations : public engine::Component {
public:
    int startCount = 0;  // how often the entry was started (once per level)

    // The board still appears as built; the animation itself comes with the entry effects.
    void StartAnimationsInOrder() { ++startCount; }
};
