/*
 * Schedules and cancels reminders through StoredNotifications, then reads the pending list back
 * from the preference store to see what was really kept. The Stored fixture joins an in-memory
 * store, a manual clock and the notifications built on both; moving the clock sets the moment from
 * which fire times are worked out. Parameterised tests cover fire times across midnight and month
 * ends, and stored text that cannot be read as a list. A damaged record must cost the player only
 * the reminders, not the other keys in the store.
 */
#include "platform/services/StoredNotifications.h"

#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Collects what is logged while it lives.
class LogCapture {
public:
    // The sink joins spdlog's default logger, so it hears the whole process. The logger's sink
    // list is not locked, so a capture must not begin or end while another thread is logging. It
    // keeps the newest 32 messages, which also caps what Lines can return.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    int Lines() const { return static_cast<int>(sink_->last_formatted().size()); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

class Stored : public testing::Test {
protected:
    // Hours are turned into the seconds the notification carries: 128 hours become 460800.
    // Negative and NaN values pass through unchanged, which the test of broken delays relies on.
    LocalNotification Reminder(int id, double hours, std::string body = "text") {
        return {.id = id,
                .title = "Tessaroon",
                .body = std::move(body),
                .fireAfterSeconds = hours * 3600.0,
                .ticker = "Ticker",
                .smallIcon = 3,
                .smallIconColor = {0, 0.5f, 0, 1},
                .largeIcon = "app_icon"};
    }
    // Reads the store instead of asking device_, so a change that was never written would be
    // noticed. The ids come in the order Read returns them.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& n : StoredNotifications::Read(*store_)) ids.push_back(n.id);
        return ids;
    }

    std::unique_ptr<PreferenceStore> store_ = PreferenceStore::InMemory();
    ManualClock clock_{Date{2026, 12, 30}};
    // Built from the store and the clock, so it must be declared after them.
    StoredNotifications device_{*store_, clock_};
};

}  // namespace

TEST_F(Stored, TheSameIdReplacesCancelRemovesOneAndCancelAllEveryOne) {
    device_.Schedule(Reminder(1, 48, "first"));
    device_.Schedule(Reminder(0, 24));
    device_.Schedule(Reminder(1, 48, "second"));
    // Id 1 appears once although it was scheduled twice, and the list starts with 0 although 1
    // came first.
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
    EXPECT_EQ(StoredNotifications::Read(*store_).back().message, "second");

    device_.Cancel(2);  // not pending: nothing happens
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1}));
    device_.Cancel(0);
    EXPECT_EQ(Ids(), std::vector<int>{1});

    device_.Schedule(Reminder(10, 24));
    device_.CancelAll();
    EXPECT_TRUE(Ids().empty());
    // Cancelling everything removes the key itself; no empty list is left behind.
    EXPECT_FALSE(store_->HasKey(StoredNotifications::kKey));
}

TEST_F(Stored, FireTimesComeFromTheRuntimesClock) {
    clock_.Advance(90.0);
    device_.Schedule(Reminder(2, 128));
    const auto pending = StoredNotifications::Read(*store_);
    ASSERT_EQ(pending.size(), 1u);
    const StoredNotification& n = pending[0];
    EXPECT_EQ(n.scheduledOn, "2026-12-30");
    EXPECT_DOUBLE_EQ(n.scheduledAt, 90.0);
    EXPECT_DOUBLE_EQ(n.delaySeconds, 128 * 3600.0);
    // 90 + 460800 = 460890 seconds on the clock's running time, while firesOn gives the same
    // moment as a calendar date.
    EXPECT_DOUBLE_EQ(n.firesAt, 90.0 + 128 * 3600.0);
    EXPECT_EQ(n.firesOn, "2027-01-04") << "128 hours: five whole days on, past the year's end";
    EXPECT_EQ(n.smallIcon, 3);
    EXPECT_EQ(n.smallIconColor, (std::vector<float>{0, 0.5f, 0, 1}));
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_EQ(n.ticker, "Ticker");
    EXPECT_TRUE(n.sound && n.vibrate && n.light);

    // Scheduling again later moves the time on.
    clock_.Advance(10.0);
    // Running time and calendar date are set separately on this clock. The time now stands at 90 +
    // 10 = 100 s, and a day after 28 February 2027 is 1 March, as 2027 is no leap year.
    clock_.SetDate({2027, 2, 28});
    device_.Schedule(Reminder(2, 24));
    EXPECT_EQ(StoredNotifications::Read(*store_)[0].firesOn, "2027-03-01");
    EXPECT_DOUBLE_EQ(StoredNotifications::Read(*store_)[0].firesAt, 100.0 + 24 * 3600.0);
}

// A moment of scheduling and the local date and time expected from it. The name becomes part of
// the test's name, so it must be unique and hold only letters and digits.
struct FireCase {
    const char* name;
    Date today;
    int secondsOfDay;
    double hours;
    const char* scheduledTime;
    const char* firesOn;
    const char* firesTime;
};

class FireMoment : public Stored, public testing::WithParamInterface<FireCase> {};

