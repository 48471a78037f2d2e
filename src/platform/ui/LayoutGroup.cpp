#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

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

LayoutGroup* LayoutGroup::Of(Component* c) {
    if (auto* h = SceneObject::As<HorizontalLayoutGroup>(c)) return h;
    return SceneObject::As<VerticalLayoutGroup>(c);
}

template <class Fn>
void LayoutGroup::ForLayoutChildren(Fn&& fn) const {
    const auto& children = GetTransform().Children();
    auto visit = [&](Transform* child) {
        SceneObject& o = child->Owner();
        if (!o.ActiveSelf() || o.IsDestroyed()) return true;
        if (auto* rt = o.Get<RectTransform>()) return fn(*rt);
        return true;
    };
    if (reverseArrangement) {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!visit(*it)) return;
    } else {
        for (Transform* child : children)
            if (!visit(child)) return;
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    ForLayoutChildren([&](RectTransform& rt) {
        out.push_back(&rt);
        return true;
    });
    return out;
}

const std::vector<RectTransform*>& LayoutGroup::ChildrenNow() const {
    children_.clear();
    ForLayoutChildren([&](RectTransform& rt) {
        children_.push_back(&rt);
        return true;
    });
    return children_;
}

Vec2 LayoutGroup::ContentSize() const {
    return ContentSizeOf(ChildrenNow());
}

Vec2 LayoutGroup::ContentSizeOf(const std::vector<RectTransform*>& children) const {
    int main = IsVertical() ? 1 : 0;
    Vec2 content;
    for (const RectTransform* c : children) {
        Axis(content, main) += Axis(c->size, main);
        Axis(content, 1 - main) = std::max(Axis(content, 1 - main), Axis(c->size, 1 - main));
    }
    if (!children.empty()) Axis(content, main) += spacing * static_cast<float>(children.size() - 1);
    return {content.x + padding.left + padding.right, content.y + padding.top + padding.bottom};
}

void LayoutGroup::SetLayoutHorizontal() {
    PlaceAlong(0, Get<RectTransform>(), ChildrenNow());
}
void LayoutGroup::SetLayoutVertical() {
    PlaceAlong(1, Get<RectTransform>(), ChildrenNow());
}

// One look at the children serves the fitting and both axes: placing changes no one's part in it.
void LayoutGroup::Rebuild() {
    RectTransform* own = Get<RectTransform>();
    const auto& children = ChildrenNow();
    if (fitToContent && own) own->size = ContentSizeOf(children);
    PlaceAlong(0, own, children);
    PlaceAlong(1, own, children);
}

// x runs from the left edge rightwards, y from the top edge downwards, so that
// both axes read in placing order (left to right, top to bottom).
void LayoutGroup::PlaceAlong(int axis, const RectTransform* own,
                             const std::vector<RectTransform*>& children) {
    Vec2 size = own ? own->size : Vec2{};
    Vec2 pivot = own ? own->pivot : Vec2{0.5f, 0.5f};
    float innerStart, innerLength, fraction;
    if (axis == 0) {
        innerStart = -pivot.x * size.x + padding.left;
        innerLength = size.x - padding.left - padding.right;
        fraction = AnchorFractionX(childAlignment);
    } else {
        innerStart = (1 - pivot.y) * size.y - padding.top;
        innerLength = size.y - padding.top - padding.bottom;
        fraction = AnchorFractionFromTop(childAlignment);
    }
    float direction = axis == 0 ? 1.0f : -1.0f;
    // Where a child's pivot sits when its leading edge is at `edge`.
    auto pivotFrom = [&](const RectTransform& c, float edge) {
        float p = Axis(c.pivot, axis);
        float length = Axis(c.size, axis);
        return axis == 0 ? edge + p * length : edge - (1 - p) * length;
    };

    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const bool alongAxis = axis == (IsVertical() ? 1 : 0);
    const bool control = !fitToContent && (axis == 0 ? childControlWidth : childControlHeight);
    if (control) {
        float each = alongAxis ? (innerLength - spacing * static_cast<float>(n - 1)) / static_cast<float>(n)
                               : innerLength;
        for (RectTransform* c : children) Axis(c->size, axis) = std::max(0.0f, each);
    }

    if (alongAxis) {
        float total = spacing * static_cast<float>(n - 1);
        for (const RectTransform* c : children) total += Axis(c->size, axis);
        float edge = innerStart + direction * (innerLength - total) * fraction;
        for (RectTransform* c : children) {
            Axis(c->GetTransform().localPosition, axis) = pivotFrom(*c, edge);
            edge += direction * (Axis(c->size, axis) + spacing);
        }
    } else {
        for (RectTransform* c : children) {
            float edge = innerStart + direction * (innerLength - Axis(c->size, axis)) * fraction;
            Axis(c->GetTransform().localPosition, axis) = pivotFrom(*c, edge);
        }
    }
}

