/*
 * Turns a world point into a UI hit, then acts on it. Raycast walks the active and the persistent
 * scene once, noting the topmost picture under the point and the buttons that could claim it, then
 * picks one button. Dispatch feeds that result to Deliver, while HitTest only reads it, so asking
 * has no effect on the UI. WhyNotPressable tests a button's state without any point, so it cannot
 * tell that something covers the button.
 */
#include "platform/ui/UIDispatcher.h"

#include <algorithm>
#include <vector>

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

// Climbs from the picture itself to the root; the nearest enabled button wins. A disabled one is
// passed over, so an outer button can take its taps, but a non-interactable one is still returned,
// which lets Raycast report it as refused.
Button* HandlerOf(const SceneObject& hit) {
    for (const Transform* t = &hit.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->Owner().Components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Enabled() && !b->IsDestroyed()) return b;
    return nullptr;
}

bool HasRaycastImage(const Button& button) {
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
    // Where something is drawn: higher canvas orders over lower, later in the walk over earlier.
    struct DrawKey {
        int order = 0;
        int index = 0;
        auto operator<=>(const DrawKey&) const = default;
    };
    struct Candidate {
        Button* button;
        bool inArea;      // the point lies in the button's hit area
        bool drawn;       // a picture of the button takes raycasts
        DrawKey topmost;  // the last drawn of its pictures
    };
    UIHit hit;
    DrawKey topKey;
    std::vector<Candidate> candidates;
    // The reference points into the vector and a later emplace_back may move it, so use it only
    // within the current visit.
    auto candidateOf = [&candidates, worldPoint](Button* b) -> Candidate& {
        for (Candidate& c : candidates)
            if (c.button == b) return c;
        return candidates.emplace_back(Candidate{b, b->InHitArea(worldPoint), false, {}});
    };
    int index = 0;
    auto visit = [&](SceneObject& o) {
        // Counts before any early return and runs on across both scenes, so at equal canvas order
        // a persistent picture ranks above an active-scene one.
        ++index;
        if (o.IsDestroyed()) return;
        Image* image = o.Get<Image>();
        if (!image || !IsRaycastImage(*image)) return;
        const RectTransform* rect = o.Get<RectTransform>();
        const bool under = rect && rect->Contains(worldPoint);
        Button* owner = HandlerOf(o);
        Candidate* candidate = owner ? &candidateOf(owner) : nullptr;
        // A picture away from the point still matters when its button's hit area holds the point:
        // it makes that button drawn, but never becomes hit.graphic.
        if (!under && !(candidate && candidate->inArea)) return;
        if (!CanvasGroup::BlocksRaycasts(o)) return;
        const DrawKey key{Canvas::SortingOrderOf(o), index};
        if (under && (!hit.graphic || key >= topKey)) {
            hit.graphic = image;
            topKey = key;
        }
        if (candidate) {
            candidate->drawn = true;
            candidate->topmost = std::max(candidate->topmost, key);
        }
    };
    Runtime& rt = GetRuntime();
    if (Scene* scene = rt.ActiveScene()) scene->ForEach(visit, false);
    rt.PersistentScene().ForEach(visit, false);

    Button* best = nullptr;
    float bestDistance = 0;
    DrawKey bestKey;
    for (const Candidate& c : candidates) {
        // With a panel at order 10, index 20 on top, a button last drawn at order 0, index 8 drops
        // out, and the tap ends up blocked.
        if (!c.drawn || !c.inArea || (hit.graphic && c.topmost < topKey)) continue;
        const Vec2 centre = c.button->HitRect().Center();
        const float dx = centre.x - worldPoint.x, dy = centre.y - worldPoint.y;
        const float distance = dx * dx + dy * dy;
        // Squared distances suffice for comparing: offsets (3, 4) and (5, 0) both give 25, so the
        // later drawn button wins.
        if (!best || distance < bestDistance || (distance == bestDistance && c.topmost > bestKey)) {
            best = c.button;
            bestDistance = distance;
            bestKey = c.topmost;
        }
    }
    // Must be read before the targetGraphic fallback below, which would make a margin-only hit
    // look like one on a picture.
    hit.underPicture = hit.graphic != nullptr;
    if (!best) {
        hit.blocked = hit.graphic != nullptr;
        return hit;
    }
    if (!hit.graphic) hit.graphic = best->targetGraphic;
    if (best->CanBePressed()) {
        hit.button = best;
        return hit;
    }
    hit.blocked = true;
    if (!best->interactable && best->IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(best->Owner()))
        hit.refused = best;
    return hit;
}

Button* UIDispatcher::HitTest(Vec3 worldPoint, bool* blocked) const {
    UIHit hit = Raycast(worldPoint);
    if (blocked) *blocked = hit.blocked;
    return hit.button;
}

bool UIDispatcher::Dispatch(Vec3 worldPoint) {
    if (!IsActiveAndEnabled()) return false;
    return Deliver(Raycast(worldPoint));
}

bool UIDispatcher::Deliver(const UIHit& hit) {
    if (hit.button) hit.button->Press();
    if (hit.refused) hit.refused->onRefused.Raise();
    return hit.button || hit.blocked;
}

// Checks run in a fixed order and the first failure is returned, so a button both disabled and not
// interactable reports "button disabled".
std::string UIDispatcher::WhyNotPressable(const Button& button) {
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