// The local moment the device would show it: the time of day carries over midnight.
TEST_P(FireMoment, IsTheDelayOnFromTheLocalTimeOfScheduling) {
    const FireCase& c = GetParam();
    clock_.SetDate(c.today);
    clock_.SetSecondsOfDay(c.secondsOfDay);
    device_.Schedule(Reminder(1, c.hours));
    // An empty list makes at(0) throw and fail the test, where plain indexing would be undefined.
    const StoredNotification n = StoredNotifications::Read(*store_).at(0);
    EXPECT_EQ(n.scheduledOn, StoredNotifications::DateText(c.today));
    EXPECT_EQ(n.scheduledTime, c.scheduledTime);
    EXPECT_EQ(n.firesOn, c.firesOn);
    EXPECT_EQ(n.firesTime, c.firesTime);
}

// For 128 hours from 20:00, the delay is 5 days and 8 hours; 20 + 8 = 28 passes midnight, so it
// fires on the sixth day, 8 January, at 04:00. In the leap year 2028, 48 hours from 28 February go
// by way of the 29th to 1 March. A delay of -1 hour counts as none and keeps the moment of
// scheduling, even at 23:59:59.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireMoment,
    testing::Values(
        FireCase{"ADayAtMidnight", {2027, 1, 2}, 0, 24, "00:00:00", "2027-01-03", "00:00:00"},
        FireCase{"ADayLateInTheEvening",
                 {2027, 1, 2},
                 23 * 3600 + 30 * 60,
                 24,
                 "23:30:00",
                 "2027-01-03",
                 "23:30:00"},
        FireCase{"FiveDaysAndEightHoursPastMidnight",
                 {2027, 1, 2},
                 20 * 3600,
                 128,
                 "20:00:00",
                 "2027-01-08",
                 "04:00:00"},
        FireCase{"TwoDaysOverALeapDay", {2028, 2, 28}, 12 * 3600, 48, "12:00:00", "2028-03-01", "12:00:00"},
        FireCase{
            "DueAtOnceInTheDaysLastSecond", {2027, 12, 31}, 86399, -1, "23:59:59", "2027-12-31", "23:59:59"}),
    [](const testing::TestParamInfo<FireCase>& info) { return info.param.name; });

TEST_F(Stored, ABrokenDelayIsDueAtOnce) {
    device_.Schedule(Reminder(1, -5));
    // NaN compares false with any number, so a test for "below zero" alone would let it through.
    device_.Schedule(Reminder(2, std::numeric_limits<double>::quiet_NaN()));
    for (const auto& n : StoredNotifications::Read(*store_)) {
        EXPECT_DOUBLE_EQ(n.delaySeconds, 0.0) << n.id;
        EXPECT_EQ(n.firesOn, "2026-12-30") << n.id;
    }
}

// Raw text put under the notifications' key, with a name for the test.
struct DamageCase {
    const char* name;
    const char* stored;
};

class DamagedRecord : public Stored, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecord, IsReportedOnceReadsAsNonePendingAndIsWrittenAnewByTheNextReminder) {
    store_->SetString(StoredNotifications::kKey, GetParam().stored);
    store_->SetInt("UserLevel", 40);  // the player's progress beside it
    {
        LogCapture log;
        EXPECT_TRUE(StoredNotifications::Read(*store_).empty());
        EXPECT_EQ(log.Lines(), 1);
    }
    // Cancelling on a damaged record must neither fail nor stop the next Schedule from writing a
    // good one. The capture has ended by now, so only the single Read above is held to one log
    // line.
    device_.Cancel(1);
    device_.Schedule(Reminder(1, 48));
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(store_->GetInt("UserLevel"), 40);
}

// One bad entry discards the whole list: in "[{\"id\":1},7]" the first entry is sound, yet nothing
// is read. The id 99999999999 is above 2147483647, the largest 32-bit int, and must be refused and
// not cut down to some other id.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(DamageCase{"NotJson", "[{\"id\":1,"}, DamageCase{"NotAList", "{\"id\":1}"},
                    DamageCase{"AnEntryOfTheWrongKind", "[{\"id\":1},7]"},
                    DamageCase{"AnIdPastThirtyTwoBits", "[{\"id\":99999999999}]"},
                    DamageCase{"TooDeep",
                               "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                               "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A value of another type under the key (written by hand or by an older build) reads as none pending.
TEST_F(Stored, ANumberUnderTheKeyReadsAsNonePendingAndIsReplacedByTheNextReminder) {
    // The record is normally text, so this checks the type of the stored value before any parsing
    // comes into play.
    store_->SetInt(StoredNotifications::kKey, 7);
    {
        LogCapture log;
        EXPECT_TRUE(StoredNotifications::Read(*store_).empty());
        EXPECT_EQ(log.Lines(), 1);
    }
    device_.Schedule(Reminder(0, 24));
    EXPECT_EQ(Ids(), std::vector<int>{0});
}

TEST(StoredNotificationsDates, AddDaysCrossesMonthsYearsAndLeapDays) {
    // 2028 is a leap year and has a 29 February; 2027 goes straight to 1 March. The text form pads
    // month and day to two digits.
    EXPECT_EQ(StoredNotifications::AddDays({2028, 2, 28}, 1), (Date{2028, 2, 29}));
    EXPECT_EQ(StoredNotifications::AddDays({2027, 2, 28}, 1), (Date{2027, 3, 1}));
    EXPECT_EQ(StoredNotifications::AddDays({2026, 12, 31}, 2), (Date{2027, 1, 2}));
    EXPECT_EQ(StoredNotifications::DateText({2026, 1, 5}), "2026-01-05");
}
