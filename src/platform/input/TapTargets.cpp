/*
 * Decides which object a tap reaches and delivers it. TapAt offers the tap to the UI and, if that
 * does not take it, to the object ColliderAt finds. ColliderAt starts from the exact physics hit
 * and lets circles widened by TapRadius compete with it by distance.
 */
#include "platform/input/TapTargets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDispatcher.h"

namespace engine {

namespace {

float DistanceSquared(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Vec3 CentreOf(const CircleCollider2D& circle) {
    return circle.GetTransform().TransformPoint({circle.offset.x, circle.offset.y, 0});
}

}  // namespace

float TapTargets::TapRadius(const CircleCollider2D& circle) {
    if (!circle.IsActiveAndEnabled() || circle.Owner().IsDestroyed()) return 0;
    const Vec3 s = circle.GetTransform().LossyScale();
    // The larger scale counts, as in the collider's own shape. A radius of 0.5 at scale 0.8 gives
    // 0.4, which is raised to the minimum of 0.72; at scale 2 it gives 1 and stays.
    const float own = circle.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    // A bubble scaled to nothing (pooled, or not yet grown in) has nothing to tap.
    if (!(own > 0)) return 0;
    return std::max(own, kMinTapDiameter * 0.5f);
}

float TapTargets::TapDiameterPx(const CircleCollider2D& circle) {
    // Rounded to a tenth of a pixel.
    return std::round(Canvas::WorldToDesign(2 * TapRadius(circle)) * 10.0f) / 10.0f;
}

SceneObject* TapTargets::ColliderAt(Runtime& runtime, Vec3 world) {
    SceneObject* best = Physics2D::OverlapPoint(runtime, world);
    float bestDistance = best ? DistanceSquared(best->GetTransform().GetPosition(), world) : 0;
    // An exact hit with a circle is measured from the circle's centre, offset included, just as
    // the loop measures its rivals; other shapes use the object's position.
    if (auto* exact = best ? best->Get<CircleCollider2D>() : nullptr)
        bestDistance = DistanceSquared(CentreOf(*exact), world);
    for (CircleCollider2D* circle : runtime.FindAllInActiveScene<CircleCollider2D>()) {
        const float r = TapRadius(*circle);
        // Needed because a point exactly on the centre would pass the distance test even with
        // radius 0.
        if (r <= 0) continue;
        const float d = DistanceSquared(CentreOf(*circle), world);
        if (d > r * r) continue;
        // Strictly nearer: at equal distance the exact hit, or the circle found first, stays.
        if (!best || d < bestDistance) {
            best = &circle->Owner();
            bestDistance = d;
        }
    }
    return best;
}

bool TapTargets::TapAt(Runtime& runtime, Vec3 world) {
    if (auto* ui = runtime.FindInActiveScene<UIDispatcher>(true); ui && ui->IsActiveAndEnabled()) {
        const UIHit uiHit = ui->Raycast(world);
        // A button's fingertip margin reaches past its picture; where a bubble is drawn under the
        // finger inside that margin, the bubble is what the player touched.
        if (uiHit.OnlyInMargin()) {
            // Only the exact shape counts here. The widened circles would let a bubble beside the
            // button take taps meant for its margin.
            if (SceneObject* own = Physics2D::OverlapPoint(runtime, world)) {
                runtime.DeliverTap(*own);
                return true;
            }
        }
        if (UIDispatcher::Deliver(uiHit)) return true;
    }
    SceneObject* hit = ColliderAt(runtime, world);
    if (!hit) return false;
    runtime.DeliverTap(*hit);
    return true;
}

}  // namespace engine
