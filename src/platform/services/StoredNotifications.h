#pragma once
// Local notifications on a machine without a notification service: the pending ones are kept in the
// preference store, as a phone keeps them after the app has gone, one record per id with what the
// device would show and when. Times come from the runtime's clock: the local date and time of day it
// shows, and its seconds.
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/data/Json.h"
#include "platform/services/NotificationService.h"
#include "platform/store/PreferenceStore.h"

namespace engine {

struct StoredNotification {
    int id = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool light = true;
    int smallIcon = 0;
    std::vector<float> smallIconColor;  // r, g, b, a
    std::string largeIcon;
    double delaySeconds = 0;
    std::string scheduledOn;    // the local date when it was scheduled, YYYY-MM-DD
    std::string scheduledTime;  // the local time of day then, HH:MM:SS
    double scheduledAt = 0;     // the clock's seconds then
    std::string firesOn;        // the local date it is due: the delay on from scheduledOn at scheduledTime
    std::string firesTime;      // the local time of day it is due, HH:MM:SS
    double firesAt = 0;         // scheduledAt + delaySeconds
};
TESS_JSON_RECORD(StoredNotification, id, title, message, ticker, sound, vibrate, light, smallIcon,
                 smallIconColor, largeIcon, delaySeconds, scheduledOn, scheduledTime, scheduledAt, firesOn,
                 firesTime, firesAt)

class StoredNotifications final : public NotificationService {
public:
    static constexpr const char* kKey = "ScheduledNotifications";

    // Neither is owned; both outlive this.
    StoredNotifications(PreferenceStore& store, const Clock& clock);

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // The pending notifications, in the order they were scheduled. A damaged list is reported with
    // one line and reads as none pending; the next change writes a sound one.
    static std::vector<StoredNotification> Read(const PreferenceStore& store);
    static std::string DateText(const Date& date);
    // HH:MM:SS of that many seconds after midnight.
    static std::string TimeText(int secondsOfDay);
    // The date that many whole days later (negative: earlier).
    static Date AddDays(const Date& date, int days);

private:
    void Write(const std::vector<StoredNotification>& pending);

    PreferenceStore& store_;
    const Clock& clock_;
};

}  // namespace engine
