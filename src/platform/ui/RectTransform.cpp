/*
 * Derives every rectangle from size, pivot and the Transform at the moment of the call. LocalRect
 * builds it around the object's origin, and the world corners, bounds, centre and hit test all
 * start from there, so a change shows in the next query.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/ui/UiTweens.h"

namespace engine {

Rect RectTransform::LocalRect() const {
    // The origin is the pivot point: size 100 by 40 with pivot 0.5, 0 gives -50, 0 to 50, 40.
    Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
    return {min, min + size};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, r.max.y, 0}),
            t.TransformPoint({r.max.x, r.max.y, 0}), t.TransformPoint({r.max.x, r.min.y, 0})};
}

Rect RectTransform::GetWorldRect() const {
    auto corners = GetWorldCorners();
    // Seeded with a real corner, as starting from zero would stretch the bounds to the world
    // origin.
    Rect out{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const Vec3& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

Vec3 RectTransform::WorldCenter() const {
    Vec2 c = LocalRect().Center();
    return GetTransform().TransformPoint({c.x, c.y, 0});
}

bool RectTransform::Contains(Vec3 worldPoint) const {
    // InverseTransformPoint maps everything onto the pivot when a scale is 0.
    Vec3 s = GetTransform().LossyScale();
    if (s.x == 0 || s.y == 0) return false;
    // Tested in local space, so a rotated rect is hit by its own shape and not by its wider world
    // bounds.
    Vec3 local = GetTransform().InverseTransformPoint(worldPoint);
    return LocalRect().Contains({local.x, local.y});
}

void RectTransform::OnDestroy() {
    KillUiTweens(*this);
}

nlohmann::ordered_json RectTransform::Describe() const {
    return {{"size", {size.x, size.y}}, {"pivot", {pivot.x, pivot.y}}};
}

}  // namespace engine
