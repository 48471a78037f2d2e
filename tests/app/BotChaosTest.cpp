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
