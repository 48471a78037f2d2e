#include "scenes/HintButtonsBuilder.h"

#include <gtest/gtest.h>

#include "board/CreateWordObjects.h"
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

}  // namespace

// In classic play after the lessons: a press the player can pay for shows a letter and spends 100
// gems; one that cannot be paid spends nothing, and the gem counter shakes and comes back to rest.
TEST(HintButtons, APressThatCannotBePaidSpendsNothingAndShakesTheCounter) {
    for (int gems : {150, 50}) {
        SCOPED_TRACE(gems);
        GameHarness game;
        game.Prefs().SetInt(Constants::tutorial, 3);
        game.Prefs().SetInt(Constants::totalBudget, gems);
        game.Load("GameScene");
        game.Advance(6.0);
        auto& counter = game.Find("Canvas/UpperInfoPanel/Budget")->GetTransform();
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
        EXPECT_EQ(game.Find("Canvas/UpperInfoPanel/DifficultyText")->Get<engine::Text>()->text, "Easy");
    }
}
