#pragma once
// The menu's "quit the game?" question: a card with the question and two buttons, stay and quit.
#include "platform/core/Scene.h"

class QuitConfirm;

QuitConfirm& BuildQuitConfirmPopup(engine::Scene& scene, engine::SceneObject& layer);
