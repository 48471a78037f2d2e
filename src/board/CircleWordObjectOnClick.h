#pragma once
// One letter bubble: drifts toward the middle of the bubble area on every physics step, reports taps
// to the input, and shows its selected or resting look. Pooled across levels.
#include <string>

#include "board/CircleObjectPalette.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

class CircleWordObjectOnClick final : public engine::Component {
public:
    // Set by the scene builder (the bubble template).
    engine::WorldText* circleText = nullptr;   // the letters, on the first child
    engine::SpriteRenderer* sprite = nullptr;  // the coloured face, clear while unselected
    engine::Rigidbody2D* rb = nullptr;
    engine::Animator* animator = nullptr;  // "Boom" pops the bubble

    std::u16string text;  // the piece this bubble carries; what it shows may be less (a found word eats it)
    bool isClicked = false;
    bool selectedForTakeAWordHint = false;
    engine::Vec3 startSize = engine::Vec3::One();
    engine::Color firstCircleColor{1, 1, 1, 0};
    engine::Transform* middlePoint = nullptr;  // where it drifts; none while it sits in the pool

    static constexpr float kSelectedGrowth = 1.1f;  // a selected bubble stands this much larger

    void SetText(const std::u16string& shown);
    std::u16string ShownText() const;
    void SetScaleWithAnim();
    void SetColors(const CircleObjectPalette& colors);
    void ResetColors();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTap() override;
    nlohmann::ordered_json Describe() const override;
};
