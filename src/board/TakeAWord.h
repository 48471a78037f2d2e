#pragma once
// The take-a-word hint on its button: for 300 gems (free in the third lesson) a pointing hand taps the
// bubbles of one unsolved word in order, so the word is built and found through the ordinary input.
// Every input of the scene is locked while it plays; the found word releases it.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CircleWordObjectOnClick;
class CreateCircleWordObjects;
class CreateWordObjects;
class InputManager;
class TutorialLessons;
class WordContainerData;

class TakeAWord : public engine::Component {
public:
    // Set by the scene builder.
    CreateWordObjects* createWordObjects = nullptr;
    CreateCircleWordObjects* createCircleObjects = nullptr;
    InputManager* inputManager = nullptr;
    TutorialLessons* tutorial = nullptr;
    engine::SceneObject* handObject = nullptr;   // with an animator that knows "Click"
    engine::Transform* handTransform = nullptr;  // where the hand rests between taps
    std::function<void()> cannotAfford;          // the scene shows a refused press

    engine::SceneObject* hand = nullptr;  // the hand of the current use
    std::vector<WordContainerData*> containerList;
    std::vector<CircleWordObjectOnClick*> circleWordObject;

    static constexpr float bubbleDelay = 0.25f;  // a tapped piece enters the input this much later
    static constexpr float stepSeconds = 0.8f;   // one bubble after the other
    static constexpr float reachSeconds = 0.3f;  // the hand's way to a bubble, and out of sight
    static constexpr engine::Vec3 outOfSight{15, -15, 0};

    void TakeAWordHint();
    // Keeps the hand at twice its resting size while it rides on a bubble of any scale.
    void OptimizeScale(engine::Transform& _hand, const engine::Transform& circle) const;

private:
    // The first free bubble on the board for each piece of the word, in piece order.
    std::vector<CircleWordObjectOnClick*> Claim(const WordContainerData& word) const;
    static bool Spells(const WordContainerData& word, const std::vector<CircleWordObjectOnClick*>& bubbles);
    void HandStep(CircleWordObjectOnClick* bubble);
    void Tapped(CircleWordObjectOnClick* bubble);
};
