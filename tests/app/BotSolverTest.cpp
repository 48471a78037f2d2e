#include "app/BotSolver.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::u16string>;

struct SolverCase {
    const char* name;
    std::u16string word;
    Pieces own;
    std::multiset<std::u16string> free;
    std::set<std::u16string> otherWords;
    std::optional<Pieces> taps;
};

class BotSolverTaps : public testing::TestWithParam<SolverCase> {};

// The game matches the input after every tap, so a way whose in-between text is another word of the
// level would take the bubbles away as that word: the taps must go around it, from what is free.
TEST_P(BotSolverTaps, SpellsTheWordWithoutPassingThroughAnother) {
    const SolverCase& c = GetParam();
    EXPECT_EQ(BotSolver::Taps(c.word, c.own, c.free, c.otherWords), c.taps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BotSolverTaps,
    testing::Values(
        // The word's own pieces, as they were cut, when no other word lies on the way.
        SolverCase{"OwnPieces", u"ELMAS", {u"EL", u"MA", u"S"}, {}, {u"ARMUT"}, Pieces{u"EL", u"MA", u"S"}},
        // Another word as the whole text is no obstacle: the last tap completes this word.
        SolverCase{"OtherWordOnlyAtTheEnd", u"ELMA", {u"EL", u"MA"}, {}, {u"ELMA"}, Pieces{u"EL", u"MA"}},
        // "EL" + "MA" would be the word ELMA: around it through the other bubbles on the board.
        SolverCase{"AroundAnotherWord",
                   u"ELMAS",
                   {u"EL", u"MA", u"S"},
                   {u"EL", u"MA", u"S", u"ELM", u"AS"},
                   {u"ELMA"},
                   Pieces{u"ELM", u"AS"}},
        // Every way passes through AB.
        SolverCase{"NoWay", u"ABAB", {u"AB", u"AB"}, {u"A", u"B", u"A", u"B"}, {u"AB"}, std::nullopt},
        SolverCase{"AroundWithPiecesOfOtherWords",
                   u"ABAB",
                   {u"AB", u"AB"},
                   {u"A", u"BA", u"B"},
                   {u"AB"},
                   Pieces{u"A", u"BA", u"B"}},
        // One bubble is one tap: BA is on the board once, so the second BA is not there to take.
        SolverCase{
            "EachBubbleOnce", u"ABABAB", {u"AB", u"AB", u"AB"}, {u"A", u"BA", u"B"}, {u"AB"}, std::nullopt},
        SolverCase{"EachBubbleOnceWhenTwice",
                   u"ABABAB",
                   {u"AB", u"AB", u"AB"},
                   {u"A", u"BA", u"BA", u"B"},
                   {u"AB"},
                   Pieces{u"A", u"BA", u"BA", u"B"}},
        // Pieces that do not continue the word are never tapped.
        SolverCase{
            "NoPiecesFit", u"KIRAZ", {u"KI", u"RAZ"}, {u"ZZ", u"", u"KIRAZLAR"}, {u"KI"}, std::nullopt}),
    [](const testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });

TEST(BotSolver, PassesThroughOnlyBeforeTheLastTap) {
    EXPECT_TRUE(BotSolver::PassesThrough({u"EL", u"MA", u"S"}, {u"ELMA"}));
    EXPECT_TRUE(BotSolver::PassesThrough({u"EL", u"MA", u"S"}, {u"EL"}));
    EXPECT_FALSE(BotSolver::PassesThrough({u"EL", u"MA"}, {u"ELMA"}));
    EXPECT_FALSE(BotSolver::PassesThrough({u"ELMA"}, {u"ELMA"}));
    EXPECT_FALSE(BotSolver::PassesThrough({}, {u""}));
}

}  // namespace
