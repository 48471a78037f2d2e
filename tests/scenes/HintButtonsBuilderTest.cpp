#include "scenes/HintButtonsBuilder.h"

#include <gtest/gtest.h>

#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/ui/Text.h"
#include "support/game/GameHarness.h"

namespace {

int ShownCells(GameHarness& game) {
    int shown = 0;
    for (const auto& [text, word] : game.Get<CreateWordObjects>()->wordContainers)
        for (auto* cell : word->containerWordCellsList) shown += cell->isSolved;
    return shown;
}

struct HintPlay {
    GameMode mode;
    int gems;
};

class HintButtons : public testing::TestWithParam<HintPlay> {
protected:
    ~HintButtons() override { GameController::gameMode = GameMode::Classic; }
};

}  // namespace

// After the lessons, in classic and daily play: a press the player can pay for shows a letter and
// spends 100 gems; one that cannot be paid spends nothing, and the gem counter shakes and comes back
// to rest.
TEST_P(HintButtons, APressThatCannotBePaidSpendsNothingAndShakesTheCounter) {
    const int gems = GetParam().gems;
    const bool daily = GetParam().mode == GameMode::DailyGame;
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::totalBudget, gems);
    game.Load("MainMenuScene");  // the content is read, as on every way into play
    GameController::gameMode = GetParam().mode;
    game.Load("GameScene");
    game.Advance(6.0);
    ASSERT_EQ(GameController::gameMode, GetParam().mode);
    ASSERT_FALSE(game.Get<CreateWordObjects>()->wordContainers.empty());
    const std::string bar = daily ? "Canvas/DailyUpperInfoPanel" : "Canvas/UpperInfoPanel";
    ASSERT_TRUE(game.Find(bar)->ActiveInHierarchy());
    auto& counter = game.Find(bar + "/Budget")->GetTransform();
    const float restX = counter.localPosition.x;
    ASSERT_TRUE(game.Press("TakeALetterButton"));
    EXPECT_EQ(BudgetManager::instance->targetBudget, gems >= 100 ? gems - 100 : gems);
    EXPECT_EQ(ShownCells(game), gems >= 100 ? 1 : 0);
    game.Advance(0.05);
    EXPECT_EQ(counter.localPosition.x != restX, gems < 100);
    ASSERT_TRUE(game.Press("TakeAWordButton"));
    EXPECT_EQ(BudgetManager::instance->targetBudget, gems >= 100 ? gems - 100 : gems);
    game.Advance(1.0);
    EXPECT_FLOAT_EQ(counter.localPosition.x, restX);
    EXPECT_EQ(game.Find(bar + "/DifficultyText")->Get<engine::Text>()->text, "Kolay");  // Easy, in Turkish
}

INSTANTIATE_TEST_SUITE_P(Modes, HintButtons,
                         testing::Values(HintPlay{GameMode::Classic, 150}, HintPlay{GameMode::Classic, 50},
                                         HintPlay{GameMode::DailyGame, 150},
                                         HintPlay{GameMode::DailyGame, 50}));
