#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's space (it turns with the object).
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};

    nlohmann::ordered_json Describe() const override;

protected:
    std::unique_ptr<b2Shape> NewShape() const override;
    bool FitShape(b2Shape& shape, Vec2 scale) const override;
    ShapeKey Key(Vec2 scale) const override;
};

}  // namespace engine
