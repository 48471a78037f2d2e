#include "app/BotChaos.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// One decision of each kind in turn, as a run asks for them.
std::vector<int> Decisions(BotChaos& chaos, int rounds) {
    std::vector<int> out;
    for (int i = 0; i < rounds; ++i) {
        out.push_back(static_cast<int>(chaos.BetweenWords()));
        out.push_back(chaos.QuitDuringCelebration() ? 1 : 0);
        out.push_back(chaos.QuitOnInnerPopup() ? 1 : 0);
    }
    return out;
}

// A broken chaos run is replayed from its seed: the same seed gives the same disturbances in the
// same order, another seed others.
TEST(BotChaos, TheSameSeedReplaysTheSameSchedule) {
    BotChaos first(42), again(42), other(43);
    const auto decisions = Decisions(first, 300);
    EXPECT_EQ(Decisions(again, 300), decisions);
    EXPECT_NE(Decisions(other, 300), decisions);
    EXPECT_EQ(first.Events(), again.Events());
    EXPECT_GT(first.Events(), 0);
}

TEST(BotChaos, WithoutASeedNothingIsDisturbed) {
    BotChaos calm(std::nullopt);
    EXPECT_FALSE(calm.On());
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(calm.BetweenWords(), BotChaos::Move::None);
        EXPECT_FALSE(calm.QuitDuringCelebration());
        EXPECT_FALSE(calm.QuitOnInnerPopup());
    }
    EXPECT_EQ(calm.Events(), 0);
}

// Between words: leave 7%, pause 5%, quit 5%, else play on; every disturbance is counted.
TEST(BotChaos, MixesTheDisturbancesBetweenWords) {
    BotChaos chaos(7);
    constexpr int kRolls = 20000;
    std::map<BotChaos::Move, int> seen;
    for (int i = 0; i < kRolls; ++i) ++seen[chaos.BetweenWords()];
    EXPECT_NEAR(seen[BotChaos::Move::LeaveToMenu] / double(kRolls), 0.07, 0.01);
    EXPECT_NEAR(seen[BotChaos::Move::Pause] / double(kRolls), 0.05, 0.01);
    EXPECT_NEAR(seen[BotChaos::Move::Quit] / double(kRolls), 0.05, 0.01);
    EXPECT_EQ(chaos.Events(), kRolls - seen[BotChaos::Move::None]);
}

}  // namespace

namespace {

// What else a chaos run does besides disturbing: buying hints between words (6% a letter, 3% a
// word), playing the daily puzzles when they wait (half the time), coming back on a later day
// (three quits in ten). Replayed from the seed like the rest, counted, and never without one.
TEST(BotChaos, MixesHintsTheDailyRunAndLaterDays) {
    BotChaos chaos(9), again(9), calm(std::nullopt);
    constexpr int kRolls = 20000;
    std::map<BotChaos::Hint, int> hints;
    int daily = 0, days = 0;
    for (int i = 0; i < kRolls; ++i) {
        const BotChaos::Hint hint = chaos.HintBetweenWords();
        ++hints[hint];
        EXPECT_EQ(again.HintBetweenWords(), hint);
        daily += chaos.PlayDaily() ? 1 : 0;
        days += chaos.NextDay() ? 1 : 0;
        again.PlayDaily();
        again.NextDay();
        EXPECT_EQ(calm.HintBetweenWords(), BotChaos::Hint::None);
        EXPECT_FALSE(calm.PlayDaily());
        EXPECT_FALSE(calm.NextDay());
    }
    EXPECT_NEAR(hints[BotChaos::Hint::TakeALetter] / double(kRolls), 0.06, 0.01);
    EXPECT_NEAR(hints[BotChaos::Hint::TakeAWord] / double(kRolls), 0.03, 0.01);
    EXPECT_NEAR(daily / double(kRolls), 0.5, 0.02);
    EXPECT_NEAR(days / double(kRolls), 0.3, 0.02);
    EXPECT_EQ(chaos.Events(), kRolls - hints[BotChaos::Hint::None] + daily + days);
    EXPECT_EQ(again.Events(), chaos.Events());
    EXPECT_EQ(calm.Events(), 0);
}

}  // namespace
