#pragma once
// Confetti over a celebration: the children of the object (small images set by the scene builder)
// fall and spin in loops for as long as the object is active.
#include "platform/core/Component.h"

class CelebrationParticles : public engine::Component {
public:
    float height = 1600;  // design pixels the confetti falls through
    float width = 1000;
    float fallSeconds = 2.6f;

    void OnEnable() override;
};
