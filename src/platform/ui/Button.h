#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Image;

// A pressable UI control. Taps reach it through the UIDispatcher: on its picture (a raycast image on
// its object or below it) or anywhere in its hit area, which is never smaller than a fingertip.
class Button : public Component {
public:
    // A fingertip is about 48 dp across; at the 1080-px design width of a 360-dp phone that is 144
    // design px. A small picture keeps its size and gets this much room around it to be tapped in.
    static constexpr float kMinHitSide = 144;

    bool interactable = true;
    Image* targetGraphic = nullptr;  // the image that shows the button (set by the scene builder)
    bool punchOnPress = false;       // a short squeeze to 0.95 on each press
    // The smallest hit area, in the button's own units (design px under a canvas), around the
    // middle of its rect.
    Vec2 minHitSize{kMinHitSide, kMinHitSide};

    EventSlot<> onClick;
    // A tap that reached the button while it is not interactable (a locked daily button says why).
    EventSlot<> onRefused;
    // Handlers keyed by owner can be taken off again with onClick.Remove(owner).
    void AddListener(std::function<void()> fn, const void* owner = nullptr) {
        onClick.Add(owner, std::move(fn));
    }
    void RemoveAllListeners() { onClick.Clear(); }

    // Raises onClick when the button can be pressed (active, enabled,
    // interactable, not locked by a canvas group). Returns whether it was.
    bool Press();
    bool CanBePressed() const;

    // Where a tap presses the button, in world space: its rect (the button's own, else its target
    // graphic's) grown about its middle to at least minHitSize, scaled as the rect is. Empty for a
    // button without a rect or scaled to nothing.
    Rect HitRect() const;
    bool InHitArea(Vec3 world) const;
    // The hit area's width and height in design px.
    Vec2 HitAreaSize() const;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override;

private:
    const RectTransform* Shape() const;
    Tween punch_;
};

}  // namespace engine
