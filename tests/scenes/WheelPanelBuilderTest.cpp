#include "scenes/WheelPanelBuilder.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "rewards/WheelController.h"
#include "rewards/WheelGift.h"
#include "support/game/GameHarness.h"

namespace {

bool IsOpen(GameHarness& game) {
    const engine::Vec3 p = game.Find("WheelPanel")->GetTransform().GetPosition();
    return std::abs(p.x) < 1e-3f && std::abs(p.y) < 1e-3f;
}

}  // namespace

// A returning player with a spin left finds the wheel open; one press spins, the slice that stops
// under the pin pays, the panel's counter counts to the new balance, and with no spin and no video
// left the panel goes away.
TEST(WheelPanelBuilder, OpensWhileASpinWaitsAndPaysTheSliceUnderThePin) {
    GameHarness game;
    game.Prefs().SetInt("DailyWheelCount", 1);
    game.Prefs().SetInt("TotalBudget", 40);
    game.Seed(5);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    ASSERT_TRUE(IsOpen(game));
    auto* wheel = game.Get<WheelController>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->innerWheel->ChildCount(), 8u);
    EXPECT_EQ(wheel->gemCountText->text, "40");

    ASSERT_TRUE(game.Press("PanelCanvas/WheelPanel/TurnButton"));
    game.Advance(wheel->duration + 2.5);
    const int index = wheel->NearestSliceIndex();
    const auto& slice = wheel->innerWheel->GetChild(static_cast<std::size_t>(index))->Owner();
    EXPECT_EQ(slice.Get<WheelGift>()->angle, wheel->cachedAngle);
    const int paid = std::stoi(slice.Get<WheelGift>()->innerGift);
    EXPECT_EQ(game.Prefs().GetInt("TotalBudget"), 40 + paid);
    EXPECT_EQ(wheel->gemCountText->text, std::to_string(40 + paid));
    EXPECT_EQ(game.Prefs().GetInt("DailyWheelCount"), 0);
    EXPECT_EQ(game.Prefs().GetString("GiftList").size() > 0, true);
    game.Advance(0.5);
    EXPECT_FALSE(IsOpen(game));
}

// Every slice names a gift of the wheel and pays a whole number of gems; the gift keys are the slices.
TEST(WheelPanelBuilder, SlicesAreTheGifts) {
    GameHarness game;
    game.Load("MainMenuScene");
    auto* wheel = game.Get<WheelController>();
    ASSERT_NE(wheel, nullptr);
    std::set<std::string> names;
    for (auto* child : wheel->innerWheel->Children()) {
        names.insert(child->Owner().Name());
        const auto* gift = child->Owner().Get<WheelGift>();
        ASSERT_NE(gift, nullptr);
        EXPECT_GT(std::stoi(gift->innerGift), 0);
        EXPECT_EQ(child->Owner().Name().find('-'), std::string::npos);
    }
    EXPECT_EQ(names, std::set<std::string>(wheel->giftList.begin(), wheel->giftList.end()));
}
