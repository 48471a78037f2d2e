/*
 * Scrolls a list by setting its local y to a resting place plus an offset held between 0 and
 * MaxOffset. Every move goes through ScrollTo, which makes sure the resting place is known first.
 * At picks the list that a press or a wheel turn belongs to.
 */
#include "platform/input/DragScroll.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDispatcher.h"

namespace engine {

namespace {

bool IsInside(const Transform& t, const Transform& root) {
    for (const Transform* p = &t; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

}  // namespace

void DragScroll::Start() {
    Rest();
}

void DragScroll::Rest() {
    // Taken once only: after a scroll the current y already contains the offset, and reading it
    // again would shift the resting place.
    if (resting_) return;
    resting_ = true;
    restY_ = GetTransform().localPosition.y;
}

// How much of the list hangs below the window when at rest. With its top at 500, the window's
// bottom at -700 and a height of 2000, 1200 fit and the result is 800. The top is taken from the
// resting y, since the current one would change the range as the list scrolls.
float DragScroll::MaxOffset() const {
    const auto* content = Owner().Get<RectTransform>();
    if (!content || !viewport) return 0;
    const Transform& t = GetTransform();
    const Transform* parent = t.Parent();
    // In the parent's units, which are the units of the list's position.
    const float top =
        (resting_ ? restY_ : t.localPosition.y) + (1 - content->pivot.y) * content->size.y * t.localScale.y;
    const Rect window = viewport->GetWorldRect();
    const float bottom =
        parent ? parent->InverseTransformPoint({window.min.x, window.min.y, 0}).y : window.min.y;
    return std::max(0.0f, content->size.y * t.localScale.y - (top - bottom));
}

void DragScroll::ScrollTo(float designPx) {
    Rest();
    offset_ = std::clamp(designPx, 0.0f, MaxOffset());
    Vec3 p = GetTransform().localPosition;
    p.y = restY_ + offset_;
    GetTransform().localPosition = p;
}

void DragScroll::Update() {
    if (offset_ > MaxOffset()) ScrollTo(offset_);
}

DragScroll* DragScroll::At(Runtime& runtime, Vec3 world) {
    for (DragScroll* scroll : runtime.FindAllInActiveScene<DragScroll>()) {
        if (!scroll->IsActiveAndEnabled() || !scroll->viewport || !scroll->viewport->Contains(world))
            continue;
        auto* ui = runtime.FindInActiveScene<UIDispatcher>(true);
        const Image* top = ui ? ui->Raycast(world).graphic : nullptr;
        // On the list itself, or on the panel it lies on (between two rows).
        if (!top || IsInside(top->GetTransform(), scroll->GetTransform()) ||
            IsInside(scroll->GetTransform(), top->GetTransform()))
            return scroll;
    }
    return nullptr;
}

}  // namespace engine
