/*
 * Checks the bounds of the integer and float ranges and that a seed repeats its sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using engine::Random;

TEST(Random, IntegerRangeExcludesMaxAndGivesMinWhenEqual) {
    Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws over three values, each is expected to turn up, while 5 must not.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(2, 3), 2);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(1);
    // Start at the opposite ends so that the draws pull them outwards.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    Random::InitState(42);
    // The order of the two draws matters, since the replay below compares them one by one.
    int a = Random::Range(0, 1000), b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}
