#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RectTransform;
class Runtime;

// A list longer than its window, moved up and down by a finger's drag or a mouse wheel. It sits on
// the list (the content, with a RectTransform whose height is the list's) and moves it along y
// from where it rests; the list's top never comes below that place and its bottom never above the
// window's bottom. A press inside the window waits for its release: a finger that moves further
// than kDragSlop scrolls the list and taps nothing (InputRouter).
class DragScroll : public Component {
public:
    static constexpr float kDragSlop = 24;  // design px: about 8 dp, less than a shaky tap never moves

    RectTransform* viewport = nullptr;  // the window the list is seen through; a drag starts inside it
    float wheelStep = 160;              // design px per notch of a mouse wheel

    // How far the list has moved up from its resting place, and how far it can, in design px.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    // Positive shows what lies further down.
    void ScrollBy(float designPx) { ScrollTo(offset_ + designPx); }
    void ScrollTo(float designPx);

    void Start() override;
    // Keeps the list inside its range when it shrinks (a title folding up).
    void Update() override;

    // The scroll view a finger pressing at the point would move: active, its window under the point,
    // and nothing but its own list or what the list lies on taking the tap there (a popup over the
    // list keeps it still). Null when there is none.
    static DragScroll* At(Runtime& runtime, Vec3 world);

    nlohmann::ordered_json Describe() const override {
        return {{"offset", offset_}, {"maxOffset", MaxOffset()}};
    }

private:
    void Rest();
    bool resting_ = false;
    float restY_ = 0;  // the list's local y at rest
    float offset_ = 0;
};

}  // namespace engine
