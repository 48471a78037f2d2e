/*
 * Fades a popup in and out through its CanvasGroup, whose interactable flag also tells an open
 * popup from a closing one. Without a group it shows and hides at once.
 */
#include "screens/PopupWindow.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

void PopupWindow::Open() {
    Owner().SetActive(true);
    auto* group = Owner().Get<engine::CanvasGroup>();
    if (!group) return;
    // A closing fade still running would hide the popup at its end.
    engine::TweenManager::Of(GetRuntime()).Kill(group);
    group->interactable = true;
    group->blocksRaycasts = true;
    engine::DOFade(*group, 1.0f, fadeSeconds);
}

void PopupWindow::Close() {
    auto* group = Owner().Get<engine::CanvasGroup>();
    if (!group) {
        Owner().SetActive(false);
        return;
    }
    engine::TweenManager::Of(GetRuntime()).Kill(group);
    group->interactable = false;
    engine::SceneObject* popup = &Owner();
    engine::DOFade(*group, 0.0f, fadeSeconds).OnComplete([popup] { popup->SetActive(false); });
}

bool PopupWindow::IsOpen() const {
    if (!Owner().ActiveInHierarchy()) return false;
    auto* group = Owner().Get<engine::CanvasGroup>();
    // Close clears interactable before the fade, so a popup still visible but fading counts as
    // closed.
    return !group || group->interactable;
}
