#pragma once
#include "platform/core/Component.h"

// The three guided lessons of the game scene. Each lesson builds its own level through
// GameController::loadLevel when its script gets there. Until the lessons have their scripts, a
// lesson builds the player's level at once, so a first-time player plays instead of facing an
// empty board; the stage itself only moves on when a lesson is really taught.
class Tutorial : public engine::Component {
public:
    int startedLesson = 0;  // 1, 2 or 3 once a lesson has been started in this scene

    void FirstTutorial() { Begin(1); }
    void SecondTutorial() { Begin(2); }
    void ThirdTutorial() { Begin(3); }

private:
    void Begin(int lesson);
};
