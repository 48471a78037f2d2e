#pragma once
// The game scene's progress and celebration screens: the gem displays, the classic and daily progress
// panels in the upper bars, the congratulation overlay with the wizard's bubble, the inner-category,
// title-complete, daily-run and all-levels-done popups, and the confetti. It also brings the
// long-lived managers these screens talk to, and wires the completion side to the input.
#include "platform/core/Scene.h"

class GameController;
class InputManager;
class LevelCompletion;

struct GameScenePopupParts {
    InputManager* input = nullptr;
    GameController* controller = nullptr;
    engine::SceneObject* classicBar = nullptr;  // the upper information panels
    engine::SceneObject* dailyBar = nullptr;
};

// Call after the board is built and before the controller starts (anywhere in the builder).
LevelCompletion& BuildGameScenePopups(engine::Scene& scene, const GameScenePopupParts& parts);
