#pragma once
// The take-a-letter hint on its button: one hidden letter of the least revealed word, flown in from
// the button, for 100 gems (free while a lesson grants it). It never finishes a word by itself: the
// word is still found through the bubbles.
#include <functional>
#include <vector>

#include "platform/core/Component.h"

class CreateWordObjects;
class TutorialLessons;
class WordContainerData;

class TakeALetter : public engine::Component {
public:
    // Set by the scene builder.
    CreateWordObjects* createWordObjects = nullptr;
    TutorialLessons* tutorial = nullptr;
    // A press the player cannot pay for: the scene shows it (the gem counter shakes).
    std::function<void()> cannotAfford;

    std::vector<WordContainerData*> containerList;

    static constexpr float letterFlightSeconds = 0.2f;

    void TakeALetterHint();
};
