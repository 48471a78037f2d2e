#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Button;
class Image;

// What a tap at a world point meets in the UI.
struct UIHit {
    Image* graphic = nullptr;  // the topmost raycast image under the point
    Button* button = nullptr;  // the button it presses, when it can be pressed
    bool blocked = false;      // the UI took the tap without pressing anything
};

// Hands taps to the UI. Disabling it (SetEnabled(false)) locks all UI input,
// as the game does during animations; the instance stays findable.
//
// The topmost image is the one drawn last: higher canvas sortingOrder first,
// then later in hierarchy order (active scene, then the survivors; depth
// first, child order). Only active, enabled images with raycastTarget whose
// canvas groups block raycasts count. From the image the tap goes up to the
// first enabled Button at or above it; when there is none (a popup's dimming
// panel) or that button cannot be pressed, the tap is blocked.
class UIDispatcher : public Component {
public:
    // The dispatcher of the current runtime's scenes, enabled or not.
    static UIDispatcher* Current();

    UIHit Raycast(Vec3 worldPoint) const;
    Button* HitTest(Vec3 worldPoint, bool* blocked = nullptr) const;
    // Presses the hit button. True when the UI took the tap (pressed or
    // blocked), so the caller does not pass it on to the world; false when
    // disabled or nothing of the UI is under the point.
    bool Dispatch(Vec3 worldPoint);

    // Empty when a press would go through; otherwise why not, for QA tools:
    // "object inactive", "button disabled", "button not interactable",
    // "blocked by canvas group", "no raycast target", "no dispatcher",
    // "dispatcher disabled".
    static std::string WhyNotPressable(const Button& button);

    nlohmann::ordered_json Describe() const override { return {{"enabled", Enabled()}}; }
};

}  // namespace engine
