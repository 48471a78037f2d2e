#pragma once

// The three lessons as the board sees them. The controller hands a pending lesson over at start; the
// lessons live with the screens, above the board, and build their own level through
// GameController::loadLevel when their script gets there.
class TutorialLessons {
public:
    virtual void FirstTutorial() = 0;
    virtual void SecondTutorial() = 0;
    virtual void ThirdTutorial() = 0;

protected:
    ~TutorialLessons() = default;
};
