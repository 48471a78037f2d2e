#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle; the radius scales with the larger of the lossy x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    nlohmann::ordered_json Describe() const override;

protected:
    std::unique_ptr<b2Shape> NewShape() const override;
    bool FitShape(b2Shape& shape, Vec2 scale) const override;
    ShapeKey Key(Vec2 scale) const override;
};

}  // namespace engine
