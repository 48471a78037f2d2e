#pragma once

namespace engine {
class SceneObject;
}

// The three lessons as the board sees them. The controller hands a pending lesson over at start; the
// lessons live with the screens, above the board, and build their own level through
// GameController::loadLevel when their script gets there. The hints read and clear the two free-hint
// flags, and the free take-a-word plays its word with the lesson's own hand.
class TutorialLessons {
public:
    virtual void FirstTutorial() = 0;
    virtual void SecondTutorial() = 0;
    virtual void ThirdTutorial() = 0;

    bool freeHint = false;                // the next take-a-letter costs nothing
    bool thirdTutorial = false;           // the next take-a-word costs nothing and uses `hand`
    engine::SceneObject* hand = nullptr;  // the lesson's pointing hand, once it has one

protected:
    ~TutorialLessons() = default;
};
