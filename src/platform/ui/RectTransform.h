#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// An axis-aligned rectangle in the x/y plane.
struct Rect {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// Size and pivot of a UI object, on top of its Transform (which keeps the
// position). Under a canvas the local units are design pixels.
class RectTransform final : public Component {
public:
    Vec2 size;               // in the parent's units (design pixels under a canvas)
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom-left corner sits on the position

    // The rect around the object's own origin, in its local units.
    Rect LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    // Rotation and the lossy scale of the whole parent chain are applied.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect GetWorldRect() const;
    Vec3 WorldCenter() const;
    // False for an object scaled to zero: a collapsed cell never catches a tap.
    bool Contains(Vec3 worldPoint) const;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override;
};

}  // namespace engine
