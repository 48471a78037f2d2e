#pragma once
// A popup that says one thing under a glowing badge, with the home button under it: the all-levels-done
// popup and the daily run's, which also shows its award.
#include <string>

#include "platform/core/Scene.h"

namespace engine {
class Text;
}  // namespace engine

// With `award`, the card carries an award line and *award is its text.
engine::SceneObject& BuildMessagePopup(engine::Scene& scene, engine::SceneObject& layer,
                                       const std::string& name, const std::string& icon,
                                       const std::string& message, engine::Text** award = nullptr);
