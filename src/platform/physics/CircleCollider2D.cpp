/*
 * Builds the Box2D circle for a circle collider, with the same split as the box: NewShape creates
 * it, FitShape fills it in for a scale, and Key adds the radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace engine {

namespace {
constexpr float kSmallest = 1e-4f;  // below this a collider has nothing to touch
}

std::unique_ptr<b2Shape> CircleCollider2D::NewShape() const {
    return std::make_unique<b2CircleShape>();
}

bool CircleCollider2D::FitShape(b2Shape& shape, Vec2 scale) const {
    // A circle cannot become an ellipse, so radius 0.5 at scale (2, 3) becomes 1.5, while the
    // offset scales on each axis separately.
    float r = radius * std::max(scale.x, scale.y);
    if (!(r > kSmallest)) return false;
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_radius = r;
    circle.m_p.Set(offset.x * scale.x, offset.y * scale.y);
    return true;
}

ShapeKey CircleCollider2D::Key(Vec2 scale) const {
    auto key = Collider2D::Key(scale);
    key.Push(radius);
    return key;
}

nlohmann::ordered_json CircleCollider2D::Describe() const {
    return {{"radius", radius}, {"offset", {offset.x, offset.y}}, {"isTrigger", isTrigger}};
}

}  // namespace engine
