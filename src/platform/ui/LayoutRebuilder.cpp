#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
template <class Fn>
void ForEachGroupOn(SceneObject& o, Fn&& fn) {
    for (const auto& c : o.Components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->Enabled() && !g->IsDestroyed()) fn(*g);
}

bool TakesPart(const SceneObject& o) {
    return o.ActiveSelf() && !o.IsDestroyed();
}
}  // namespace

// Innermost first: a group's size (fitted to its content) is known before
// its parent group places it.
void LayoutRebuilder::SizesAndPlaces(SceneObject& o, bool force) {
    for (Transform* child : o.GetTransform().Children())
        if (TakesPart(child->Owner())) SizesAndPlaces(child->Owner(), force);
    ForEachGroupOn(o, [force](LayoutGroup& g) {
        if (force || g.IsDirty()) {
            g.Rebuild();
            g.Remember();
        }
    });
}

// Outermost first: a group whose size its parent group set places its
// children again.
void LayoutRebuilder::PlacesAgain(SceneObject& o) {
    ForEachGroupOn(o, [](LayoutGroup& g) {
        if (g.IsDirty()) {
            g.SetLayoutHorizontal();
            g.SetLayoutVertical();
            g.Remember();
        }
    });
    for (Transform* child : o.GetTransform().Children())
        if (TakesPart(child->Owner())) PlacesAgain(child->Owner());
}

void LayoutRebuilder::ForceRebuildImmediate(RectTransform& root) {
    SizesAndPlaces(root.Owner(), true);
    PlacesAgain(root.Owner());
}

void LayoutRebuilder::RebuildDirty(SceneObject& root) {
    SizesAndPlaces(root, false);
    PlacesAgain(root);
}

}  // namespace engine
