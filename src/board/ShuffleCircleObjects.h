#pragma once
// The shuffle button: clears the input, reorders the bubbles (the last one stays put) and replays
// their entry on the ring in the new order.
#include "platform/core/Component.h"

class ShuffleCircleObjects : public engine::Component {
public:
    engine::Transform* circleObjectPanel = nullptr;  // set by the scene builder

    void ShuffleThem();
};
