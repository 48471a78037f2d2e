/*
 * Presses the take-a-letter hint on a HintBoard and checks what one press changes: the word that
 * gets the letter, the letter's flight, the balance and the lesson state. Each test builds the
 * same two words, so hidden cells can be counted by hand: three for NAR, four for ELMA. Prefs,
 * lesson flags and difficulty points are set after BuildLevel and before the press, so the press
 * has to act on the values of that moment.
 */
#include "board/TakeALetter.h"

#include <gtest/gtest.h>

#include "board/HintBoard.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {

// Shows the first `count` cells in list order. The index is not checked here, so `count` must not
// exceed the word's cells: at most 3 for NAR.
void Reveal(WordContainerData& word, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) word.containerWordCellsList[i]->ShowWordCell();
}

}  // namespace

// ELMA has all four letters hidden, NAR one of three: the letter goes to ELMA and flies there from
// the button.
TEST(TakeALetter, TheLeastRevealedWordGetsALetterFlownFromTheButton) {
    HintBoard game;
    game.BuildLevel({u"NAR", u"ELMA"}, {u"NA", u"R", u"EL", u"MA"});
    Reveal(game.Word(u"NAR"), 2);
    game.letter->TakeALetterHint();
    EXPECT_EQ(game.Hidden(u"ELMA"), 3);
    EXPECT_EQ(game.Hidden(u"NAR"), 1);
    auto& elma = game.Word(u"ELMA");
    EXPECT_TRUE(elma.isSave);
    EXPECT_TRUE(elma.hintUsage);
    EXPECT_FALSE(elma.isSolved) << "a hint never finishes a word";
    EXPECT_FALSE(game.Word(u"NAR").hintUsage);
    WordCellData* shown = nullptr;
    for (auto* cell : elma.containerWordCellsList)
        if (cell->isSolved) shown = cell;
    ASSERT_NE(shown, nullptr);
    auto& letter = shown->cellText->GetTransform();
    // No time has passed since the press, so the letter must already stand at the button, away
    // from the cell that owns it.
    EXPECT_LT((letter.GetPosition() - game.letter->GetTransform().GetPosition()).Length(), 0.01f);
    game.Advance(TakeALetter::letterFlightSeconds + 0.05);
    EXPECT_LT((letter.GetPosition() - shown->GetTransform().GetPosition()).Length(), 0.01f);
}

// A word whose every cell is shown is no candidate even while it is not found; its last hidden cell
// is the only one a word can get; with nothing left to show nothing is spent.
TEST(TakeALetter, OnlyHiddenCellsAreCandidatesAndNothingLeftSpendsNothing) {
    HintBoard game;
    game.BuildLevel({u"NAR", u"ELMA"}, {u"NA", u"R", u"EL", u"MA"});
    Reveal(game.Word(u"NAR"), 3);
    // Index 3 is now the single hidden cell on the board, so the choice of word and cell is
    // forced.
    Reveal(game.Word(u"ELMA"), 3);
    game.letter->TakeALetterHint();
    EXPECT_EQ(game.Hidden(u"ELMA"), 0);
    EXPECT_TRUE(game.Word(u"ELMA").containerWordCellsList[3]->isSolved);
    EXPECT_FALSE(game.Word(u"NAR").hintUsage);
    EXPECT_EQ(game.Gems(), 1000 - Constants::takeALetterCost);
    game.letter->TakeALetterHint();
    EXPECT_EQ(game.Gems(), 1000 - Constants::takeALetterCost);
    // The second press finds no hidden cell: it is neither charged nor reported as refused, and
    // the usage count below stays at 1 from the first press.
    EXPECT_EQ(game.refusals, 0);
    EXPECT_EQ(AchievementsManager::instance->calls.Count("UsingTakeALetter"), 1);
}

struct PriceCase {
    const char* name;
    int gems;
    bool freeHint;
    int gemsAfter;
    bool shown;
};

class TakeALetterPrice : public testing::TestWithParam<PriceCase> {};

TEST_P(TakeALetterPrice, CostsOneHundredUnlessTheLessonGivesItFree) {
    const PriceCase& c = GetParam();
    HintBoard game(c.gems);
    game.BuildLevel({u"NAR", u"ELMA"}, {u"NA", u"R", u"EL", u"MA"});
    game.Prefs().SetInt(Constants::userLevel, 7);
    game.lessons.freeHint = c.freeHint;
    const float scoreBefore = 5;
    GameDifficultyLevel::instance->difficultyPoint = scoreBefore;
    GameDifficultyLevel::instance->wordCount = 2;
    game.letter->TakeALetterHint();
    EXPECT_EQ(game.Gems(), c.gemsAfter);
    EXPECT_EQ(game.Prefs().GetInt(Constants::totalBudget), c.gemsAfter);
    // Seven cells start hidden, 3 + 4; a press that shows one leaves 6, a refused press leaves 7.
    EXPECT_EQ(game.Hidden(u"ELMA") + game.Hidden(u"NAR"), c.shown ? 6 : 7);
    EXPECT_EQ(game.refusals, c.shown ? 0 : 1) << "a refused press says so";
    EXPECT_FALSE(game.lessons.freeHint) << "a free hint is used once";
    EXPECT_EQ(AchievementsManager::instance->calls.Count("UsingTakeALetter"), c.shown ? 1 : 0);
    const auto& events = game.events;
    EXPECT_EQ(events.Count("SendHintUsageLog"), c.shown ? 1 : 0);
    EXPECT_EQ(events.Last("SendHintUsageLog"), c.shown ? std::vector<int>{7} : std::vector<int>{});
    EXPECT_FLOAT_EQ(GameDifficultyLevel::instance->difficultyPoint, c.shown ? scoreBefore - 1 : scoreBefore);
    EXPECT_TRUE(game.lessons.started.empty());
}

// 100 and 99 gems pin the limit: a balance equal to the price is accepted and ends at 0, one gem
// less is refused. The free rows show that the balance is neither needed nor touched.
INSTANTIATE_TEST_SUITE_P(Cases, TakeALetterPrice,
                         testing::Values(PriceCase{"ExactlyEnough", 100, false, 0, true},
                                         PriceCase{"OneShort", 99, false, 99, false},
                                         PriceCase{"FreeWithNoGems", 0, true, 0, true},
                                         PriceCase{"FreeKeepsTheBalance", 250, true, 250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The free letter of the second lesson starts the third lesson, which grants a free word but not
// another free letter.
TEST(TakeALetter, AtStageTwoItStartsTheThirdLessonAndLeavesNoFreeLetter) {
    for (int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        HintBoard game;
        game.BuildLevel({u"NAR", u"ELMA"}, {u"NA", u"R", u"EL", u"MA"});
        game.Prefs().SetInt(Constants::tutorial, stage);
        // The hint is free at each stage, so the balance stays at 1000 and the stage alone decides
        // whether lesson 3 starts.
        game.lessons.freeHint = true;
        game.letter->TakeALetterHint();
        EXPECT_EQ(game.lessons.started, stage == 2 ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_FALSE(game.lessons.freeHint);
        EXPECT_EQ(game.lessons.thirdTutorial, stage == 2);
        EXPECT_EQ(game.Gems(), 1000);
    }
}
