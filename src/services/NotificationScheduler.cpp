/*
 * Plans local reminders under fixed ids and listens for push messages. StartNotif and DailyNotif
 * set the reminders counted from a visit, while pausing or quitting sets the one built around
 * `answer`. Phrases are localization keys, translated when the reminder is scheduled, so a later
 * change of language does not alter one already set.
 */
#include "services/NotificationScheduler.h"

#include <cstddef>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/data/Localization.h"
#include "platform/data/Text.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;
using engine::Services;

namespace {

constexpr const char* kStartPhrases[] = {"Notifications/24_1", "Notifications/24_2", "Notifications/24_3"};
constexpr const char* kLongAbsencePhrases[] = {"Notifications/128_1", "Notifications/128_2"};
constexpr const char* kDailyGiftPhrases[] = {"Notifications/DailyGift1", "Notifications/DailyGift2"};
constexpr const char* kFirstCharPhrases[] = {"Notifications/48_1", "Notifications/48_2"};
constexpr const char* kFirstCharWithWord = "Notifications/FirstChar";

// The search resumes behind the inserted word, so a star inside the word is not replaced again and
// the loop ends. "*-*" with "ab" becomes "ab-*", then "ab-ab".
std::string ReplaceStars(std::string text, const std::string& word) {
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + word.size()))
        text.replace(at, 1, word);
    return text;
}

// The translation of one of these phrases, drawn from the game's generator.
template <std::size_t N>
std::string RandomPhrase(const char* const (&phrases)[N]) {
    // The upper bound must stay outside the draw: three phrases have the indices 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(N));
    return engine::Localization::Get(phrases[index]);
}

}  // namespace

void NotificationScheduler::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void NotificationScheduler::Start() {
    if (instance != this || !NotificationsWanted()) return;
    auto& push = Services::Push();
    push.OnTokenReceived(
        [](const std::string& token) { spdlog::info("Received Registration Token: {}", token); });
    push.OnMessageReceived([](const engine::PushMessage& message) {
        spdlog::info("Received a new message from: {}", message.from);
    });
}

void NotificationScheduler::OnApplicationPause(bool paused) {
    // Only leaving the app schedules; coming back does nothing here.
    if (paused && instance == this && NotificationsWanted()) FirstCharNotification(answer);
}

void NotificationScheduler::OnApplicationQuit() {
    if (instance == this && NotificationsWanted()) FirstCharNotification(answer);
}

void NotificationScheduler::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

bool NotificationScheduler::NotificationsWanted() {
    // The comparison is strict: with a minimum of 5, level 5 gets nothing and level 6 does.
    // StartNotif and DailyNotif do not ask this themselves.
    return PlayerPrefs::GetInt(Constants::notifyMinLevel) < PlayerPrefs::GetInt(Constants::userLevel);
}

void NotificationScheduler::Schedule(int id, double delayHours, const std::string& message) {
    // The named fields must keep the order in which the struct declares them, or this does not
    // compile.
    Services::Notifications().Schedule({
        .id = id,
        .title = "Tessaroon",
        .body = message,
        .fireAfterSeconds = delayHours * hour,
        .ticker = "Ticker",
        .sound = true,
        .vibrate = true,
        .light = true,
        .smallIcon = static_cast<int>(engine::SmallIcon::Heart),
        .smallIconColor = {0.0f, 0.5f, 0.0f, 1.0f},
        .largeIcon = "app_icon",
    });
}

void NotificationScheduler::StartNotif() {
    auto& device = Services::Notifications();
    device.Cancel(startId);
    // Cancelled but not set again below: this reminder returns only through FirstCharNotification.
    device.Cancel(firstCharId);
    device.Cancel(longAbsenceId);
    Schedule(startId, 24, RandomPhrase(kStartPhrases));
    Schedule(longAbsenceId, 128, RandomPhrase(kLongAbsencePhrases));
}

void NotificationScheduler::DailyNotif() {
    // The start reminder has the same 24-hour delay, so the daily gift one takes its place.
    Services::Notifications().Cancel(startId);
    Schedule(dailyGiftId, 24, RandomPhrase(kDailyGiftPhrases));
}

void NotificationScheduler::FirstCharNotification(const std::u16string& hint) {
    const std::string message =
        hint.empty() ? RandomPhrase(kFirstCharPhrases)
                     : ReplaceStars(engine::Localization::Get(kFirstCharWithWord), engine::Utf16ToUtf8(hint));
    Schedule(firstCharId, 48, message);
}

void NotificationScheduler::CancelAll() {
    Services::Notifications().CancelAll();
}

nlohmann::ordered_json NotificationScheduler::Describe() const {
    return {{"answer", engine::Utf16ToUtf8(answer)}};
}
