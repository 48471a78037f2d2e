/*
 * Sizes and places a layout group's children, one axis at a time. While enabled, a group keeps a
 * late pass on the runtime's tween phase, but only the outermost enabled group acts in it and
 * hands its object to LayoutRebuilder. Changes are found by comparing a snapshot of the layout's
 * inputs with a stored one, so nobody has to report a resized child. A rebuild fits the group's
 * own size first, since both placing passes read it.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->Owner();
        // Skipped children take no space and no spacing, so the others close the gap.
        if (!o.ActiveSelf() || o.IsDestroyed()) continue;
        if (auto* rt = o.Get<RectTransform>()) out.push_back(rt);
    }
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

// Sums the children along the main axis and takes the largest across it. Three children 100 wide
// in a row, with spacing 10 and 5 padding on each side, need 300 + 20 + 10 = 330.
Vec2 LayoutGroup::ContentSize() const {
    int main = IsVertical() ? 1 : 0;
    auto children = LayoutChildren();
    Vec2 content;
    for (const RectTransform* c : children) {
        Axis(content, main) += Axis(c->size, main);
        Axis(content, 1 - main) = std::max(Axis(content, 1 - main), Axis(c->size, 1 - main));
    }
    // The count is unsigned, so size() - 1 would wrap to a huge number for an empty list.
    if (!children.empty()) Axis(content, main) += spacing * static_cast<float>(children.size() - 1);
    return {content.x + padding.left + padding.right, content.y + padding.top + padding.bottom};
}

void LayoutGroup::SetLayoutHorizontal() {
    PlaceAlong(0);
}
void LayoutGroup::SetLayoutVertical() {
    PlaceAlong(1);
}

void LayoutGroup::Rebuild() {
    if (fitToContent)
        if (auto* own = Get<RectTransform>()) own->size = ContentSize();
    SetLayoutHorizontal();
    SetLayoutVertical();
}

// x runs from the left edge rightwards, y from the top edge downwards, so that
// both axes read in placing order (left to right, top to bottom).
void LayoutGroup::PlaceAlong(int axis) {
    const RectTransform* own = Get<RectTransform>();
    Vec2 size = own ? own->size : Vec2{};
    Vec2 pivot = own ? own->pivot : Vec2{0.5f, 0.5f};
    float innerStart, innerLength, fraction;
    if (axis == 0) {
        innerStart = -pivot.x * size.x + padding.left;
        innerLength = size.x - padding.left - padding.right;
        fraction = AnchorFractionX(childAlignment);
    } else {
        // Local y points up, so the top edge lies above the pivot: height 200 with pivot 0.5 and
        // no padding starts at 100, and direction -1 then walks down.
        innerStart = (1 - pivot.y) * size.y - padding.top;
        innerLength = size.y - padding.top - padding.bottom;
        fraction = AnchorFractionFromTop(childAlignment);
    }
    float direction = axis == 0 ? 1.0f : -1.0f;
    // Where a child's pivot sits when its leading edge is at `edge`.
    auto pivotFrom = [&](const RectTransform& c, float edge) {
        float p = Axis(c.pivot, axis);
        float length = Axis(c.size, axis);
        // On y the edge is the child's top: edge 100, length 40 and pivot 0.5 put the pivot at 80.
        return axis == 0 ? edge + p * length : edge - (1 - p) * length;
    };

    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const bool alongAxis = axis == (IsVertical() ? 1 : 0);
    // Fitting wins over child control, because the group's size then comes from the children and
    // cannot also set theirs.
    const bool control = !fitToContent && (axis == 0 ? childControlWidth : childControlHeight);
    if (control) {
        // An inner length of 320 with three children and spacing 10 gives 100 each. When the
        // spacing alone exceeds the length, the clamp below keeps sizes at 0.
        float each = alongAxis ? (innerLength - spacing * static_cast<float>(n - 1)) / static_cast<float>(n)
                               : innerLength;
        for (RectTransform* c : children) Axis(c->size, axis) = std::max(0.0f, each);
    }

    if (alongAxis) {
        float total = spacing * static_cast<float>(n - 1);
        for (const RectTransform* c : children) total += Axis(c->size, axis);
        // The fraction says how much of the spare length goes before the first child: 100 spare at
        // 0.5 starts 50 in. Spare is negative when the children overflow.
        float edge = innerStart + direction * (innerLength - total) * fraction;
        for (RectTransform* c : children) {
            Axis(c->GetTransform().localPosition, axis) = pivotFrom(*c, edge);
            edge += direction * (Axis(c->size, axis) + spacing);
        }
    } else {
        for (RectTransform* c : children) {
            // Across the main axis each child is aligned by its own spare length, independent of
            // its siblings.
            float edge = innerStart + direction * (innerLength - Axis(c->size, axis)) * fraction;
            Axis(c->GetTransform().localPosition, axis) = pivotFrom(*c, edge);
        }
    }
}

// Holds what placing reads, with children in placing order, so adding, removing or reordering them
// changes the key. Child positions are left out: moving a child does not by itself mark the layout
// dirty.
LayoutGroup::Key LayoutGroup::CurrentKey() const {
    Key k{};
    for (const RectTransform* c : LayoutChildren()) k.children.push_back({c, c->size, c->pivot});
    if (const auto* own = Get<RectTransform>()) {
        k.size = own->size;
        k.pivot = own->pivot;
    }
    k.spacing = spacing;
    k.padding = padding;
    k.alignment = childAlignment;
    k.controlWidth = childControlWidth;
    k.controlHeight = childControlHeight;
    k.reverse = reverseArrangement;
    k.fit = fitToContent;
    return k;
}

bool LayoutGroup::IsDirty() const {
    return !hasKey_ || !(CurrentKey() == key_);
}

bool LayoutGroup::IsOutermost() const {
    // Starts at the parent, as the group would otherwise find itself.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* g = dynamic_cast<const LayoutGroup*>(c.get()); g && g->IsActiveAndEnabled())
                return false;
    return true;
}

void LayoutGroup::LatePass() {
    if (!IsActiveAndEnabled() || !IsOutermost()) return;
    LayoutRebuilder::RebuildDirty(Owner());
}

void LayoutGroup::OnEnable() {
    SetDirty();
    // The tween manager hooks the phase when it is first made; making sure it
    // exists first puts the layout pass after this frame's tweens.
    TweenManager::Of(GetRuntime());
    // The handler captures this, so both OnDisable and OnDestroy take it off by the same key.
    GetRuntime().tweenPhase.Add(this, [this] { LatePass(); });
}

void LayoutGroup::OnDisable() {
    GetRuntime().tweenPhase.Remove(this);
}
void LayoutGroup::OnDestroy() {
    GetRuntime().tweenPhase.Remove(this);
}

}  // namespace engine
