#pragma once
#include "board/TutorialLessons.h"
#include "platform/core/Component.h"

// The three guided lessons of the game scene. Each lesson builds its own level through
// GameController::loadLevel when its script gets there, and moves the stored stage on at its end.
// Until the lessons have their scripts, a lesson builds the player's level at once and counts as
// taught, so a first-time player meets a playable board and, three visits later, the daily
// puzzles that the lessons unlock.
class Tutorial : public engine::Component, public TutorialLessons {
public:
    int startedLesson = 0;  // 1, 2 or 3 once a lesson has been started in this scene

    void FirstTutorial() override { Begin(1); }
    void SecondTutorial() override { Begin(2); }
    void ThirdTutorial() override { Begin(3); }

private:
    void Begin(int lesson);
};
