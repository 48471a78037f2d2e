#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A sprite (or a plain coloured rect when `sprite` is empty) filling the
// object's RectTransform.
class Image final : public Component {
public:
    Color color = Color::White();
    std::string sprite;  // sprite name; empty draws a plain rect
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;       // 0..1, drawn share along fillMethod
    int fillOrigin = 0;         // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top;
                                // Radial360: 0 bottom, 1 right, 2 top, 3 left (clockwise)
    bool raycastTarget = true;  // catches taps (and blocks what lies below)
    bool preserveAspect = false;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override;
};

}  // namespace engine
