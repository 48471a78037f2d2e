#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

struct Date {
    int year = 2000, month = 1, day = 1;  // local calendar date
    int DayOfYear() const;                // 1 to 366
    bool operator==(const Date&) const = default;
};

// Where the loop takes its time, its calendar date and its tick count from.
// The real clock reads the machine; the manual clock is moved by tests, the
// bot and the driver so every timing in the game is reproducible.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;              // seconds since the clock started
    virtual Date LocalDate() const = 0;          // today's local calendar date
    virtual std::int64_t TickCount() const = 0;  // milliseconds, for seeding
    // Seconds since today's local midnight (0 to 86399): how long until tomorrow's daily run.
    virtual int LocalSecondsOfDay() const = 0;
    virtual bool IsManual() const { return false; }
};

class RealClock final : public Clock {
public:
    RealClock();
    double Now() const override;
    Date LocalDate() const override;
    std::int64_t TickCount() const override;
    int LocalSecondsOfDay() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(Date date = {2026, 1, 1}, std::int64_t ticks = 1000);
    double Now() const override { return now_; }
    Date LocalDate() const override { return date_; }
    std::int64_t TickCount() const override { return ticks_ + static_cast<std::int64_t>(now_ * 1000.0); }
    bool IsManual() const override { return true; }
    // The time of day moves on with the clock from what was set (noon unless told); the date
    // changes only when it is set.
    int LocalSecondsOfDay() const override;

    void Advance(double seconds) { now_ += seconds; }
    void SetSecondsOfDay(int seconds);
    void SetDate(Date date) { date_ = date; }
    void SetTicks(std::int64_t ticks) { ticks_ = ticks; }

private:
    double now_ = 0;
    double dayStart_ = -12 * 3600;  // the clock's reading at the last local midnight
    Date date_;
    std::int64_t ticks_;
};

}  // namespace engine
