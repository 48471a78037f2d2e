#pragma once
// The lessons' layer of the game scene: the wizard, his speech bubble, the pointing hand they copy for
// each lesson, and the hand the take-a-word hint taps with outside the lessons.
#include "platform/core/Scene.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class CreateCircleWordObjects;
class CreateWordObjects;
class InputManager;
class Tutorial;
struct HintBarParts;

struct LessonParts {
    CreateWordObjects* grid = nullptr;
    CreateCircleWordObjects* bubbles = nullptr;
    InputManager* input = nullptr;
    const HintBarParts* hints = nullptr;
    engine::Text* categoryText = nullptr;
    engine::SceneObject* bubblePanel = nullptr;
};

struct Lessons {
    Tutorial* tutorial = nullptr;
    engine::SceneObject* hintHand = nullptr;  // the take-a-word's hand outside the lessons
    engine::Transform* handRest = nullptr;    // where both hands rest between taps
};

Lessons BuildLessons(engine::Scene& scene, const LessonParts& parts);
