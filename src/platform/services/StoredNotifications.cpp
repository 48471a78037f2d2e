/*
 * Keeps pending notifications as one JSON list under a single preference key. A change reads the
 * whole list, edits it in memory and writes it back, so the store holds the only state and nothing
 * is cached between calls. Schedule turns a delay into a local due date and time with the date
 * helpers below.
 */
#include "platform/services/StoredNotifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

StoredNotifications::StoredNotifications(PreferenceStore& store, const Clock& clock)
    : store_(store), clock_(clock) {}

std::vector<StoredNotification> StoredNotifications::Read(const PreferenceStore& store) {
    std::vector<StoredNotification> pending;
    if (!store.HasKey(kKey)) return pending;
    const std::string text = store.GetString(kKey);
    // On a parse failure an empty list is returned instead of pending, so a half-read list is not
    // passed on.
    if (!FromJson(text, pending, std::string("the scheduled notifications (\"") + kKey + "\")")) return {};
    return pending;
}

std::string StoredNotifications::DateText(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string StoredNotifications::TimeText(int secondsOfDay) {
    // Keeps the text within one day: 86400 gives 23:59:59, not 24:00:00.
    const int s = std::clamp(secondsOfDay, 0, 86399);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

Date StoredNotifications::AddDays(const Date& date, int days) {
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    // Counting in sys_days carries over month ends and leap days: 2024-02-28 plus 2 days gives
    // 2024-03-01.
    const year_month_day later{sys_days{ymd} + std::chrono::days{days}};
    return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
            static_cast<int>(static_cast<unsigned>(later.day()))};
}

void StoredNotifications::Schedule(const LocalNotification& n) {
    auto pending = Read(store_);
    // Scheduling an id again replaces its record and moves it to the end of the list.
    std::erase_if(pending, [&](const StoredNotification& p) { return p.id == n.id; });
    const double now = clock_.Now();
    const Date today = clock_.LocalDate();
    // A negative or broken delay is due at once, as the device would show it.
    const double delay = std::isfinite(n.fireAfterSeconds) ? std::max(0.0, n.fireAfterSeconds) : 0.0;
    // The device fires at a local moment: a reminder a day and a bit on from late evening falls on
    // the day after next.
    constexpr double kDay = 24.0 * 3600.0;
    const int timeOfDay = clock_.LocalSecondsOfDay();
    const double fromMidnight = timeOfDay + delay;
    // At 23:30 (84600) with a delay of 90000, fromMidnight is 174600: 2 whole days and 1800
    // seconds left, so it is due at 00:30:00 two dates on. The cap keeps the cast to int in range
    // for huge delays.
    const double wholeDays = std::min(std::floor(fromMidnight / kDay), 100000.0);
    const int firesTimeOfDay = static_cast<int>(std::fmod(fromMidnight, kDay));
    pending.push_back({
        .id = n.id,
        .title = n.title,
        .message = n.body,
        .ticker = n.ticker,
        .sound = n.sound,
        .vibrate = n.vibrate,
        .light = n.light,
        .smallIcon = n.smallIcon,
        .smallIconColor = {n.smallIconColor.r, n.smallIconColor.g, n.smallIconColor.b, n.smallIconColor.a},
        .largeIcon = n.largeIcon,
        .delaySeconds = delay,
        .scheduledOn = DateText(today),
        .scheduledTime = TimeText(timeOfDay),
        .scheduledAt = now,
        .firesOn = DateText(AddDays(today, static_cast<int>(wholeDays))),
        .firesTime = TimeText(firesTimeOfDay),
        .firesAt = now + delay,
    });
    Write(pending);
}

void StoredNotifications::Cancel(int id) {
    auto pending = Read(store_);
    const auto removed = std::erase_if(pending, [id](const StoredNotification& p) { return p.id == id; });
    if (removed > 0) Write(pending);
}

void StoredNotifications::CancelAll() {
    if (store_.HasKey(kKey)) store_.DeleteKey(kKey);
}

void StoredNotifications::Write(const std::vector<StoredNotification>& pending) {
    // An empty list removes the key, so Read stops at HasKey.
    if (pending.empty()) {
        store_.DeleteKey(kKey);
        return;
    }
    store_.SetString(kKey, ToJson(pending));
}

}  // namespace engine
