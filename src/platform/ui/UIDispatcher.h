#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Button;
class Image;

// What a tap at a world point meets in the UI.
struct UIHit {
    Image* graphic = nullptr;   // the topmost raycast image under the point
    Button* button = nullptr;   // the button it presses, when it can be pressed
    bool blocked = false;       // the UI took the tap without pressing anything
    Button* refused = nullptr;  // the tap met a button that is not interactable (onRefused hears it)
    // The point lies on a picture that takes raycasts, not only within a button's fingertip margin
    // around a smaller picture: a tap in that margin yields to a world object drawn right there.
    bool underPicture = false;

    // The UI would take the tap only through a fingertip margin: a world object drawn under the
    // finger there should have it instead.
    bool OnlyInMargin() const { return (button || blocked) && !underPicture; }
};

// Hands taps to the UI. Disabling it (SetEnabled(false)) locks all UI input,
// as the game does during animations; the instance stays findable.
//
// The topmost image is the one drawn last: higher canvas sortingOrder first,
// then later in hierarchy order (active scene, then the survivors; depth
// first, child order). Only active, enabled images with raycastTarget whose
// canvas groups block raycasts count. A button is a candidate when the point
// lies in its hit area (Button::HitRect: its picture, grown to a fingertip)
// and some picture of it is drawn at or above the topmost image there, so a
// small button on a bar catches taps on the bar around it but nothing under a
// popup's dimming panel does. Of several candidates the one whose centre is
// nearest wins (the one drawn later on a tie). An image with no candidate
// (a popup's dimming panel), or a winner that cannot be pressed, blocks the tap.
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
    // Acts on a hit found by Raycast: presses its button or tells a refused one; true when the UI
    // took the tap.
    static bool Deliver(const UIHit& hit);

    // Empty when a press would go through; otherwise why not, for QA tools:
    // "object inactive", "button disabled", "button not interactable",
    // "blocked by canvas group", "no raycast target", "no dispatcher",
    // "dispatcher disabled".
    static std::string WhyNotPressable(const Button& button);

    nlohmann::ordered_json Describe() const override { return {{"enabled", Enabled()}}; }
};

}  // namespace engine
