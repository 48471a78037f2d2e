#pragma once
// The celebration after a found level: the dim overlay with the wizard and his speech bubble, and the
// confetti behind the cards of the popups that celebrate.
#include <vector>

#include "platform/core/Scene.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

struct CongratsPopup {
    engine::CanvasGroup* group = nullptr;   // fades the overlay
    engine::SceneObject* bubble = nullptr;  // grows from nothing; its child "CongratsText" holds the message
};

CongratsPopup BuildCongratsPopup(engine::Scene& scene, engine::SceneObject& layer);
// The confetti, hidden until a celebration throws it: a shower inside each of the popups, behind its card.
engine::SceneObject& BuildParticles(engine::Scene& scene, engine::SceneObject& layer,
                                    const std::vector<engine::SceneObject*>& popups);
