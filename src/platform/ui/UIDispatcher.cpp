/*
 * Finds what a tap meets in the UI and presses it. Raycast walks the scenes for the topmost image
 * under the point, then climbs from it to a button; HitTest and Dispatch are both built on that
 * result. WhyNotPressable tests a given button's state without a point, so tools can ask about it
 * directly.
 */
#include "platform/ui/UIDispatcher.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

bool IsRaycastImage(const Image& image) {
    return image.raycastTarget && image.IsActiveAndEnabled() && !image.Owner().IsDestroyed();
}

Button* HandlerOf(const SceneObject& hit) {
    // Starts at the hit object itself. A disabled button is passed over in favour of one further
    // up, but an enabled button that is not interactable ends the climb, and Raycast then reports
    // the tap as blocked.
    for (const Transform* t = &hit.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Enabled() && !b->IsDestroyed()) return b;
    return nullptr;
}

bool HasRaycastImage(const Button& button) {
    // The target graphic is a plain pointer and need not lie below the button, so it is asked
    // before the children.
    if (button.targetGraphic && button.targetGraphic->raycastTarget) return true;
    for (const Image* image : button.Owner().GetAllInChildren<Image>())
        if (image->raycastTarget && image->Enabled()) return true;
    return false;
}

}  // namespace

UIDispatcher* UIDispatcher::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindInActiveScene<UIDispatcher>(true) : nullptr;
}

UIHit UIDispatcher::Raycast(Vec3 worldPoint) const {
    UIHit hit;
    int bestOrder = 0;
    auto visit = [&](SceneObject& o) {
        if (o.IsDestroyed()) return;
        Image* image = o.Get<Image>();
        if (!image || !IsRaycastImage(*image)) return;
        const RectTransform* rect = o.Get<RectTransform>();
        if (!rect || !rect->Contains(worldPoint) || !CanvasGroup::BlocksRaycasts(o)) return;
        // Later in hierarchy order draws on top, so ">=" keeps the last one.
        int order = Canvas::SortingOrderOf(o);
        // The first image found is taken whatever its order, so a negative order can win too. With
        // orders 0, 5, 5 the third image is kept.
        if (!hit.graphic || order >= bestOrder) {
            hit.graphic = image;
            bestOrder = order;
        }
    };
    // One visitor runs over both scenes, the persistent one last, so at equal order a persistent
    // image beats one of the active scene.
    Runtime& rt = GetRuntime();
    if (Scene* scene = rt.ActiveScene()) scene->ForEach(visit, false);
    rt.PersistentScene().ForEach(visit, false);

    if (!hit.graphic) return hit;
    // Only the topmost image is asked. When it leads to no pressable button, the images beneath it
    // are not tried.
    Button* button = HandlerOf(hit.graphic->Owner());
    if (button && button->CanBePressed())
        hit.button = button;
    else
        hit.blocked = true;
    return hit;
}

Button* UIDispatcher::HitTest(Vec3 worldPoint, bool* blocked) const {
    UIHit hit = Raycast(worldPoint);
    if (blocked) *blocked = hit.blocked;
    return hit.button;
}

bool UIDispatcher::Dispatch(Vec3 worldPoint) {
    // The lock is tested here alone: Raycast and HitTest still answer while the dispatcher is
    // disabled.
    if (!IsActiveAndEnabled()) return false;
    UIHit hit = Raycast(worldPoint);
    if (hit.button) hit.button->Press();
    return hit.button || hit.blocked;
}

std::string UIDispatcher::WhyNotPressable(const Button& button) {
    // The first failing check gives the reason, from the button outwards to the dispatcher, so one
    // reason can hide another.
    if (!button.Owner().ActiveInHierarchy() || button.Owner().IsDestroyed()) return "object inactive";
    if (!button.Enabled()) return "button disabled";
    if (!button.interactable) return "button not interactable";
    if (!CanvasGroup::AllowsInteraction(button.Owner())) return "blocked by canvas group";
    if (!HasRaycastImage(button)) return "no raycast target";
    UIDispatcher* dispatcher = Current();
    if (!dispatcher) return "no dispatcher";
    if (!dispatcher->IsActiveAndEnabled()) return "dispatcher disabled";
    return {};
}

}  // namespace engine
