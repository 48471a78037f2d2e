#pragma once
// The celebration after a found level: the dim overlay with the wizard and his speech bubble, and the
// confetti over everything.
#include "platform/core/Scene.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

struct CongratsPopup {
    engine::CanvasGroup* group = nullptr;   // fades the overlay
    engine::SceneObject* bubble = nullptr;  // grows from nothing; its child "CongratsText" holds the message
};

CongratsPopup BuildCongratsPopup(engine::Scene& scene, engine::SceneObject& layer);
// The confetti pieces, hidden until a celebration throws them.
engine::SceneObject& BuildParticles(engine::Scene& scene, engine::SceneObject& layer);
