/*
 * Clamps the value both when it is stored and when it is read, and hands its normalized form to
 * the fill image. All setters end in SetValueWithoutNotify; SetValue adds the event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The author may give the bounds either way round.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::Value() const {
    return Clamped(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    UpdateFill();
}

void Slider::SetValue(float value) {
    float before = Value();
    SetValueWithoutNotify(value);
    // Compares clamped values, so pushing past a bound already reached raises nothing.
    if (Value() != before) onValueChanged.Raise(Value());
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed bounds work too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue, maxValue, Clamp01(normalized)));
}

void Slider::UpdateFill() {
    if (fillImage) fillImage->fillAmount = NormalizedValue();
}

void Slider::OnDestroy() {
    KillUiTweens(*this);
}

}  // namespace engine
