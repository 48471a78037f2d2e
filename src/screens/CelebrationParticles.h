#pragma once
// Confetti over a celebration, behind the words of its popup: once the object is active, each shower
// (a group of small images set by the scene builder inside a popup, between its dim layer and its
// card) falls and spins in loops, showing whenever its popup shows. Without showers, the object's
// own children fall.
#include <vector>

#include "platform/core/Component.h"

class CelebrationParticles : public engine::Component {
public:
    float height = 1600;  // design pixels the confetti falls through
    float width = 1000;
    float fallSeconds = 2.6f;

    std::vector<engine::SceneObject*> showers;

    void OnEnable() override;

private:
    void Fall(engine::Transform& shower);
};
