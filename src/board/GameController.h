#pragma once
#include "board/GameMode.h"
#include "board/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

class CurrentWordsContainer;
class CreateWordObjects;
class CreateCircleWordObjects;
class StartAnimations;
class Tutorial;
class InputManager;

// Runs one visit of the game scene: picks the level at creation, and at start runs the pending
// lesson, shows the all-levels-done popup, or builds the level. Every level is a fresh load of
// the scene, so one controller serves exactly one level.
class GameController : public engine::Component {
public:
    // Set by the menu before the game scene loads; back to Classic on the way to the menu.
    static inline GameMode gameMode = GameMode::Classic;
    // Raised by the lessons with the level to build.
    static inline engine::EventSlot<int> loadLevel;

    // Set by the scene builder.
    CurrentWordsContainer* currentWordContainer = nullptr;
    CreateWordObjects* createWordObjects = nullptr;
    CreateCircleWordObjects* createCircleWordObjects = nullptr;
    StartAnimations* startAnimations = nullptr;
    engine::SceneObject* gameOverPopup = nullptr;  // carries a CanvasGroup
    engine::SceneObject* upperInfoPanel = nullptr;
    engine::SceneObject* dailyUpperInfoPanel = nullptr;
    engine::SceneObject* particles = nullptr;
    Tutorial* tutorial = nullptr;
    InputManager* inputM = nullptr;

    LevelData loadSavedGame;
    int userLevel = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void LoadLevel(int currentUserLevel);
    void StartNextLevel();
    void CheckForUpdate();
    void ShowUpperPanel();
    void LoadSavedLevel();
    void LoadSavedData();
};
