#pragma once
#include "platform/core/Math.h"

namespace engine {

class Runtime;
class SceneObject;

// Point queries against the runtime's colliders, with the transforms synced first.
struct Physics2D {
    // The object whose collider contains the point (z ignored); of several, the
    // collider enabled last. Null when none does.
    static SceneObject* OverlapPoint(Runtime& runtime, Vec3 world);
    // Sends OnTap to the active components of the object under the point; false on a miss.
    static bool TapAt(Runtime& runtime, Vec3 world);
};

}  // namespace engine
