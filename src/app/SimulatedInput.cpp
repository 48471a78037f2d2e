#include "app/SimulatedInput.h"

#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDispatcher.h"

InputResult SimulatedInput::Tap(engine::Runtime& runtime, engine::SceneObject& object) {
    // A finger lands in the middle of a UI rect, wherever its pivot is.
    auto* rect = object.Get<engine::RectTransform>();
    engine::Vec3 at = rect ? rect->WorldCenter() : object.GetTransform().GetPosition();
    if (auto* ui = engine::UIDispatcher::Current(); ui && ui->IsActiveAndEnabled()) {
        const engine::UIHit hit = ui->Raycast(at);
        // As on the screen: within a button's fingertip margin, a bubble drawn under the finger wins.
        if (!(hit.OnlyInMargin() && engine::Physics2D::OverlapPoint(runtime, at)) &&
            engine::UIDispatcher::Deliver(hit))
            return {true, hit.button    ? "ui"
                          : hit.graphic ? "blocked by the UI at " + hit.graphic->Owner().Path()
                                        : "blocked by the UI"};
    }
    if (engine::Physics2D::TapAt(runtime, at)) return {true, "collider"};
    return {false, "nothing takes a tap at " + object.Path()};
}

InputResult SimulatedInput::Press(engine::SceneObject& object) {
    auto* button = object.Get<engine::Button>();
    if (!button) return {false, object.Path() + " has no Button"};
    // The same checks the dispatcher makes before a tap reaches a button.
    if (std::string why = engine::UIDispatcher::WhyNotPressable(*button); !why.empty())
        return {false, "not pressed: " + why};
    if (!button->Press()) return {false, "not pressed: the button refused the press"};
    return {true, "pressed"};
}
