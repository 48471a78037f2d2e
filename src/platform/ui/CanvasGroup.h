#pragma once
#include "platform/core/Component.h"

namespace engine {

// Fades and locks a whole UI subtree at once.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // false: buttons below cannot be pressed (taps still stop here)
    bool blocksRaycasts = true;  // false: images below neither catch nor block taps

    // Product of the alphas of every enabled group at or above the object.
    static float EffectiveAlpha(const SceneObject& object);
    // Every enabled group at or above the object is interactable and blocks raycasts.
    static bool AllowsInteraction(const SceneObject& object);
    // Every enabled group at or above the object blocks raycasts.
    static bool BlocksRaycasts(const SceneObject& object);

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override {
        return {{"alpha", alpha}, {"interactable", interactable}, {"blocksRaycasts", blocksRaycasts}};
    }
};

}  // namespace engine
