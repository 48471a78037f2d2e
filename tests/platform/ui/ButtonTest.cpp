/*
 * Presses a button twice in quick succession and checks that its squeeze animation ends on the
 * scale it had before the first press.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/ui/Button.h"

using namespace engine;

TEST(Button, PressSqueezeReturnsToTheScaleItStartedFromEvenWhenPressedAgain) {
    Runtime rt(std::make_unique<ManualClock>());
    RuntimeLoop loop{rt};
    auto& button = rt.CreateObject("Button").Add<Button>();
    button.punchOnPress = true;
    button.GetTransform().localScale = {2, 2, 1};
    int presses = 0;
    button.AddListener([&] { ++presses; });
    ASSERT_TRUE(button.Press());
    loop.AdvanceFrames(4);
    EXPECT_LT(button.GetTransform().localScale.x, 2);
    // 1.9 is 95 % of the starting 2.
    EXPECT_GE(button.GetTransform().localScale.x, 1.9f - 1e-4f);
    // The scale is below 2 now, so a second squeeze that took it as its start would leave the
    // button smaller for good.
    button.Press();  // mid-squeeze
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(button.GetTransform().localScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(presses, 2);
}
