#pragma once
// The game scene's hint bar (take-a-letter, shuffle, take-a-word), the hints' wiring, the shake of the
// gem counter when a hint cannot be paid for, and the small difficulty label in the header.
#include <vector>

#include "platform/core/Scene.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class CreateCircleWordObjects;
class CreateWordObjects;
class InputManager;
class TutorialLessons;
class WatchRewardedVideo;

struct HintBarParts {
    engine::SceneObject* bar = nullptr;  // the lessons hide it; its first child holds the buttons
    engine::Button* shuffle = nullptr;
    engine::Button* takeALetter = nullptr;
    engine::Button* takeAWord = nullptr;
    engine::Text* takeALetterPrice = nullptr;
    engine::Text* takeAWordPrice = nullptr;
};

HintBarParts BuildHintBar(engine::Scene& scene, engine::SceneObject& canvas);

struct HintWiring {
    CreateWordObjects* grid = nullptr;
    CreateCircleWordObjects* bubbles = nullptr;
    InputManager* input = nullptr;
    TutorialLessons* lessons = nullptr;
    engine::SceneObject* hand = nullptr;        // the take-a-word's hand outside the lessons
    engine::Transform* handRest = nullptr;      // where that hand rests
    std::vector<engine::SceneObject*> gemBars;  // the upper bars whose gem counter shakes
    WatchRewardedVideo* videoOffer = nullptr;   // a refused press points at the free-gems video
};

// Puts the hints on their buttons.
void WireHintButtons(const HintBarParts& hints, const HintWiring& wiring);

// "Easy", "Normal" or "Hard", small under the level's name in an upper bar.
void AddDifficultyLabel(engine::Scene& scene, engine::SceneObject& upperBar);
