/*
 * Answers point queries through the runtime's PhysicsWorld and turns a hit into a tap on the
 * object found.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

SceneObject* Physics2D::OverlapPoint(Runtime& runtime, Vec3 world) {
    // Find, not Of: a query does not create a world.
    PhysicsWorld* physics = PhysicsWorld::Find(runtime);
    return physics ? physics->OverlapPoint({world.x, world.y}) : nullptr;
}

bool Physics2D::TapAt(Runtime& runtime, Vec3 world) {
    SceneObject* hit = OverlapPoint(runtime, world);
    if (!hit) return false;
    runtime.DeliverTap(*hit);
    return true;
}

}  // namespace engine
