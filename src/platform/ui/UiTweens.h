#pragma once
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class Component;
class Image;
class Text;
class CanvasGroup;
class SpriteRenderer;
class WorldText;
class Slider;
class RectTransform;

// Tweens of UI values: owner = the component's object, target = the component
// (so TweenManager::Kill(&image) stops them).
Tween DOFade(Image& image, float alpha, float duration);
Tween DOFade(Text& text, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);
Tween DOFade(WorldText& text, float alpha, float duration);
Tween DOColor(Image& image, Color color, float duration);
Tween DOFillAmount(Image& image, float fillAmount, float duration);
Tween DOValue(Slider& slider, float value, float duration);
Tween DOSizeDelta(RectTransform& rect, Vec2 size, float duration);

// Stops the tweens on a component that goes away alone (its object's tweens
// end with the object anyway), without completing them.
void KillUiTweens(const Component& target);

}  // namespace engine
