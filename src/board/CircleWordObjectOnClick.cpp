/*
 * Turns a bubble's state into motion, looks and tap events. Each physics step steers the rigidbody
 * toward middlePoint, and a bubble without one is left alone. A tap goes out through
 * InputManager::ClickToBubble; nothing here sets isClicked to true, the scale and the sound just
 * follow it.
 */
#include "board/CircleWordObjectOnClick.h"

#include "board/InputManager.h"
#include "content/ComfortOptions.h"
#include "platform/core/Animator.h"
#include "platform/data/Text.h"
#include "platform/input/TapTargets.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldText.h"
#include "services/SoundManager.h"

namespace {
constexpr float kMaxPull = 1.0f;    // beyond one unit from the middle every bubble moves alike
constexpr float kPullSpeed = 1.5f;  // units per second at that distance
constexpr float kScaleSeconds = 0.2f;
}  // namespace

void CircleWordObjectOnClick::SetText(const std::u16string& shown) {
    if (circleText) circleText->SetText(engine::Utf16ToUtf8(shown));
}

std::u16string CircleWordObjectOnClick::ShownText() const {
    return circleText ? engine::Utf8ToUtf16(circleText->text) : std::u16string{};
}

void CircleWordObjectOnClick::SetScaleWithAnim() {
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    // A scale tween still running on this transform would pull against the new one, so it goes
    // first. The target comes from startSize and not from the current scale, so quick repeated
    // taps can't make the bubble creep larger.
    tweens.Kill(&GetTransform());
    engine::DOScale(GetTransform(), isClicked ? startSize * kSelectedGrowth : startSize, kScaleSeconds);
}

void CircleWordObjectOnClick::SetColors(const CircleObjectPalette& colors) {
    if (sprite) sprite->color = colors.circleColor;
    if (circleText) circleText->color = colors.textColor;
}

void CircleWordObjectOnClick::ResetColors() {
    if (circleText) circleText->color = engine::Color::White();
    if (sprite) sprite->color = firstCircleColor;
}

// Runs again whenever the pooled object is switched on, so a reused bubble doesn't start out
// selected. The resting face has alpha 0, which ResetColors later puts back.
void CircleWordObjectOnClick::OnEnable() {
    isClicked = false;
    firstCircleColor = {1, 1, 1, 0};
}

void CircleWordObjectOnClick::FixedUpdate() {
    if (!middlePoint || !rb) return;
    if (ComfortOptions::ReducedMotion()) {
        // The entry laid the bubbles out apart from each other already; they just stay there.
        rb->SetVelocity({0, 0});
        return;
    }
    engine::Vec3 pull = middlePoint->GetPosition() - GetTransform().GetPosition();
    float length = pull.Length();
    // Shortening the whole vector keeps its direction: 3 units out is cut to 1 and moves at 1.5
    // units per second, while 0.4 units out moves at 0.6.
    if (length > kMaxPull) pull = pull * (kMaxPull / length);
    pull = pull * kPullSpeed;
    rb->SetVelocity({pull.x, pull.y});
}

void CircleWordObjectOnClick::OnTap() {
    if (InputManager::ClickToBubble.Count() > 0) InputManager::ClickToBubble.Raise(this);
    // Read after the listeners have run, so a change they make to isClicked decides whether the
    // sound plays.
    if (isClicked && SoundManager::instance) SoundManager::instance->BubbleSound();
}

nlohmann::ordered_json CircleWordObjectOnClick::Describe() const {
    // The circle a finger may tap it in, for QA: never less than a fingertip while it is there at all.
    const auto* circle = Owner().Get<engine::CircleCollider2D>();
    const float reach = circle ? engine::TapTargets::TapDiameterPx(*circle) : 0;
    return {{"text", engine::Utf16ToUtf8(text)},
            {"circleText", circleText ? circleText->text : std::string{}},
            {"isClicked", isClicked},
            {"selectedForTakeAWordHint", selectedForTakeAWordHint},
            {"hitArea", {reach, reach}}};
}
