/*
 * Finds the one open handler that answers the back key and runs its answer. HandleBack takes the
 * winner from Topmost, which drops closed handlers and ranks the rest, and reports the key as
 * taken even when the winner's Back had nothing to press.
 */
#include "platform/input/BackHandler.h"

#include <tuple>

#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIDispatcher.h"

namespace engine {

bool BackHandler::IsOpen() const {
    if (!IsActiveAndEnabled() || Owner().IsDestroyed()) return false;
    if (isOpen) return isOpen();
    return CanvasGroup::EffectiveAlpha(Owner()) > 0;
}

void BackHandler::Back() {
    if (onBack) {
        onBack();
        return;
    }
    // The same checks a tap meets: a button the UI has locked (a lesson, an animation) stays put.
    if (button && UIDispatcher::WhyNotPressable(*button).empty()) button->Press();
}

BackHandler* BackHandler::Topmost(Runtime& runtime) {
    BackHandler* best = nullptr;
    std::tuple<bool, int, int> bestKey{};
    int index = 0;
    for (BackHandler* h : runtime.FindAllInActiveScene<BackHandler>()) {
        ++index;
        if (!h->IsOpen()) continue;
        // Compared left to right: a popup (true) at order 0 beats a screen (false) at order 100.
        // The index, the place in the search result, settles equal orders for the later handler.
        const std::tuple<bool, int, int> key{!h->screen, Canvas::SortingOrderOf(h->Owner()), index};
        if (!best || key > bestKey) {
            best = h;
            bestKey = key;
        }
    }
    return best;
}

bool BackHandler::HandleBack(Runtime& runtime) {
    BackHandler* top = Topmost(runtime);
    if (!top) return false;
    top->Back();
    return true;
}

}  // namespace engine
