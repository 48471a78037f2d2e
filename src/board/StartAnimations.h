#pragma once
// The board's entry: the empty cells pop in one after another in reading order, then the bubbles take
// their places on a ring around the bubble area and grow in. A shuffle replays the bubble part.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"
#include "platform/core/Math.h"

class InputManager;
class WordContainerData;

class StartAnimations : public engine::Component {
public:
    static inline engine::EventSlot<bool> StartCircleAnim;

    // Set by the scene builder.
    engine::Transform* circleObjectPanel = nullptr;  // the bubbles' parent
    engine::Transform* squareObjectPanel = nullptr;  // the grid: rows, then words, then cells
    InputManager* inputManager = nullptr;

    std::vector<WordContainerData*> solvedHintsList;

    void StartAnimationsInOrder();
    void SquareWordAnimations();
    void CircleWordAnimations(bool isShuffle);
    // A point on a circle: index is the fraction of a turn from straight up, toward +x.
    static engine::Vec3 RandomCircle(engine::Vec3 center, float radius, float index);

    void OnEnable() override;
    void OnDisable() override;
};
