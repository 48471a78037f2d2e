/*
 * Runs UI tweens against a manual clock and checks that they reach their end values and vanish
 * with their component. The fixture's loop supplies the frames: time moves by the seconds or
 * frames a test asks for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

using namespace engine;

namespace {

class UiTweensTest : public ::testing::Test {
protected:
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    SceneObject& panel = rt.CreateObject("Panel");
};

TEST_F(UiTweensTest, FadeAndColourReachTheirEndValues) {
    auto& group = panel.Add<CanvasGroup>();
    auto& image = panel.Add<Image>();
    DOFade(group, 0, 0.5f);
    DOColor(image, Color::Hex(0x336699, 0.5f), 0.5f);
    DOFillAmount(image, 2, 0.5f);  // beyond 1: stops full
    loop.AdvanceSeconds(0.25);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    // Together 0.55 s, just past the 0.5 s duration, so the end values are written and no tween
    // stays active.
    loop.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(image.color, Color::Hex(0x336699, 0.5f));
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
    EXPECT_TRUE(TweenManager::Of(rt).ActiveCount() == 0);
}

TEST_F(UiTweensTest, ComponentDestroyedAloneTakesItsTweensWithIt) {
    auto& image = panel.Add<Image>();
    DOFade(image, 0, 1);
    // Destroys the image alone; its panel lives on, so the tween has to be tied to the component.
    rt.Destroy(image);
    loop.AdvanceFrames(1);
    EXPECT_FALSE(TweenManager::Of(rt).IsTweening(&image));
    loop.AdvanceSeconds(1.2);  // would write into the freed image
}

}  // namespace
