#include "board/GridFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

void GridFitter::Update() {
    if (!grid) return;
    const engine::Vec2 size = grid->size;
    if (size.x <= 0 || size.y <= 0) return;
    const float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    grid->GetTransform().localScale = {scale, scale, 1};
    if (backing) backing->size = {size.x * scale + backingPadding.x, size.y * scale + backingPadding.y};
}