void LayoutGroup::Remember() {
    // Right after a rebuild or a placing, whose list of the children is still the current one. The
    // key's list keeps its room between rebuilds.
    key_.children.clear();
    for (const RectTransform* c : children_) key_.children.push_back({c, c->size, c->pivot});
    if (const auto* own = Get<RectTransform>()) {
        key_.size = own->size;
        key_.pivot = own->pivot;
    } else {
        key_.size = {};
        key_.pivot = {};
    }
    key_.spacing = spacing;
    key_.padding = padding;
    key_.alignment = childAlignment;
    key_.controlWidth = childControlWidth;
    key_.controlHeight = childControlHeight;
    key_.reverse = reverseArrangement;
    key_.fit = fitToContent;
    hasKey_ = true;
}

// Compares what the group was last built from with what it sees now, in place: the late pass asks
// every group every frame, and nearly always nothing moved.
bool LayoutGroup::IsDirty() const {
    if (!hasKey_) return true;
    Vec2 size, pivot;
    if (const auto* own = Get<RectTransform>()) {
        size = own->size;
        pivot = own->pivot;
    }
    if (!(size == key_.size) || !(pivot == key_.pivot) || spacing != key_.spacing ||
        !(padding == key_.padding) || childAlignment != key_.alignment ||
        childControlWidth != key_.controlWidth || childControlHeight != key_.controlHeight ||
        reverseArrangement != key_.reverse || fitToContent != key_.fit)
        return true;
    std::size_t i = 0;
    bool same = true;
    ForLayoutChildren([&](const RectTransform& c) {
        same = i < key_.children.size() && key_.children[i] == ChildKey{&c, c.size, c.pivot};
        ++i;
        return same;
    });
    return !same || i != key_.children.size();
}

bool LayoutGroup::IsOutermost() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (const LayoutGroup* g = Of(c.get()); g && g->IsActiveAndEnabled()) return false;
    return true;
}

void LayoutGroup::LatePass() {
    if (!IsActiveAndEnabled() || !IsOutermost()) return;
    // The groups below are listed once for as long as the tree keeps its shape.
    const std::uint64_t version = GetRuntime().StructureVersion();
    if (!hasTree_ || treeVersion_ != version) {
        LayoutRebuilder::CollectGroups(Owner(), innerFirst_, outerFirst_);
        treeVersion_ = version;
        hasTree_ = true;
    }
    LayoutRebuilder::RebuildDirty(innerFirst_, outerFirst_);
}

void LayoutGroup::OnEnable() {
    SetDirty();
    // Hooked once: a pooled word's or row's group is switched on and off with every level, and a
    // switched-off group's pass returns at once.
    if (hooked_) return;
    hooked_ = true;
    // The tween manager hooks the phase when it is first made; making sure it
    // exists first puts the layout pass after this frame's tweens.
    TweenManager::Of(GetRuntime());
    GetRuntime().tweenPhase.Add(this, [this] { LatePass(); });
}

void LayoutGroup::OnDestroy() {
    GetRuntime().tweenPhase.Remove(this);
}

}  // namespace engine
