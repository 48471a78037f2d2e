/*
 * Turns a tap into a click and works out the area that a tap may land in. Press checks the
 * button's state, starts the optional squeeze and then raises onClick; it doesn't test the
 * position. The hit test and the reported size both go through HitRect, so they agree on one
 * world-space box.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace engine {

bool Button::CanBePressed() const {
    return IsActiveAndEnabled() && !Owner().IsDestroyed() && interactable &&
           CanvasGroup::AllowsInteraction(Owner());
}

bool Button::Press() {
    if (!CanBePressed()) return false;
    if (punchOnPress) {
        // A press during a running squeeze would capture a squeezed start scale.
        punch_.Complete();
        Vec3 s = GetTransform().localScale;
        // Offsets are shares of the current scale: at scale 2 the punch is -0.1, down to 1.9. One
        // swing with elasticity 0 doesn't go past the start.
        punch_ = DOPunchScale(GetTransform(), Vec3{-0.05f * s.x, -0.05f * s.y, 0}, 0.15f, 1, 0);
    }
    // Raised last, so no member is read after the handlers have run.
    onClick.Raise();
    return true;
}

const RectTransform* Button::Shape() const {
    if (const auto* own = Owner().Get<RectTransform>()) return own;
    return targetGraphic ? targetGraphic->Owner().Get<RectTransform>() : nullptr;
}

Rect Button::HitRect() const {
    const RectTransform* rect = Shape();
    if (!rect) return {};
    const Vec3 scale = rect->GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return {};
    // Grown in the rect's own units, so a popup that pops in scales its buttons' reach with it.
    const Rect local = rect->LocalRect();
    const Vec2 c = local.Center();
    // Each axis grows separately: a 60 x 200 rect with a 144 minimum gets halves of 72 and 100.
    const Vec2 half{std::max(local.Size().x, minHitSize.x) * 0.5f,
                    std::max(local.Size().y, minHitSize.y) * 0.5f};
    const Transform& t = rect->GetTransform();
    const Vec3 corners[] = {
        t.TransformPoint({c.x - half.x, c.y - half.y, 0}), t.TransformPoint({c.x - half.x, c.y + half.y, 0}),
        t.TransformPoint({c.x + half.x, c.y + half.y, 0}), t.TransformPoint({c.x + half.x, c.y - half.y, 0})};
    // Upright box around the four corners, so a rotated button's area also takes in the space
    // beside its slanted edges.
    Rect out{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const Vec3& p : corners) {
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
}

bool Button::InHitArea(Vec3 world) const {
    const Rect r = HitRect();
    // The size test comes first because an empty rect means there is nothing to hit, whatever the
    // point.
    return r.Size().x > 0 && r.Size().y > 0 && r.Contains({world.x, world.y});
}

Vec2 Button::HitAreaSize() const {
    const Vec2 world = HitRect().Size();
    // One decimal is plenty for a size in pixels and keeps the description stable.
    auto px = [](float units) { return std::round(Canvas::WorldToDesign(units) * 10.0f) / 10.0f; };
    return {px(world.x), px(world.y)};
}

nlohmann::ordered_json Button::Describe() const {
    const Vec2 area = HitAreaSize();
    return {{"interactable", interactable}, {"hitArea", {area.x, area.y}}};
}

void Button::OnDestroy() {
    punch_.Kill();
}

}  // namespace engine
