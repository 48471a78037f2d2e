#pragma once
#include "platform/core/Runtime.h"

namespace engine {

enum class Duplicate { DestroyObject, DestroyComponent };

// The long-lived single instances: the first copy registers itself and
// survives scene loads; a later copy (brought by another scene) destroys
// itself, the whole object or only the component as the class requires.
// Returns true when `self` is the instance.
template <class T>
bool ClaimSingleInstance(T*& instance, T& self, Duplicate policy, bool surviveLoads = true) {
    if (instance && instance != &self) {
        if (policy == Duplicate::DestroyObject)
            self.GetRuntime().Destroy(self.Owner());
        else
            self.GetRuntime().Destroy(static_cast<Component&>(self));
        return false;
    }
    instance = &self;
    if (surviveLoads) self.GetRuntime().DontDestroyOnLoad(self.Owner());
    return true;
}

// For OnDestroy: only the instance itself clears the class-level field.
template <class T>
void ReleaseSingleInstance(T*& instance, T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace engine
