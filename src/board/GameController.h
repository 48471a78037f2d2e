#pragma once
#include "board/LevelData.h"
#include "board/TutorialLessons.h"
#include "content/GameVisit.h"
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

class CurrentWordsContainer;
class CreateWordObjects;
class CreateCircleWordObjects;
class StartAnimations;
class InputManager;

// Runs one visit of the game scene: picks the level at creation, and at start runs the pending
// lesson, shows the all-levels-done popup, or builds the level. Every level is a fresh load of
// the scene, so one controller serves exactly one level.
class GameController : public engine::Component {
public:
    // The mode of this visit (the record below the board that the menu sets before the load).
    static inline GameMode& gameMode = GameVisit::gameMode;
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
    TutorialLessons* tutorial = nullptr;
    InputManager* inputManager = nullptr;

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
