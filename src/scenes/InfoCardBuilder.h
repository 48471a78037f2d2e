#pragma once
// The menu's info card panel (the card of a finished inner category, with its share button and
// the note that the text is on the clipboard) and the options' support-mail button.
#include "platform/core/Scene.h"

namespace engine {
class Text;
}  // namespace engine

// `panel` is the info panel, `card` the card on it with its title and text labels.
void BuildInfoCardShare(engine::Scene& scene, engine::SceneObject& panel, engine::SceneObject& card,
                        engine::Text& title, engine::Text& text);
// A wide button under the options card that opens the support mail.
void BuildContactButton(engine::Scene& scene, engine::SceneObject& optionsPanel);
