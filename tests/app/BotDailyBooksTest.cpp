// The bot's books of the daily run and of what it spends and collects itself, reckoned from the
// rules of the game alone.
#include <gtest/gtest.h>

#include "app/BotInvariants.h"

namespace {

using Books = BotInvariants::Books;

// A game of one title with one inner category of `levels` levels: the books know how far "UserLevel"
// may go, and no level of it before the last pays an award.
LevelSystemInfo OneCategoryOf(int levels) {
    InnerTitle inner;
    inner.innerLevelCount = levels;
    Title title;
    title.titleName = "T";
    title.innerLevel.push_back(inner);
    LevelSystemInfo info;
    info.levelInfo.push_back(title);
    return info;
}

struct Rollover {
    const char* name;
    int level, target, today;  // stored before the start
    int day;                   // day of the year the game starts on
    int nextLevel, nextTarget;
    bool newDay;
};

class BotDailyRollover : public testing::TestWithParam<Rollover> {};

// A start on a later day opens a run of five puzzles after the last one solved; a run left
// unfinished loses the puzzle it stopped at; the same day, or an earlier one, changes nothing.
TEST_P(BotDailyRollover, ReckonsTheNewDaysRun) {
    const Rollover& c = GetParam();
    BotInvariants books;
    books.Begin(0, 500);
    books.BeginDaily(c.level, c.target, c.today);
    EXPECT_EQ(books.GameStartsOn(c.day), c.newDay);
    EXPECT_EQ(books.ExpectedDailyLevel(), c.nextLevel);
    EXPECT_EQ(books.ExpectedDailyTarget(), c.nextTarget);
    // A second start on the same day is no new day.
    EXPECT_FALSE(books.GameStartsOn(c.day));
    EXPECT_EQ(books.ExpectedDailyLevel(), c.nextLevel);
}

INSTANTIATE_TEST_SUITE_P(Table, BotDailyRollover,
                         testing::Values(Rollover{"FinishedRunNextDay", 5, 5, 10, 11, 5, 10, true},
                                         Rollover{"ThreeOfFiveNextDay", 3, 5, 10, 11, 4, 9, true},
                                         Rollover{"NothingPlayedNextDay", 0, 5, 10, 11, 1, 6, true},
                                         Rollover{"ManyDaysLaterAsOne", 3, 5, 10, 200, 4, 9, true},
                                         Rollover{"SameDay", 3, 5, 10, 10, 3, 5, false},
                                         Rollover{"EarlierDay", 3, 5, 20, 15, 3, 5, false},
                                         Rollover{"NewYear", 5, 5, 365, 1, 5, 10, true},
                                         Rollover{"FirstOfJanuaryAgain", 5, 5, 1, 1, 5, 5, false},
                                         // A day of the year far behind the stored one is a new
                                         // year, whether or not the game was opened on 1 January;
                                         // one a little behind is a clock set back.
                                         Rollover{"YearTurnedInFebruary", 3, 5, 300, 40, 4, 9, true},
                                         Rollover{"ClockBackToFirstOfJanuary", 3, 5, 4, 1, 3, 5, false}),
                         [](const testing::TestParamInfo<Rollover>& info) {
                             return std::string(info.param.name);
                         });

// Five puzzles of a day's run: each moves the run one on, the last pays the daily award; the books
// then hold only for a store that moved the same way.
TEST(BotDailyBooks, APuzzleMovesTheRunAndTheLastPaysTheAward) {
    BotInvariants books(OneCategoryOf(20));
    books.Begin(7, 100);
    books.BeginDaily(0, 5, 1);
    for (int puzzle = 1; puzzle <= 4; ++puzzle) {
        books.DailyPuzzleCompleted();
        EXPECT_TRUE(books.DailyOpen());
        EXPECT_FALSE(books.CheckBooks(Books{7, 100, 100, puzzle, 5}, 0)) << puzzle;
    }
    books.DailyPuzzleCompleted();
    EXPECT_FALSE(books.DailyOpen());
    EXPECT_FALSE(books.CheckBooks(Books{7, 150, 150, 5, 5}, 0));
    // The award is the game's to pay: it is not one the bot collected itself.
    EXPECT_EQ(books.BookedRewards(), 0);

    const auto notMoved = books.CheckBooks(Books{7, 150, 150, 4, 5}, 0);
    ASSERT_TRUE(notMoved);
    EXPECT_NE(notMoved->find("DailyGameUserLevel"), std::string::npos) << *notMoved;
    EXPECT_TRUE(books.CheckBooks(Books{7, 100, 100, 5, 5}, 0)) << "the run's award was not paid";
    EXPECT_TRUE(books.CheckBooks(Books{7, 150, 150, 5, 10}, 0)) << "a new run without a new day";
}

// Until the daily books begin, only the classic books are checked: a calm run never plays a daily
// puzzle and starts from whatever the store holds.
TEST(BotDailyBooks, AreNotCheckedBeforeTheyBegin) {
    BotInvariants books(OneCategoryOf(20));
    books.Begin(3, 100);
    EXPECT_FALSE(books.CheckBooks(Books{3, 100, 100, 42, 45}, 0));
}

// What the bot collects and spends itself is also kept as two running totals, the ledger a test
// that kills the game reads back from the store; a hint bought lowers the balance by its price.
TEST(BotDailyBooks, KeepTheLedgerOfWhatTheBotCollectsAndSpends) {
    BotInvariants books;
    books.Begin(0, 500);
    books.RewardPaid(40);
    books.HintBought(100);
    books.RewardedVideo(true);
    books.HintBought(300);
    books.RewardedVideo(false);
    EXPECT_EQ(books.BookedRewards(), 40 + 150);
    EXPECT_EQ(books.BookedHints(), 400);
    EXPECT_EQ(books.ExpectedGems(), 500 + 40 + 150 - 400);
    EXPECT_FALSE(books.CheckBooks(Books{0, 290, 290}, 0));
    EXPECT_TRUE(books.CheckBooks(Books{0, 390, 390}, 0)) << "a hint that spent nothing";
}

}  // namespace
