/*
 * Answers time queries from the machine, using steady time for durations and ticks and wall time
 * for the local date and time of day, or from values set by hand.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

int Date::DayOfYear() const {
    static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int m = (month < 1 ? 1 : (month > 12 ? 12 : month));
    // 1 March 2024 gives 59 + 1 + 1 = 61.
    return cumulative[m - 1] + day + ((leap && m > 2) ? 1 : 0);
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

Date RealClock::LocalDate() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t RealClock::TickCount() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int RealClock::LocalSecondsOfDay() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_sec can be 60 in a leap second; the cap keeps the result within 86399.
    return local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
}

ManualClock::ManualClock(Date date, std::int64_t ticks) : date_(date), ticks_(ticks) {}

int ManualClock::LocalSecondsOfDay() const {
    // fmod keeps the dividend's sign, so a negative remainder is wrapped: -3600 becomes 82800.
    const double since = std::fmod(now_ - dayStart_, 86400.0);
    return static_cast<int>(since < 0 ? since + 86400.0 : since);
}

void ManualClock::SetSecondsOfDay(int seconds) {
    // Moves midnight rather than now_, so Now() and TickCount() don't jump: with now_ at 100,
    // setting 3600 puts midnight at -3500.
    dayStart_ = now_ - seconds;
}

}  // namespace engine
