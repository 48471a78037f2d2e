#include "app/BotInvariants.h"

#include <limits>

#include <gtest/gtest.h>

#include <functional>

namespace {

LevelSystemInfo System(std::vector<std::vector<int>> titles) {
    LevelSystemInfo info;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        Title title;
        title.titleName = "T" + std::to_string(t);
        for (int count : titles[t]) {
            InnerTitle inner;
            inner.innerLevelCount = count;
            title.innerLevel.push_back(inner);
        }
        info.levelInfo.push_back(title);
    }
    return info;
}

// The bot keeps its own books: what a completed level pays comes from the level system and the
// award rule, never from the game's answer to the same question.
TEST(BotInvariants, ReckonsTheInnerCategoryAwardFromTheLevelSystem) {
    struct Case {
        int level;
        int award;
    };
    // Title 0: inner categories of 3 and 2 levels; title 1: an empty one (it still counts as
    // passed), then 4 levels, then 1.
    const LevelSystemInfo small = System({{3, 2}, {0, 4, 1}});
    const Case cases[] = {
        {0, 0},   {1, 0},   {2, 50},  // inner category 0
        {3, 0},   {4, 50},            // 1
        {5, 0},   {8, 100},           // 3, after the empty 2
        {9, 150},                     // 4
        {10, 0},  {-1, 0},            // outside the game
    };
    for (const Case& c : cases)
        EXPECT_EQ(BotInvariants::InnerCategoryAward(small, c.level), c.award) << c.level;
    EXPECT_EQ(BotInvariants::LevelCount(small), 10);

    // Thirteen one-level inner categories: the award climbs in pairs and stops at 300.
    const LevelSystemInfo ones = System({std::vector<int>(13, 1)});
    const int climb[] = {50, 50, 100, 100, 150, 150, 200, 200, 250, 250, 300, 300, 300};
    for (int level = 0; level < 13; ++level)
        EXPECT_EQ(BotInvariants::InnerCategoryAward(ones, level), climb[level]) << level;
}

// A small game: one title of two inner categories, of 2 and 1 levels (10 + 5 cells, 6 + 3 bubbles).
// The run starts at level 1 with 100 gems and completes level 1, which pays 50.
class BotInvariantsBooks : public testing::Test {
protected:
    BotInvariantsBooks() : books(System({{2, 1}})) {
        books.Begin(1, 100);
        EXPECT_FALSE(books.CheckLevelStart(Books{1, 100, 100}, 0, Board{{}, 10, 6, true, 10, 6}));
        books.LeftWith({u"ELMA"});
        EXPECT_FALSE(books.CheckLevelStart(Books{1, 100, 100}, 0, Board{{u"ELMA"}, 10, 6, true, 10, 6}));
        books.LevelCompleted();
    }

    using Books = BotInvariants::Books;
    using Board = BotInvariants::Board;
    BotInvariants books;
};

TEST_F(BotInvariantsBooks, HoldOnASoundRun) {
    EXPECT_EQ(books.ExpectedLevel(), 2);
    EXPECT_EQ(books.ExpectedGems(), 150);
    // A smaller board after a larger one: the pool keeps what the larger one needed, no more.
    EXPECT_FALSE(books.CheckLevelStart(Books{2, 150, 150}, 1, Board{{}, 5, 3, true, 10, 6}));
    // The found words were owed to one return only.
    EXPECT_FALSE(books.CheckLevelStart(Books{2, 150, 150}, 1, Board{{}, 5, 3, true, 10, 6}));
    // The last level of the game pays its inner category's award; "UserLevel" then equals the count.
    books.LevelCompleted();
    EXPECT_FALSE(books.CheckBooks(Books{3, 200, 200}, 2));
}

struct BrokenCase {
    const char* name;
    std::function<void(BotInvariants&)> before;  // what happened to the books first
    BotInvariants::Books now;
    BotInvariants::Board board;
    const char* invariant;  // a piece of the broken invariant's description
};

class BotInvariantsTrip : public BotInvariantsBooks, public testing::WithParamInterface<BrokenCase> {};

// Each invariant trips on a small bad state, and says which one broke.
TEST_P(BotInvariantsTrip, NamesTheBrokenInvariant) {
    const BrokenCase& c = GetParam();
    if (c.before) c.before(books);
    const auto broken = books.CheckLevelStart(c.now, 1, c.board);
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(c.invariant), std::string::npos) << *broken;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BotInvariantsTrip,
    testing::Values(
        BrokenCase{"LevelPastTheGame", {}, {4, 150, 150}, {}, "never exceeds the level count"},
        BrokenCase{"LevelNotAdvanced", {}, {1, 150, 150}, {}, "rises by exactly one"},
        BrokenCase{"LevelAdvancedTwice", {}, {3, 150, 150}, {}, "rises by exactly one"},
        BrokenCase{"AwardNotStored", {}, {2, 100, 150}, {}, "start balance plus every award"},
        BrokenCase{"AwardNotShown", {}, {2, 150, 100}, {}, "start balance plus every award"},
        BrokenCase{"FoundWordLost",
                   [](BotInvariants& b) {
                       b.LeftWith({u"ARMUT", u"KIRAZ"});
                   },
                   {2, 150, 150},
                   {{u"ARMUT"}, 5, 3, true, 10, 6},
                   "comes back with its found words"},
        BrokenCase{"PoolCellsGrow", {}, {2, 150, 150}, {{}, 5, 3, true, 11, 6}, "the pool never grows"},
        BrokenCase{"PoolBubblesGrow", {}, {2, 150, 150}, {{}, 5, 3, true, 10, 7}, "the pool never grows"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(BotInvariants, APauseChangesNothingOnTheBoard) {
    EXPECT_FALSE(BotInvariants::CheckPause({u"ELMA"}, {u"ELMA"}));
    EXPECT_TRUE(BotInvariants::CheckPause({u"ELMA"}, {}));
    EXPECT_TRUE(BotInvariants::CheckPause({}, {u"ELMA"}));
}

}  // namespace

// The wheel's gift and an achievement's star are paid outside the levels; the books count them, and
// like the balance they stop at the largest count instead of wrapping.
TEST_F(BotInvariantsBooks, CountRewardsPaidInTheMenu) {
    books.RewardPaid(40);
    books.RewardPaid(50);
    EXPECT_FALSE(books.CheckBooks(Books{2, 240, 240}, 1));
    EXPECT_TRUE(books.CheckBooks(Books{2, 150, 150}, 1));
    books.RewardPaid(std::numeric_limits<int>::max());
    EXPECT_EQ(books.ExpectedGems(), std::numeric_limits<int>::max());
}

// A video watched to the end pays its 150 gems; one closed early pays nothing, and a balance that
// took the gems anyway breaks the books.
TEST_F(BotInvariantsBooks, CountOnlyVideosWatchedToTheEnd) {
    books.RewardedVideo(false);
    EXPECT_TRUE(books.CheckBooks(Books{2, 300, 300}, 1));
    books.RewardedVideo(true);
    EXPECT_FALSE(books.CheckBooks(Books{2, 300, 300}, 1));
}
