/*
 * Pins down the timing and placement of a board's opening: cells growing one after another,
 * bubbles taking places on a ring, and restored words gaining their colour. A case builds the grid
 * and then the bubbles, sets any restored state, starts the animation and steps the clock. Scales
 * and active flags are sampled shortly before and after a computed start time, so a changed delay
 * fails on one side or the other.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WordCellData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace {

// Returns the transforms in letter order. The grid must be built first, and the pointers belong to
// its cells, so they last no longer than the fixture's board.
std::vector<engine::Transform*> CellsOf(BoardFixture& game, const std::u16string& word) {
    std::vector<engine::Transform*> cells;
    for (auto* c : game.Word(word).containerWordCellsList) cells.push_back(&c->GetTransform());
    return cells;
}

}  // namespace

// Two unfound words of 4 and 5 letters: cells start at 0.04, 0.08, ... 0.36 s, and the bubbles at 0.5 s.
TEST(StartAnimations, CellsGrowInReadingOrderThenTheBubblesEnter) {
    BoardFixture game;
    game.BuildGrid({u"ERİK", u"ARMUT"});
    game.BuildBubbles({u"ERİK", u"AR", u"MUT"});
    game.animations->StartAnimationsInOrder();
    auto cells = CellsOf(game, u"ERİK");
    auto more = CellsOf(game, u"ARMUT");
    // Joined in reading order: indices 0 to 3 are ERİK and 4 to 8 are ARMUT, so cells[8] is the
    // ninth to start, at 9 x 0.04 = 0.36 s.
    cells.insert(cells.end(), more.begin(), more.end());
    ASSERT_EQ(cells.size(), 9u);
    auto* first = &game.bubbles->circleObjectsList[0]->Owner();

    // Frames of 1/60 s: the n-th cell (from 1) starts after n x 0.04 s.
    game.Frames(2);  // 0.033
    EXPECT_EQ(cells[0]->localScale.x, 0);
    game.Frames(2);  // 0.067
    EXPECT_GT(cells[0]->localScale.x, 0);
    // 0.067 s lies between the first start at 0.04 and the second at 0.08, so only one cell may
    // have grown.
    EXPECT_EQ(cells[1]->localScale.x, 0);
    game.Frames(17);  // 0.35
    EXPECT_EQ(cells[8]->localScale.x, 0);
    game.Frames(2);  // 0.383
    EXPECT_GT(cells[8]->localScale.x, 0);
    game.Frames(6);  // 0.483
    EXPECT_FALSE(first->ActiveSelf());
    // The last cell, started at 0.36 s, has reached its exact final scale before the bubbles
    // enter. The final z is 0, not 1.
    EXPECT_EQ(cells[8]->localScale, (engine::Vec3{1, 1, 0}));
    // The factor 10 is one more than the nine unfound cells.
    game.Frames(2);  // 0.517: 10 x 0.04 + 0.1
    EXPECT_TRUE(first->ActiveSelf());
}

// Pieces of 2, 3, 3 and 4 letters: a quarter, half, three quarters and a full turn around a point 0.5
// above the bubble area, each 0.1 s after the one before, growing over 0.1, 0.15, 0.2 and 0.3 s.
TEST(StartAnimations, BubblesTakeTheRingAndGrowSlowerForLongPieces) {
    BoardFixture game;
    game.BuildGrid({u"OYUNCAKLAR"});
    game.BuildBubbles({u"OY", u"UNC", u"AKL", u"ARXX"});
    auto& list = game.bubbles->circleObjectsList;
    // The ring is centred here and not on the panel itself; the expected points below lie 4 units
    // from it.
    const engine::Vec3 c = game.panel->GetTransform().GetPosition() + engine::Vec3{0, 0.5f, 0};
    game.animations->CircleWordAnimations(false);

    // Piece i of four sits at (i + 1) / 4 of a clockwise turn from the top: right, bottom, left,
    // then top.
    const engine::Vec3 expected[] = {
        {c.x + 4, c.y, 0}, {c.x, c.y - 4, 0}, {c.x - 4, c.y, 0}, {c.x, c.y + 4, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(list[i]->GetTransform().GetPosition().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(list[i]->GetTransform().GetPosition().y, expected[i].y, 1e-4f) << i;
    }
    // For these lengths the size is half the letter count plus 0.5, so 2 letters give 1.5 and 4
    // letters give 2.5.
    const float sizes[] = {1.5f, 2, 2, 2.5f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i]->startSize, (engine::Vec3{sizes[i], sizes[i], 0}));
    // The text is scaled by the inverse of its bubble: 2.5 x 0.4 = 1, so letters look equally
    // large in every bubble.
    EXPECT_NEAR(list[3]->circleText->GetTransform().localScale.x, 1 / 2.5f, 1e-6f);

    game.Frames(1);
    EXPECT_TRUE(list[0]->Owner().ActiveSelf());
    EXPECT_FALSE(list[3]->Owner().ActiveSelf());
    game.Advance(0.32);                                     // ~0.33
    EXPECT_EQ(list[0]->GetTransform().localScale.x, 1.5f);  // 0 + 0.1 s
    EXPECT_EQ(list[1]->GetTransform().localScale.x, 2);     // 0.1 + 0.15 s
    EXPECT_LT(list[2]->GetTransform().localScale.x, 2);     // 0.2 + 0.2 s
    EXPECT_TRUE(list[3]->Owner().ActiveSelf());
    EXPECT_LT(list[3]->GetTransform().localScale.x, 2.5f);  // 0.3 + 0.3 s
    // About 0.64 s in, past the fourth bubble's end at 0.3 + 0.3 = 0.6 s.
    game.Advance(0.3);
    EXPECT_EQ(list[3]->GetTransform().localScale.x, 2.5f);
}

TEST(StartAnimations, RestoredFoundWordsStandAtOnceAndColourWhenTheBubblesEnter) {
    BoardFixture game;
    game.BuildGrid({u"ERİK", u"KAYISI"});
    auto& erik = game.Word(u"ERİK");
    // Restored state is set before the animation starts. The four cells of this found word add no
    // delay, while the restored letter of KAYISI still counts among its six.
    erik.isSolved = true;
    game.Word(u"KAYISI").containerWordCellsList[1]->isSolved = true;  // a restored letter
    game.BuildBubbles({u"KAY", u"ISI"});
    game.animations->StartAnimationsInOrder();
    for (auto* cell : erik.containerWordCellsList) {
        EXPECT_EQ(cell->GetTransform().localScale, (engine::Vec3{1, 1, 0}));
        // A found word stands at full size at once, but its letters stay hidden until the bubbles
        // enter. A single restored letter on an unfound word shows from the start.
        EXPECT_FALSE(cell->cellText->Owner().ActiveSelf());
    }
    EXPECT_TRUE(game.Word(u"KAYISI").containerWordCellsList[1]->cellText->Owner().ActiveSelf());
    // k = 1 + 6: the bubbles and the colouring start after 7 x 0.04 + 0.1 = 0.38 s.
    game.Advance(0.36);
    EXPECT_FALSE(erik.containerWordCellsList[0]->cellText->Owner().ActiveSelf());
    game.Advance(0.04);
    EXPECT_TRUE(erik.containerWordCellsList[0]->cellText->Owner().ActiveSelf());
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(erik.containerWordCellsList[3]->image->color.a, 1);
    EXPECT_EQ(erik.containerWordCellsList[3]->image->color.r, game.input->CurrentPalette().circleColor.r);
}

// The index is a fraction of a full turn, so 0.25 moves from the top to the right, (1 + 4, 2), and
// 1 lands on the top again. The centre's z passes through unchanged.
TEST(StartAnimations, RingPointsTurnClockwiseFromTheTop) {
    const engine::Vec3 c{1, 2, 3};
    struct Case {
        float index;
        engine::Vec3 at;
    };
    for (const Case& k :
         {Case{0, {1, 6, 3}}, Case{0.25f, {5, 2, 3}}, Case{0.5f, {1, -2, 3}}, Case{1, {1, 6, 3}}}) {
        auto p = StartAnimations::RandomCircle(c, 4, k.index);
        EXPECT_NEAR(p.x, k.at.x, 1e-4f);
        EXPECT_NEAR(p.y, k.at.y, 1e-4f);
        EXPECT_EQ(p.z, k.at.z);
    }
}
