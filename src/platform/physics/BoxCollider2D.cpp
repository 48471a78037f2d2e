/*
 * Builds the Box2D polygon for a box collider: NewShape makes an empty one, FitShape sizes it for
 * a scale, and Key adds the size to the values the shape depends on.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <box2d/box2d.h>

namespace engine {

namespace {
constexpr float kSmallest = 1e-3f;  // Box2D cannot build a box thinner than this
}

std::unique_ptr<b2Shape> BoxCollider2D::NewShape() const {
    return std::make_unique<b2PolygonShape>();
}

bool BoxCollider2D::FitShape(b2Shape& shape, Vec2 scale) const {
    // SetAsBox takes half extents: a width of 3 at scale 2 gives 3. A negative size counts as its
    // absolute value.
    float hx = std::fabs(size.x) * scale.x * 0.5f;
    float hy = std::fabs(size.y) * scale.y * 0.5f;
    // Written as a negation so that NaN is refused too.
    if (!(hx > kSmallest && hy > kSmallest)) return false;
    static_cast<b2PolygonShape&>(shape).SetAsBox(hx, hy, b2Vec2(offset.x * scale.x, offset.y * scale.y), 0);
    return true;
}

ShapeKey BoxCollider2D::Key(Vec2 scale) const {
    auto key = Collider2D::Key(scale);
    key.Push(size.x);
    key.Push(size.y);
    return key;
}

nlohmann::ordered_json BoxCollider2D::Describe() const {
    return {{"size", {size.x, size.y}}, {"offset", {offset.x, offset.y}}, {"isTrigger", isTrigger}};
}

}  // namespace engine
