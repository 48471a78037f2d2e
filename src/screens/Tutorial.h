#pragma once
#include "platform/core/Component.h"

// The three guided lessons of the game scene. Each lesson builds its own level through
// GameController::loadLevel when its script gets there.
class Tutorial : public engine::Component {
public:
    int startedLesson = 0;  // 1, 2 or 3 once a lesson has been started in this scene

    void FirstTutorial() { startedLesson = 1; }
    void SecondTutorial() { startedLesson = 2; }
    void ThirdTutorial() { startedLesson = 3; }
};
