/*
 * Ties a collider to its runtime's physics world from enabling to disabling or destruction, and
 * gathers the values its shape depends on.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Detach(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Of(GetRuntime()).Attach(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Detach(*this);
    // Cleared so that the destructor does not detach a second time.
    world_ = nullptr;
}

ShapeKey Collider2D::Key(Vec2 scale) const {
    ShapeKey key;
    for (float v :
         {scale.x, scale.y, offset.x, offset.y, isTrigger ? 1.0f : 0.0f, density, friction, bounciness})
        key.Push(v);
    return key;
}

}  // namespace engine
