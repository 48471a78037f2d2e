#include "board/GridFitter.h"

#include <gtest/gtest.h>

#include "board/CreateWordObjects.h"
#include "board/LevelWords.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kUnit = 100;  // design pixels to a world unit

// The plate stays inside the room whatever the rows measure; small boards grow, but never past the cap.
TEST(GridFitter, ThePlateNeverOutgrowsItsRoom) {
    struct Case {
        const char* name;
        engine::Vec2 rows;  // the grid as its layout sizes it
        float scale;        // what the rows are drawn at
    };
    // Room 1040 x 300 with a plate 44 x 36 beyond the rows: the rows get 996 x 264.
    const Case cases[] = {
        {"three full rows of two long words", {976, 192}, 996.0f / 976},
        {"rows as wide as the row rule allows", {1040, 192}, 996.0f / 1040},
        {"a lone word grows to the cap", {236, 56}, 1.6f},
        {"a tall grid is held by the height", {400, 240}, 264.0f / 240},
    };
    test::EngineHarness engineHarness;
    auto& root = engineHarness.Runtime().CreateObject("Fit");
    auto& plate = engineHarness.Runtime().CreateObject("Plate").Add<engine::RectTransform>();
    auto& rows = root.Add<engine::RectTransform>();
    auto& fitter = root.Add<GridFitter>();
    fitter.grid = &rows;
    fitter.backing = &plate;
    for (const Case& c : cases) {
        rows.size = c.rows;
        fitter.Update();
        const float scale = root.GetTransform().localScale.x;
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.name;
        EXPECT_LE(plate.size.x, fitter.room.x + 1e-3f) << c.name;
        EXPECT_LE(plate.size.y, fitter.room.y + 1e-3f) << c.name;
        EXPECT_NEAR(plate.size.x, c.rows.x * scale + fitter.backingPadding.x, 1e-3f) << c.name;
    }
}

// Six eight-letter words: three rows of two, nearly as wide as a row may be. On the game's own
// screen the plate keeps the 20-pixel margin of the bars above and below it, and every cell sits
// well inside the plate.
TEST(GridFitter, AWideBoardKeepsItsPlateOnTheScreen) {
    GameHarness game;
    LoadGameSceneWith(game, 5, {"KOZMETİK", "PARLAYAN", "DÖRTGENE", "KARAKTER", "BAŞARILI", "YAPRAKLI"});
    game.Advance(4.0);

    auto* grid = game.Get<CreateWordObjects>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->containerStringList.size(), 3u);
    auto* plateObject = game.Find("GridBoard");
    ASSERT_NE(plateObject, nullptr);
    const engine::Rect plate = plateObject->Get<engine::RectTransform>()->GetWorldRect();
    const float margin = 20 / kUnit, edge = 540 / kUnit;
    EXPECT_GE(plate.min.x, -edge + margin - 1e-3f);
    EXPECT_LE(plate.max.x, edge - margin + 1e-3f);

    const float breathing = 16 / kUnit;
    int cells = 0;
    for (auto& [text, word] : grid->wordContainers)
        for (auto* cell : word->containerWordCellsList) {
            const engine::Rect r = cell->Get<engine::RectTransform>()->GetWorldRect();
            EXPECT_GE(r.min.x, plate.min.x + breathing);
            EXPECT_LE(r.max.x, plate.max.x - breathing);
            EXPECT_GE(r.min.y, plate.min.y + breathing);
            EXPECT_LE(r.max.y, plate.max.y - breathing);
            ++cells;
        }
    EXPECT_EQ(cells, 48);
}

}  // namespace
