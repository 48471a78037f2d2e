/*
 * Kills the image's UI tweens on destruction and describes its state, with fillAmount only when a
 * fill method is set.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UiTweens.h"

namespace engine {

void Image::OnDestroy() {
    KillUiTweens(*this);
}

nlohmann::ordered_json Image::Describe() const {
    nlohmann::ordered_json j{{"sprite", sprite}, {"alpha", color.a}};
    if (fillMethod != FillMethod::None) j["fillAmount"] = fillAmount;
    return j;
}

}  // namespace engine
