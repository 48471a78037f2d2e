#include <deque>
#include <numeric>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Random.h"

namespace {

// A level's words on their own (no grid): the cutter only needs the word list and the word objects.
class Cutter : public BoardFixture {
public:
    explicit Cutter(GameDifficultyMode mode) { GameDifficultyLevel::difficultyMode = mode; }
    ~Cutter() override { GameDifficultyLevel::difficultyMode = GameDifficultyMode::Easy; }

    void SetWords(const std::vector<std::u16string>& list) {
        words->currentWordList = list;
        grid->wordContainers.clear();
        for (const auto& w : list)
            grid->wordContainers.emplace_back(w, &Runtime().CreateObject("Word").Add<WordContainerData>());
    }
    void Reset() {
        bubbles->syllableList.clear();
        bubbles->oneLetterHolder = 0;
        bubbles->maxLetterHolder = 0;
        for (auto& [w, data] : grid->wordContainers) data->syllableList.clear();
    }
    // Scripted draws; once they run out, the lowest value.
    void Script(std::vector<int> draws) {
        auto queue = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
        bubbles->rangeDraw = [queue](int min, int max) {
            if (queue->empty()) return min;
            int d = queue->front();
            queue->pop_front();
            EXPECT_TRUE(d >= min && (d < max || min == max)) << d << " not in [" << min << ", " << max << ")";
            return d;
        };
    }
    std::vector<std::size_t> PieceLengths(const std::u16string& word) const {
        std::vector<std::size_t> out;
        for (const auto& p : Word(word).syllableList) out.push_back(p.size());
        return out;
    }
};

std::u16string Join(const std::vector<std::u16string>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), std::u16string{});
}

}  // namespace

// Every level, whatever the draws: the pieces spell the word, have 1 to 4 letters, no word opens with
// four letters, a level has at most two four-letter pieces, and single letters keep to the budget.
TEST(CreateCircleWordObjects, CutsHoldTheirRulesOverManySeeds) {
    const std::vector<std::u16string> level{u"Ş",          u"İĞ",          u"ÇAY",         u"KUŞU",
                                            u"ÖRDEK",      u"ÇİÇEKÇ",      u"KELEBEĞİ",    u"ÜÇGENLERİ",
                                            u"KARPUZLARI", u"ŞEMSİYELERİ", u"ÇEKİRDEKLERİ"};
    for (auto mode : {GameDifficultyMode::Easy, GameDifficultyMode::Normal, GameDifficultyMode::Hard}) {
        Cutter game(mode);
        game.SetWords(level);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            engine::Random::InitState(seed);
            game.Reset();
            game.bubbles->SyllableBuilder();
            int fours = 0, singles = 0;
            for (const auto& w : level) {
                const auto& pieces = game.Word(w).syllableList;
                ASSERT_EQ(Join(pieces), w) << "seed " << seed;
                ASSERT_FALSE(pieces.empty());
                EXPECT_LT(pieces.front().size(), 4u) << "seed " << seed;
                for (const auto& p : pieces) {
                    EXPECT_GE(p.size(), 1u);
                    EXPECT_LE(p.size(), 4u);
                    fours += p.size() == 4;
                    singles += p.size() == 1 && w.size() > 1;
                }
            }
            EXPECT_LE(fours, 2) << "seed " << seed;
            // The largest single-letter limit of the mode's table rows is 4.
            EXPECT_LE(singles, 4) << "seed " << seed;
            EXPECT_EQ(game.bubbles->syllableList.size(),
                      std::accumulate(level.begin(), level.end(), std::size_t{0},
                                      [&](std::size_t n, const auto& w) {
                                          return n + game.Word(w).syllableList.size();
                                      }));
        }
    }
}

TEST(CreateCircleWordObjects, EasyKeepsShortWordsWholeAndHalvesFourLetters) {
    Cutter game(GameDifficultyMode::Easy);
    game.SetWords({u"İĞ", u"ÇAY", u"KUŞU"});
    game.bubbles->SyllableBuilder();
    EXPECT_EQ(game.Word(u"İĞ").syllableList, std::vector<std::u16string>{u"İĞ"});
    EXPECT_EQ(game.Word(u"ÇAY").syllableList, std::vector<std::u16string>{u"ÇAY"});
    EXPECT_EQ(game.Word(u"KUŞU").syllableList, (std::vector<std::u16string>{u"KU", u"ŞU"}));
    EXPECT_EQ(game.bubbles->oneLetterHolder, 0);
}

