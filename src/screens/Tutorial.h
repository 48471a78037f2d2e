#pragma once
// The three guided lessons of the game scene. The wizard speaks through his bubble while the hand shows
// what to tap: the first lesson the title and the bubbles of one word, the second the free
// take-a-letter, the third the free take-a-word. Each lesson builds its own level through
// GameController::loadLevel when its script gets there, and moves the stored stage on near its end,
// so a lesson left half-way is taught again from its beginning.
#include <array>
#include <string>
#include <vector>

#include "board/TutorialLessons.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class CircleWordObjectOnClick;
class CreateCircleWordObjects;
class CreateWordObjects;
class InputManager;

class Tutorial : public engine::Component, public TutorialLessons {
public:
    // Set by the scene builder.
    CreateWordObjects* createWordObjects = nullptr;
    CreateCircleWordObjects* createCircleObjects = nullptr;
    InputManager* inputManager = nullptr;
    engine::SceneObject* hintPanel = nullptr;  // its first child holds the hint buttons
    engine::SceneObject* takeALetterButton = nullptr;
    engine::SceneObject* takeAWordButton = nullptr;
    engine::Text* takeALetterPriceText = nullptr;
    engine::Text* takeAWordPriceText = nullptr;
    engine::Text* categoryText = nullptr;
    engine::CanvasGroup* wizard = nullptr;
    engine::SceneObject* talkingBubble = nullptr;
    engine::Text* talkingBubbleText = nullptr;
    engine::Prefab guide;  // the pointing hand, with an animator that knows "Click"
    engine::SceneObject* circlePanel = nullptr;
    // Where the hand stands, from a button's centre, to point at it; it depends on the hand's picture.
    engine::Vec3 pointAtButton{-0.5f, -1, 0};
    std::array<std::string, 8> tutorialMessages{"Tutorial/Message0", "Tutorial/Message1", "Tutorial/Message2",
                                                "Tutorial/Message3", "Tutorial/Message4", "Tutorial/Message5",
                                                "Tutorial/Message6", "Tutorial/Message7"};

    int userLevel = 0;
    bool thirdTutorialChecker = false;  // the second lesson ran in this scene

    void Awake() override;

    void FirstTutorial() override;
    void SecondTutorial() override;
    void ThirdTutorial() override;

    // The bubbles the first lesson points at for this word: the first bubble of each piece, a piece
    // that repeats shown once.
    std::vector<CircleWordObjectOnClick*> DemonstrationBubbles(
        const std::vector<std::u16string>& pieces) const;

    nlohmann::ordered_json Describe() const override;

private:
    engine::Routine StartFirstTutorial();
    engine::Routine StartSecondTutorial();
    engine::Routine StartThirdTutorial();
    void Run(engine::Routine routine);

    void LockInput();
    void BubbleIn(float delay, int message);
    void BubbleOut();
    void NewHand();
    void PointAtButton(engine::SceneObject* button);
    void FireClick();
    void HideHintButtons();

    engine::RoutineHandle lesson_;
};
