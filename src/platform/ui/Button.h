#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"
#include "platform/tween/Tween.h"

namespace engine {

class Image;

// A pressable UI control. Taps reach it through the UIDispatcher when one of
// its raycast images (on its object or below it) is the topmost one hit.
class Button : public Component {
public:
    bool interactable = true;
    Image* targetGraphic = nullptr;  // the image that shows the button (set by the scene builder)
    bool punchOnPress = false;       // a short squeeze to 0.95 on each press

    EventSlot<> onClick;
    // Handlers keyed by owner can be taken off again with onClick.Remove(owner).
    void AddListener(std::function<void()> fn, const void* owner = nullptr) {
        onClick.Add(owner, std::move(fn));
    }
    void RemoveAllListeners() { onClick.Clear(); }

    // Raises onClick when the button can be pressed (active, enabled,
    // interactable, not locked by a canvas group). Returns whether it was.
    bool Press();
    bool CanBePressed() const;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override { return {{"interactable", interactable}}; }

private:
    Tween punch_;
};

}  // namespace engine
