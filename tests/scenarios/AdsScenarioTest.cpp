// The ads as the real scenes wire them: the free-gems button of the game scene, the refused hint that
// points at it, the wheel's spin bought with a video, on the recording network the tests answer.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/data/Text.h"
#include "rewards/AchievementsManager.h"
#include "rewards/WatchRewardedVideo.h"
#include "rewards/WheelController.h"
#include "services/AdController.h"
#include "support/game/GameHarness.h"

namespace {

constexpr const char* kVideoButton = "Canvas/HintBar/RewardedVideoButton";

void OpenGame(GameHarness& game, int gems) {
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::totalBudget, gems);
    game.Load("MainMenuScene");  // the content is read, as on every way into play
    game.Load("GameScene");
    game.Advance(1.0);
}

// Every word of the open level spelled by tapping its pieces, as a player does; then the
// celebration and whatever follows it.
testing::AssertionResult SolveLevel(GameHarness& game) {
    auto* grid = game.Get<CreateWordObjects>();
    if (!grid || grid->wordContainers.empty()) return testing::AssertionFailure() << "no level is open";
    for (auto& [text, word] : grid->wordContainers) {
        for (const auto& piece : word->syllableList) {
            CircleWordObjectOnClick* free = nullptr;
            for (auto* bubble : game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>())
                if (bubble->text == piece && !bubble->isClicked && bubble->middlePoint) free = bubble;
            if (!free) return testing::AssertionFailure() << "no free bubble " << engine::Utf16ToUtf8(piece);
            const InputResult tap = SimulatedInput::Tap(game.Runtime(), free->Owner());
            if (!tap.ok) return testing::AssertionFailure() << tap.detail;
        }
        game.Advance(2.7);
        if (!word->isSolved) return testing::AssertionFailure() << engine::Utf16ToUtf8(text) << " unsolved";
    }
    game.Advance(6.0);
    return testing::AssertionSuccess();
}

float ButtonScale(GameHarness& game) {
    return game.Find(kVideoButton)->GetTransform().localScale.x;
}

}  // namespace

TEST(AdsScenario, TheFreeGemsButtonPays150AfterAFullVideo) {
    GameHarness game;
    game.ads.rewardedReady = true;
    OpenGame(game, 20);
    ASSERT_TRUE(game.Find(kVideoButton)->ActiveInHierarchy());
    ASSERT_TRUE(game.Get<WatchRewardedVideo>()->currentState);
    AchievementsManager::instance->calls.Clear();
    ASSERT_TRUE(game.Press(kVideoButton));
    ASSERT_EQ(game.ads.Count("ShowRewardedVideo"), 1);
    game.Advance(1.0);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 20) << "nothing before the video's end";
    game.ads.FinishRewardedVideo(true);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 20 + Constants::rewardedVideoAward);
    EXPECT_EQ(game.Prefs().GetInt(Constants::totalBudget), 20 + Constants::rewardedVideoAward);
    EXPECT_EQ(AchievementsManager::instance->calls.Last("WatchingRewardedVideo"), std::vector<int>{1});

    game.ads.CompleteRewardedLoad();
    game.Advance(5.0);
    ASSERT_TRUE(game.Press(kVideoButton));
    game.ads.FinishRewardedVideo(false);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 20 + Constants::rewardedVideoAward)
        << "a video closed early pays nothing";
}

// A hint the player cannot pay for points at the video that would pay it, when there is one.
TEST(AdsScenario, ARefusedHintShakesTheFreeGemsButton) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "a video is ready" : "no video");
        GameHarness game;
        game.ads.rewardedReady = ready;
        OpenGame(game, 40);
        game.Advance(6.0);  // past the button's own shake at 5.5 s (1 s long), before the next at 15.5 s
        ASSERT_NEAR(ButtonScale(game), 1.0f, 1e-4);
        ASSERT_TRUE(game.Press("TakeALetterButton"));
        game.Advance(0.1);
        EXPECT_EQ(std::abs(ButtonScale(game) - 1.0f) > 1e-3f, ready);
        game.Advance(1.5);
        EXPECT_NEAR(ButtonScale(game), 1.0f, 1e-4);
    }
}

// In the menu, a wheel that offers a video spin: the press asks for an extra-spin video, its end
// gives the wheel its spin, and the next press spins.
TEST(AdsScenario, AWatchedVideoBuysTheWheelAnotherSpin) {
    GameHarness game;
    game.Prefs().SetInt("DailyWheelCount", 1);
    game.Seed(5);
    game.ads.rewardedReady = true;
    game.Load("MainMenuScene");
    game.Advance(0.5);
    auto* wheel = game.Get<WheelController>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(game.Press("PanelCanvas/WheelPanel/TurnButton"));
    game.Advance(wheel->duration + 2.5);
    ASSERT_TRUE(wheel->resumeWithRewardIcon->ActiveSelf()) << "the video spin is offered";
    const int gems = game.Prefs().GetInt(Constants::totalBudget);

    ASSERT_TRUE(game.Press("PanelCanvas/WheelPanel/TurnButton"));
    EXPECT_EQ(AdController::instance->rewardType, RewardType::ExtraSpin);
    ASSERT_EQ(game.ads.Count("ShowRewardedVideo"), 1);
    game.ads.FinishRewardedVideo(true);
    EXPECT_EQ(wheel->chance, 1);
    EXPECT_FALSE(wheel->resumeWithRewardIcon->ActiveSelf());
    EXPECT_EQ(game.Prefs().GetInt(Constants::totalBudget), gems) << "a spin, not gems";
    EXPECT_EQ(AchievementsManager::instance->calls.Count("WatchingRewardedVideo"), 1);

    ASSERT_TRUE(game.Press("PanelCanvas/WheelPanel/TurnButton"));
    game.Advance(wheel->duration + 2.5);
    EXPECT_GT(game.Prefs().GetInt(Constants::totalBudget), gems);
    EXPECT_EQ(game.Prefs().GetInt("DailyWheelCount"), 0);
}

struct LevelEndCase {
    int level;         // the level played; its end stores level + 1
    bool shown;        // an interstitial shows as it ends
    int counterAfter;  // the stored opportunities since the last interstitial
};

class LevelEnd : public testing::TestWithParam<LevelEndCase> {};

// Played through the game scene, with an interstitial ready from the start: the level whose end
// stores "UserLevel" 5 shows it at once; earlier levels count nothing, later ones count one chance.
TEST_P(LevelEnd, ShowsAnInterstitialAsTheFifthLevelEnds) {
    const LevelEndCase& c = GetParam();
    GameHarness game;
    game.ads.interstitialReady = true;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, c.level);
    game.Prefs().SetInt(Constants::interstitialCounter, 2);
    game.Seed(3);
    game.Load("MainMenuScene");
    game.Load("GameScene");
    game.Advance(4.0);
    ASSERT_TRUE(SolveLevel(game));
    EXPECT_EQ(game.Prefs().GetInt(Constants::userLevel), c.level + 1);
    EXPECT_EQ(game.ads.Count("ShowInterstitial"), c.shown ? 1 : 0);
    EXPECT_EQ(game.Prefs().GetInt(Constants::interstitialCounter), c.counterAfter);
}

INSTANTIATE_TEST_SUITE_P(AdsScenario, LevelEnd,
                         testing::Values(LevelEndCase{3, false, 2}, LevelEndCase{4, true, 0},
                                         LevelEndCase{5, false, 3}),
                         [](const testing::TestParamInfo<LevelEndCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });
