#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

namespace engine {

class Image;

// A value between minValue and maxValue shown by a filled image (a progress bar).
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Image* fillImage = nullptr;  // its fillAmount follows the normalized value

    EventSlot<float> onValueChanged;

    // Always within [minValue, maxValue], also after the bounds were changed.
    float Value() const;
    // Clamps, updates the fill and raises onValueChanged when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between the bounds (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnEnable() override { UpdateFill(); }
    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override { return {{"value", Value()}}; }

private:
    float Clamped(float v) const;
    void UpdateFill();
    float value_ = 0;
};

}  // namespace engine
