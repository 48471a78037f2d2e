#include "platform/ui/Button.h"

#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Button::CanBePressed() const {
    return IsActiveAndEnabled() && !Owner().IsDestroyed() && interactable &&
           CanvasGroup::AllowsInteraction(Owner());
}

bool Button::Press() {
    if (!CanBePressed()) return false;
    if (punchOnPress) {
        // A press during a running squeeze would capture a squeezed start scale.
        punch_.Complete();
        Vec3 s = GetTransform().localScale;
        punch_ = DOPunchScale(GetTransform(), Vec3{-0.05f * s.x, -0.05f * s.y, 0}, 0.15f, 1, 0);
    }
    onClick.Raise();
    return true;
}

void Button::OnDestroy() {
    punch_.Kill();
}

}  // namespace engine
