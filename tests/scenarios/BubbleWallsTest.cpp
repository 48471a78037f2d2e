// The bubbles keep to the open part of the game screen: pulled towards a button, the hint bar, the
// input field or past the screen's sides, they press against the walls there and stay where a
// finger on them takes them, not the button drawn over them.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "content/Constants.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIDispatcher.h"
#include "support/game/GameHarness.h"

namespace {

struct Pull {
    const char* towards;
    engine::Vec3 at;  // world units; the screen is 10.8 wide and 19.2 high around the origin
};

class BubbleWalls : public ::testing::TestWithParam<Pull> {};

// Where a finger at the point lands: a bubble, or the name of the picture that covers the point.
std::string WhatAFingerMeets(GameHarness& game, engine::Vec3 at) {
    auto* ui = engine::UIDispatcher::Current();
    if (ui) {
        const engine::UIHit hit = ui->Raycast(at);
        if (hit.underPicture && hit.graphic) return "the picture " + hit.graphic->Owner().Path();
    }
    engine::SceneObject* under = engine::Physics2D::OverlapPoint(game.Runtime(), at);
    return under ? under->Path() : "nothing";
}

}  // namespace

TEST_P(BubbleWalls, BubblesPulledThereStayWhereAFingerTakesThem) {
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, 996);  // six words, 42 letters: one of the fullest boards
    game.Seed(11);
    game.Load("GameScene");
    game.Advance(4.0);

    auto& target = game.Runtime().CreateObject("PullTarget");
    target.GetTransform().localPosition = GetParam().at;
    auto bubbles = game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>();
    int pulled = 0;
    for (auto* bubble : bubbles)
        if (bubble->middlePoint && bubble->Owner().ActiveInHierarchy()) {
            bubble->middlePoint = &target.GetTransform();
            ++pulled;
        }
    ASSERT_GE(pulled, 12);
    game.Advance(8.0);

    for (auto* bubble : bubbles) {
        if (bubble->middlePoint != &target.GetTransform()) continue;
        const engine::Vec3 c = bubble->GetTransform().GetPosition();
        const std::string path = bubble->Owner().Path();
        // Its middle, and half way out towards its rim all round.
        const float r = bubble->Owner().Get<engine::CircleCollider2D>()->radius *
                        bubble->GetTransform().localScale.x * 0.5f;
        for (int k = 0; k < 5; ++k) {
            const float a = static_cast<float>(k) * 1.5707964f;
            const engine::Vec3 at =
                k == 0 ? c : engine::Vec3{c.x + r * std::cos(a), c.y + r * std::sin(a), 0};
            const std::string met = WhatAFingerMeets(game, at);
            EXPECT_TRUE(met.rfind("the picture", 0) != 0)
                << path << " at (" << c.x << ", " << c.y << ") lies under " << met;
        }
        EXPECT_EQ(WhatAFingerMeets(game, c), path) << "at (" << c.x << ", " << c.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, BubbleWalls,
    ::testing::Values(Pull{"TheVideoButton", {3.5f, -5.9f, 0}}, Pull{"TheHintBar", {-2.5f, -7.6f, 0}},
                      Pull{"TheBottomRightCorner", {9, -11, 0}}, Pull{"PastTheLeftSide", {-9, -2, 0}},
                      Pull{"PastTheRightSide", {9, 0, 0}}, Pull{"TheInputField", {0, 3, 0}},
                      Pull{"TheGrid", {0, 6.5f, 0}}),
    [](const ::testing::TestParamInfo<Pull>& info) { return std::string(info.param.towards); });
