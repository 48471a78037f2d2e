#pragma once
// Lets a small level's grid grow into the room it has: a few short words are easy to read big, and a
// full three-row grid still fits its box. Only the look changes; the row rule keeps its own sizes.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class RectTransform;
}

class GridFitter : public engine::Component {
public:
    engine::RectTransform* grid = nullptr;  // sized to its rows by its layout group
    // Design pixels the grid may take, its plate included: the plate never grows past it, so a wide
    // board shrinks until its plate keeps the screen margin of the other panels.
    engine::Vec2 room{1040, 300};
    float maxScale = 1.6f;
    engine::RectTransform* backing = nullptr;  // a plate behind the grid, kept around its rows
    engine::Vec2 backingPadding{44, 36};       // plate beyond the rows: the outer cells' breathing room

    void Update() override;
};
