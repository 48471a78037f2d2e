/*
 * Stops the tweens that target the sprite when it is destroyed.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/ui/UiTweens.h"

namespace engine {

void SpriteRenderer::OnDestroy() {
    KillUiTweens(*this);
}

}  // namespace engine
