/*
 * Scales the grid uniformly to fit its room and wraps the plate around the result.
 */
#include "board/GridFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

void GridFitter::Update() {
    if (!grid) return;
    const engine::Vec2 size = grid->size;
    if (size.x <= 0 || size.y <= 0) return;
    const engine::Vec2 padding = backing ? backingPadding : engine::Vec2{0, 0};
    // With the default room and plate, a grid 1040 wide gets at most 996 / 1040, about 0.96.
    const float scale =
        std::max(0.0f, std::min({maxScale, (room.x - padding.x) / size.x, (room.y - padding.y) / size.y}));
    grid->GetTransform().localScale = {scale, scale, 1};
    if (backing) backing->size = {size.x * scale + padding.x, size.y * scale + padding.y};
}
