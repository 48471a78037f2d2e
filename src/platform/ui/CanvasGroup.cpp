/*
 * Folds the canvas groups at and above an object into one alpha or one yes/no answer, and kills a
 * group's UI tweens when it is destroyed.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Transform.h"
#include "platform/ui/UiTweens.h"

namespace engine {

namespace {
template <class Fn>
void ForEachGroupAbove(const SceneObject& object, Fn&& fn) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !g->IsDestroyed())
                fn(*g);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    // With no groups the result stays 1; two nested groups at 0.5 give 0.25.
    float a = 1;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool ok = true;
    // A group that lets raycasts through also refuses presses, even with interactable left true.
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { ok = ok && g.interactable && g.blocksRaycasts; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    bool ok = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::OnDestroy() {
    KillUiTweens(*this);
}

}  // namespace engine
