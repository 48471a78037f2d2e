/*
 * Builds tweens that read and write the fields of UI components through the runtime's tween
 * manager. Single values go through To with a getter and a setter, while a whole colour uses its
 * own track. Each tween is registered with its component as target, and KillUiTweens uses that
 * same key to stop them when the component is destroyed.
 */
#include "platform/ui/UiTweens.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace engine {

namespace {

TweenManager& Manager(const Component& c) {
    return TweenManager::Of(c.GetRuntime());
}

// Fits any component with a color field and leaves r, g and b alone. The lambdas hold the
// component by reference, so the tween must not outlive it.
template <class C>
Tween FadeColor(C& c, float alpha, float duration) {
    return Manager(c).To(
        &c.Owner(), &c, [&c] { return c.color.a; }, [&c](float a) { c.color.a = a; }, alpha, duration);
}

// All four channels towards one colour; the start is read when the tween starts.
struct ColorTrack final : TweenTrack {
    // Refers to the live field, so Apply writes straight into the component.
    Color& color;
    Color endValue, start{}, end{};
    ColorTrack(Color& c, Color e) : color(c), endValue(e) {}
    void Capture(bool relative, bool from) override {
        start = color;
        // A relative tween adds endValue to the colour found now, alpha included. With from the
        // ends are swapped, so it runs back to its second end.
        end = relative ? Color{start.r + endValue.r, start.g + endValue.g, start.b + endValue.b,
                               start.a + endValue.a}
                       : endValue;
        if (from) std::swap(start, end);
    }
    void Apply(float e, int loop) override {
        // Incremental loops carry on from where the last one ended.
        float t = e + static_cast<float>(loop);
        // Weighted this way the last frame lands exactly on the end colour.
        auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
        // From 0.2 to 0.6, loop 1 at e = 0.5 gives t = 1.5 and 0.2 * -0.5 + 0.6 * 1.5 = 0.8.
        color = {mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b), mix(start.a, end.a)};
    }
};

}  // namespace

Tween DOFade(Image& image, float alpha, float duration) {
    return FadeColor(image, alpha, duration);
}
Tween DOFade(Text& text, float alpha, float duration) {
    return FadeColor(text, alpha, duration);
}
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration) {
    return FadeColor(sprite, alpha, duration);
}
Tween DOFade(WorldText& text, float alpha, float duration) {
    return FadeColor(text, alpha, duration);
}

Tween DOFade(CanvasGroup& group, float alpha, float duration) {
    return Manager(group).To(
        &group.Owner(), &group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; },
        alpha, duration);
}

Tween DOColor(Image& image, Color color, float duration) {
    return Manager(image).Add(&image.Owner(), &image, std::make_unique<ColorTrack>(image.color, color),
                              duration);
}

Tween DOFillAmount(Image& image, float fillAmount, float duration) {
    // The steps are clamped as well as the target, so an ease that overshoots cannot push the fill
    // outside 0..1.
    return Manager(image).To(
        &image.Owner(), &image, [&image] { return image.fillAmount; },
        [&image](float f) { image.fillAmount = Clamp01(f); }, Clamp01(fillAmount), duration);
}

Tween DOValue(Slider& slider, float value, float duration) {
    // Steps go through SetValue, so listeners hear each change and the bounds hold. The target
    // itself is not clamped: a linear tween from 0 to 20 on a slider ending at 10 stands still for
    // its second half.
    return Manager(slider).To(
        &slider.Owner(), &slider, [&slider] { return slider.Value(); },
        [&slider](float v) { slider.SetValue(v); }, value, duration);
}

Tween DOSizeDelta(RectTransform& rect, Vec2 size, float duration) {
    // The size travels in x and y of a Vec3; z is 0 at both ends and dropped on writing.
    return Manager(rect).To(
        &rect.Owner(), &rect,
        [&rect] {
            return Vec3{rect.size.x, rect.size.y, 0};
        },
        [&rect](Vec3 s) {
            rect.size = {s.x, s.y};
        },
        Vec3{size.x, size.y, 0}, duration);
}

void KillUiTweens(const Component& target) {
    // Acts only when the target's runtime is the current one. With no current runtime the pointer
    // is null, matches nothing, and no manager is touched.
    if (auto* rt = Runtime::TryCurrent(); rt == &target.GetRuntime()) TweenManager::Of(*rt).Kill(&target);
}

}  // namespace engine
