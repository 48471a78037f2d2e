#pragma once
#include "platform/core/Math.h"

namespace engine {

class CircleCollider2D;
class Runtime;
class SceneObject;

// Where a tap lands: the UI first, then the objects of the world. A round world object (a letter
// bubble) is tapped within a circle of at least a fingertip, larger than its picture when the
// picture is small; where such circles overlap, the nearest centre wins.
struct TapTargets {
    // 48 dp at the 1080-px design width: 144 design px, in world units.
    static constexpr float kMinTapDiameter = 1.44f;

    // The circle a tap on this collider counts in, in world units; 0 for one that is off or
    // scaled to nothing.
    static float TapRadius(const CircleCollider2D& circle);
    // The same as a diameter in design px, as the QA driver describes it.
    static float TapDiameterPx(const CircleCollider2D& circle);
    // The object a tap at the point meets in the world, or null: the exact shapes (any collider)
    // and the widened circles compete, nearest centre first.
    static SceneObject* ColliderAt(Runtime& runtime, Vec3 world);
    // UI first, then the world (OnTap). True when something took the tap.
    static bool TapAt(Runtime& runtime, Vec3 world);
};

}  // namespace engine
