/*
 * Covers the way from word lists to a laid-out grid. The row assignment and the gathering of words
 * are tested as plain functions with chosen widths and lists, so their limits can be worked out by
 * hand. The other tests build a grid on the board fixture and inspect the resulting rows, words
 * and cells, including what happens to words that find no row.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WordCellData.h"
#include "content/InnerCategoryWordList.h"
#include "platform/ui/Text.h"

namespace {

// Each word repeats a letter of its own, so words of equal length stay distinct: lengths 3 and 3
// give AAA and BBB.
std::vector<std::u16string> WordsOfLengths(const std::vector<std::size_t>& lengths) {
    std::vector<std::u16string> words;
    char16_t tag = u'A';
    for (auto n : lengths) words.push_back(std::u16string(n, tag++));
    return words;
}

std::vector<std::size_t> RowLengths(const CreateWordObjects::RowAssignment& rows, std::size_t row) {
    std::vector<std::size_t> out;
    for (const auto& w : rows.rows.at(row)) out.push_back(w.size());
    return out;
}

}  // namespace

// Words of 3, 4, 5 and 6 letters are 200, 270, 340 and 410 wide, with 40 between words. The first
// row holds 200 + 40 + 200 = 440, and the 4-letter word would make it 750, past 700. The second
// reaches 650. The third holds 340, and the last word would make it 790, so it would need a fourth
// row and is dropped.
TEST(CreateWordObjects, RowsFillLeftToRightAndTheFourthRowIsDropped) {
    auto rows = CreateWordObjects::AssignRows(WordsOfLengths({3, 3, 4, 5, 5, 6}), 60, 10, 40, 700, 2);
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_EQ(RowLengths(rows, 0), (std::vector<std::size_t>{3, 3}));
    EXPECT_EQ(RowLengths(rows, 1), (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(RowLengths(rows, 2), (std::vector<std::size_t>{5}));
    EXPECT_EQ(rows.keptWords, 5u);
}

// Two 3-letter words need 200 + 40 + 200 = 440, which is why the cases sit at 440 and 439. A
// 12-letter word is 830 wide.
TEST(CreateWordObjects, RowEdgeCases) {
    struct Case {
        const char* name;
        std::vector<std::size_t> lengths;
        float maxWidth;
        std::size_t rows, kept;
    };
    // Width of n letters: 60n + 10(n - 1).
    const Case cases[] = {
        {"a candidate exactly at maxWidth stays in the row", {3, 3}, 440, 1, 2},
        {"one unit less opens a row", {3, 3}, 439, 2, 2},
        {"a single over-wide word still takes its own row", {12}, 300, 1, 1},
        {"over-wide words each take a row until the fourth", {12, 12, 12, 12}, 300, 3, 3},
        {"later rows too: one unit short of two words, each row holds one", {3, 3, 3}, 439, 3, 3},
        {"later rows too: a candidate exactly at maxWidth stays in the row", {3, 3, 3, 3}, 440, 2, 4},
    };
    for (const auto& c : cases) {
        auto rows = CreateWordObjects::AssignRows(WordsOfLengths(c.lengths), 60, 10, 40, c.maxWidth, 2);
        EXPECT_EQ(rows.rows.size(), c.rows) << c.name;
        EXPECT_EQ(rows.keptWords, c.kept) << c.name;
    }
}

// Repeats are matched by exact case, so ELMA and elma both stay. Words of equal length keep the
// order of their first appearance, and length counts letters, not UTF-8 bytes: ÜZÜM takes six
// bytes but still sorts before elma.
TEST(CurrentWordsContainer, RepeatsKeepTheirFirstPlaceAndShortWordsComeFirst) {
    std::vector<InnerCategoryWordList> sets{InnerCategoryWordList({"ELMA", "ÜZÜM", "İNCİR"}),
                                            InnerCategoryWordList({"ÜZÜM", "NAR", "ELMA", "elma"})};
    auto words = CurrentWordsContainer::GatherWords(sets);
    EXPECT_EQ(words, (std::vector<std::u16string>{u"NAR", u"ELMA", u"ÜZÜM", u"elma", u"İNCİR"}));
}

TEST(CreateWordObjects, NewLevelCellsStartHiddenAtScaleZero) {
    BoardFixture game;
    game.BuildGrid({u"ŞİŞ", u"ÇİĞDEM"});
    ASSERT_EQ(game.grid->wordContainers.size(), 2u);
    auto& word = game.Word(u"ÇİĞDEM");
    ASSERT_EQ(word.containerWordCellsList.size(), 6u);
    EXPECT_EQ(word.containerWordCellsList[2]->cellName, u"Ğ");
    EXPECT_EQ(word.GetTransform().localScale, (engine::Vec3{1, 1, 0}));
    for (auto* cell : word.containerWordCellsList) {
        EXPECT_EQ(cell->GetTransform().localScale, engine::Vec3::Zero());
        EXPECT_FALSE(cell->isSolved);
        EXPECT_FALSE(cell->cellText->Owner().ActiveSelf());
    }
    // Grid -> rows -> words -> cells, as the entry walks it.
    auto& gridT = game.grid->GetTransform();
    // Both words fit side by side, so there is one row with two children.
    ASSERT_EQ(gridT.ChildCount(), 1u);
    EXPECT_EQ(gridT.GetChild(0)->ChildCount(), 2u);
}

// The stored word list has to shrink along with the grid, or it would name a word that has no
// cells.
TEST(CreateWordObjects, ARealGridLeavesOutTheWordsBeyondItsThirdRow) {
    BoardFixture game;
    game.BuildGrid(WordsOfLengths({12, 12, 12, 12}));  // one row each on the game's grid
    EXPECT_EQ(game.grid->wordContainers.size(), 3u);
    EXPECT_EQ(game.words->currentWordList.size(), 3u);
    EXPECT_EQ(game.grid->GetTransform().ChildCount(), 3u);
}

// Two of the five cells are shown, which leaves 3 / 5 = 0.6.
TEST(WordContainerData, SolvedPercentIsTheUnsolvedShare) {
    BoardFixture game;
    game.BuildGrid({u"KAVUN"});
    auto& word = game.Word(u"KAVUN");
    word.containerWordCellsList[0]->ShowWordCell();
    word.containerWordCellsList[3]->ShowWordCell();
    EXPECT_FLOAT_EQ(word.GetSolvedPercent(), 0.6f);
    EXPECT_EQ(word.GetUnsolvedWordCells().size(), 3u);
}
