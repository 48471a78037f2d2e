/*
 * Checks day-of-year arithmetic, and that a manual clock moves only through its own calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"

using engine::Date;

TEST(Clock, DayOfYear) {
    // March 1 is day 60 in 2026 (31 + 28 + 1) but 61 in 2024, a leap year.
    struct Case {
        Date d;
        int day;
    } cases[] = {
        {{2026, 1, 1}, 1},  {{2026, 12, 31}, 365}, {{2024, 12, 31}, 366},
        {{2024, 3, 1}, 61}, {{2026, 3, 1}, 60},
    };
    for (auto& c : cases) EXPECT_EQ(c.d.DayOfYear(), c.day) << c.d.year << "-" << c.d.month << "-" << c.d.day;
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    engine::ManualClock clock({2026, 5, 4}, 500);
    EXPECT_EQ(clock.Now(), 0);
    clock.Advance(1.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 1.5);
    // The tick count is in milliseconds and starts at the given 500, so 1.5 seconds later it is
    // 2000.
    EXPECT_EQ(clock.TickCount(), 2000);
    clock.SetDate({2027, 1, 1});
    EXPECT_EQ(clock.LocalDate().DayOfYear(), 1);
}
