#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Shape;

namespace engine {

class PhysicsWorld;

// Everything a fixture is built from, compared step by step to notice changes; a fixed array, so
// the comparison allocates nothing.
struct ShapeKey {
    std::array<float, 12> values{};
    int count = 0;
    void Push(float v) { values[static_cast<std::size_t>(count++)] = v; }
    bool operator==(const ShapeKey&) const = default;
};

// A shape on its object's body (the object's Rigidbody2D, or a static body if
// it has none). Sizes and the offset are in the object's local units and
// follow the transform's lossy scale, so an object scaled to zero has nothing
// to touch or tap. A trigger is tapped but pushes nothing and reports no collision. A collider that
// takes no taps (a wall that keeps bodies in) is passed through by the finger.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;
    bool takesTaps = true;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PhysicsWorld;
    virtual std::unique_ptr<b2Shape> NewShape() const = 0;
    // Writes the scaled geometry into a shape made by NewShape; false when it is too small to touch.
    virtual bool FitShape(b2Shape& shape, Vec2 scale) const = 0;
    // Everything the fixture is built from, to notice changes.
    virtual ShapeKey Key(Vec2 scale) const;

private:
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
