/*
 * Moves the bubbles to new places among the panel's children, hides them at a flat scale of 1 and
 * raises StartCircleAnim with true. StartAnimations answers that event by placing and growing them
 * in child order, so the new order has to be complete before the event goes out.
 */
#include "board/ShuffleCircleObjects.h"

#include "board/InputManager.h"
#include "board/StartAnimations.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/WorldText.h"

void ShuffleCircleObjects::ShuffleThem() {
    InputManager::ResetPlayerInput.Raise();
    if (!circleObjectPanel) return;
    auto& panel = *circleObjectPanel;
    if (panel.ChildCount() > 2) {
        // With four children n takes the values 2, 1 and 0, so index 3 is neither drawn nor
        // displaced. With two or fewer there would be nothing to reorder.
        int n = static_cast<int>(panel.ChildCount()) - 1;
        while (n > 0) {
            --n;
            int k = engine::Random::Range(0, n);
            panel.GetChild(static_cast<std::size_t>(k))->SetSiblingIndex(n);
        }
    }
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    for (engine::Transform* child : std::vector<engine::Transform*>(panel.Children())) {
        // The growth and letter fade of an earlier entry are stopped first, or they would keep
        // writing over the values reset below.
        tweens.Kill(child);
        engine::Transform* letters = child->ChildCount() > 0 ? child->GetChild(0) : nullptr;
        if (letters)
            if (auto* text = letters->Owner().Get<engine::WorldText>()) tweens.Kill(text);
        child->Owner().SetActive(false);
        child->localScale = {1, 1, 0};
        if (letters) letters->localScale = {1, 1, 0};
    }
    StartAnimations::StartCircleAnim.Raise(true);
}
