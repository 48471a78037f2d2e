/*
 * Builds a chain of nested groups with a plain leaf below them and checks how alpha and
 * interaction settings of the ancestors combine for that leaf.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"

using namespace engine;

TEST(CanvasGroup, AlphaMultipliesUpTheChainSkippingDisabledGroups) {
    Runtime rt(std::make_unique<ManualClock>());
    rt.RegisterScene("S", [](Scene& s) {
        auto& outer = s.Create("Outer");
        outer.Add<CanvasGroup>().alpha = 0.5f;
        auto& middle = s.Create("Middle", outer);
        middle.Add<CanvasGroup>().alpha = 0.1f;
        auto& inner = s.Create("Inner", middle);
        inner.Add<CanvasGroup>().alpha = 0.4f;
        s.Create("Leaf", inner);
    });
    rt.LoadImmediately("S");
    SceneObject& leaf = *rt.FindObject("Outer/Middle/Inner/Leaf");
    // 0.5 * 0.1 * 0.4 = 0.02; the leaf has no group of its own and adds no factor.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.02f);
    rt.FindObject("Outer/Middle")->Get<CanvasGroup>()->SetEnabled(false);
    // Without the middle group 0.5 * 0.4 = 0.2 remains.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    // One ancestor that refuses interaction is enough, even the outermost.
    rt.FindObject("Outer")->Get<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
}
