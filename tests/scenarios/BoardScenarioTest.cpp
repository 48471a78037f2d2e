// A whole level played the way a player does: tap the bubbles of each word in order, watch the
// letters land, and end with a fully revealed grid and an empty board.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/InputManager.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "platform/data/Text.h"
#include "platform/qa/DriverHooks.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Text.h"
#include "support/game/GameHarness.h"

namespace {

// Screenshots of the run when TESS_BOARD_SHOTS names a folder (for looking at the board, not checked).
void Shot(GameHarness& game, const std::string& name) {
    const char* dir = std::getenv("TESS_BOARD_SHOTS");
    if (!dir) return;
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return;
    shot.DrawFrame(game.Runtime());
    shot.SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
}

void PlayLevel(std::uint32_t seed, int level, const char* shotPrefix = nullptr) {
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, level);
    game.Seed(seed);
    game.Load("GameScene");
    game.Advance(4.0);
    auto* grid = game.Get<CreateWordObjects>();
    auto* input = game.Get<InputManager>();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->wordContainers.empty());

    int found = 0;
    for (auto& [text, word] : grid->wordContainers) {
        ASSERT_FALSE(word->syllableList.empty());
        for (const auto& piece : word->syllableList) {
            auto* bubble = engine::DriverHooks::findBubble(engine::Utf16ToUtf8(piece));
            ASSERT_NE(bubble, nullptr) << engine::Utf16ToUtf8(piece);
            // A bubble already in the input is not tapped again: find the next free one with the piece.
            auto* data = bubble->Get<CircleWordObjectOnClick>();
            if (data->isClicked)
                for (auto* other : game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>())
                    if (other->text == piece && !other->isClicked && other->middlePoint) data = other;
            InputResult tap = SimulatedInput::Tap(game.Runtime(), data->Owner());
            ASSERT_TRUE(tap.ok) << tap.detail;
            ASSERT_EQ(tap.detail, "collider");
            if (shotPrefix && found == 1 && piece == word->syllableList.front())
                Shot(game, shotPrefix + std::string("-mid"));
        }
        EXPECT_TRUE(input->isAnimationPlay) << engine::Utf16ToUtf8(text);
        game.Advance(0.2);
        if (shotPrefix && found == 1) Shot(game, shotPrefix + std::string("-flight"));
        game.Advance(2.5);
        EXPECT_TRUE(word->isSolved) << engine::Utf16ToUtf8(text);
        // The level's last word keeps the input locked through the celebration that follows it.
        EXPECT_EQ(input->isAnimationPlay, found + 1 == static_cast<int>(grid->wordContainers.size()));
        ++found;
    }
    if (shotPrefix) Shot(game, shotPrefix + std::string("-end"));

    for (auto& [text, word] : grid->wordContainers)
        for (auto* cell : word->containerWordCellsList) {
            EXPECT_TRUE(cell->isSolved);
            EXPECT_TRUE(cell->cellText->Owner().ActiveInHierarchy());
        }
    auto* panel = game.Get<CreateCircleWordObjects>();
    EXPECT_EQ(panel->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(input->currentTextBuilder.empty());
}

}  // namespace

TEST(BoardScenario, AWholeSeededLevelPlayedByTaps) {
    PlayLevel(7, 0, "level0");
}

TEST(BoardScenario, ALaterLevelWithLongerWords) {
    PlayLevel(11, 24, "level24");
}
