#pragma once
#include <string>

#include "platform/core/Component.h"

// The reminders that bring the player back: at start-up one for tomorrow and one for five days on,
// after a wheel gift one for the next gift, and whenever the app leaves the front one in two days
// that can name the word left unsolved in the last classic level. Only for players past the
// stored "NotifyMinLevel". One instance for the whole run, alive in every scene so its pause and
// quit hooks always run: a later copy destroys its whole object.
class NotificationScheduler : public engine::Component {
public:
    static inline NotificationScheduler* instance = nullptr;

    static constexpr int startId = 0;
    static constexpr int firstCharId = 1;
    static constexpr int longAbsenceId = 2;
    static constexpr int dailyGiftId = 10;
    static constexpr double hour = 3600.0;

    // The word the two-day reminder names; empty: a general text. Memory only, empty in each run.
    std::u16string answer;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Start-up: the one-day and the five-day reminders, anew.
    void StartNotif();
    // After a wheel gift: the gift reminder takes the place of the one-day reminder.
    void DailyNotif();
    // The two-day reminder, naming `hint` when it is not empty.
    void FirstCharNotification(const std::u16string& hint);
    void CancelAll();

    // Reminders are wanted only while the stored "UserLevel" is above the stored "NotifyMinLevel".
    static bool NotificationsWanted();

    nlohmann::ordered_json Describe() const override;

private:
    // One kind of reminder: its id, delay and text, and the look every reminder shares.
    static void Schedule(int id, double delayHours, const std::string& message);
};
