#pragma once
// The game's wizard, who cheers a found level and talks the player through the lessons, and the
// speech bubble he talks in.
#include <string>

#include "scenes/ScreenKit.h"

// The wizard from simple shapes: robe, face, beard, a pointed hat with a star, and, when asked, a
// wand held up behind him. 320 x 440 at the place's position.
engine::SceneObject& BuildWizard(engine::Scene& scene, engine::SceneObject& parent,
                                 const screenkit::Place& place, bool withWand = false);

// A speech bubble: the card-coloured panel and its tail, at `tail` from the bubble's middle, pointing
// at the speaker. What it says goes on it; the caller lets it grow from nothing.
engine::SceneObject& AddSpeechBubble(engine::Scene& scene, engine::SceneObject& parent,
                                     const std::string& name, const screenkit::Place& place,
                                     engine::Vec2 tail);