// Normal and hard cut a two-letter word by the level's single letters made before it (limit 4).
TEST(CreateCircleWordObjects, TwoLetterWordsFollowTheSingleLetterBudget) {
    struct Case {
        int madeBefore;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {{0, {1, 1}}, {2, {1, 1}}, {3, {2}}, {4, {2}}, {6, {2}}};
    for (auto mode : {GameDifficultyMode::Normal, GameDifficultyMode::Hard}) {
        for (const auto& c : cases) {
            Cutter game(mode);
            game.SetWords({u"İĞ"});
            game.bubbles->oneLetterHolder = c.madeBefore;
            game.bubbles->SyllableBuilder();
            EXPECT_EQ(game.PieceLengths(u"İĞ"), c.pieces) << c.madeBefore << " before";
        }
    }
}

// A refused single last letter joins the piece before it: 4+1 -> 3+2, 3+1 -> 2+2, 2+1 -> 3.
TEST(CreateCircleWordObjects, RefusedLastLetterJoinsThePieceBefore) {
    struct Case {
        const char16_t* word;
        GameDifficultyMode mode;
        std::vector<int> draws;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {u"KELEBEĞİ", GameDifficultyMode::Normal, {3, 4, 1}, {3, 3, 2}},
        {u"ÇİÇEKLİ", GameDifficultyMode::Normal, {3, 3, 1}, {3, 2, 2}},
        {u"ÇAY", GameDifficultyMode::Normal, {2, 1}, {3}},
    };
    for (const auto& c : cases) {
        Cutter game(c.mode);
        game.SetWords({c.word});
        game.bubbles->oneLetterHolder = 4;  // the budget is spent
        game.Script(c.draws);
        game.bubbles->SyllableBuilder();
        EXPECT_EQ(game.PieceLengths(c.word), c.pieces) << c.pieces.size();
        EXPECT_EQ(game.bubbles->oneLetterHolder, 4);
    }
}

TEST(CreateCircleWordObjects, FirstFourIsDrawnAgainAndARefusalRaisesTheLowerBound) {
    Cutter game(GameDifficultyMode::Normal);
    game.SetWords({u"ŞEMSİYELERİ"});
    game.bubbles->oneLetterHolder = 2;  // limit 2 for long words in normal play
    // 4 first: drawn again from [1, 4) -> 3; then a single refused mid-word: from now on [2, 5).
    game.Script({4, 3, 1, 2, 4, 2});
    game.bubbles->SyllableBuilder();
    EXPECT_EQ(game.PieceLengths(u"ŞEMSİYELERİ"), (std::vector<std::size_t>{3, 2, 4, 2}));
}

TEST(CreateCircleWordObjects, SolvedWordsGetNoPiecesButCount) {
    Cutter game(GameDifficultyMode::Easy);
    game.SetWords({u"ÇAY", u"KUŞU"});
    game.Word(u"ÇAY").isSolved = true;
    game.bubbles->CreateCircleGameObjects();
    EXPECT_TRUE(game.Word(u"ÇAY").syllableList.empty());
    EXPECT_EQ(game.bubbles->syllableList.size(), 2u);
    ASSERT_EQ(game.bubbles->circleObjectsList.size(), 2u);
    for (auto* bubble : game.bubbles->circleObjectsList) {
        EXPECT_FALSE(bubble->Owner().ActiveSelf());
        EXPECT_EQ(bubble->middlePoint, &game.panel->GetTransform());
    }
}

// A draw that ends exactly on the word's last letter is taken as drawn, not cut to the lower bound.
TEST(CreateCircleWordObjects, ADrawThatExactlyFillsTheRestOfTheWordIsTakenWhole) {
    Cutter game(GameDifficultyMode::Normal);
    game.SetWords({u"KARPUZ"});
    game.Script({3, 3});
    game.bubbles->SyllableBuilder();
    EXPECT_EQ(game.PieceLengths(u"KARPUZ"), (std::vector<std::size_t>{3, 3}));
    EXPECT_EQ(game.bubbles->oneLetterHolder, 0);
}
