/*
 * Recomputes the visible share of each child every frame, skipping children that lack a
 * CanvasGroup or a RectTransform.
 */
#include "screens/PanelClip.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void PanelClip::Update() {
    Apply();
}

void PanelClip::Apply() {
    auto* own = clipTo ? clipTo : Get<engine::RectTransform>();
    if (!own) return;
    const engine::Rect panel = own->GetWorldRect();
    for (engine::Transform* child : GetTransform().Children()) {
        auto* group = child->Owner().Get<engine::CanvasGroup>();
        auto* rect = child->Owner().Get<engine::RectTransform>();
        if (!group || !rect) continue;
        const engine::Rect r = rect->GetWorldRect();
        const float height = r.max.y - r.min.y;
        // For a panel spanning 0 to 100, a child at 80 to 120 overlaps by 20 of 40 and gets 0.5;
        // one at 130 to 170 gives -30, clamped to 0.
        const float inside = std::min(r.max.y, panel.max.y) - std::max(r.min.y, panel.min.y);
        const float share = height > 0 ? std::clamp(inside / height, 0.0f, 1.0f) : 0.0f;
        group->alpha = share;
        group->blocksRaycasts = share >= 0.999f;
    }
}
