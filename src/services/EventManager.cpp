/*
 * Turns one call from the game into reports for up to three services, all reached through
 * Services::Analytics(). The Send methods and their like write the custom event and the
 * app-analytics event themselves and pass the app event to a matching Log method. Not every moment
 * goes to all three: the achievements, for example, have no custom event. The methods keep no
 * state between calls; `instance` only decides which copy activates the app-events service.
 */
#include "services/EventManager.h"

#include <cstdint>

#include "platform/core/SingleInstance.h"
#include "platform/services/Services.h"

using engine::AppAnalytics;
using engine::Services;

namespace {

using AParams = AppAnalytics::Params;
using BParams = engine::AppEvents::Params;

// App-analytics parameters get their integers as 64-bit values, while the other two services are
// given plain ints.
std::int64_t Wide(int value) {
    return static_cast<std::int64_t>(value);
}

void Custom(const std::string& name, const engine::CustomEvents::Attributes& attributes = {}) {
    Services::Analytics().LogCustomEvent(name, attributes);
}

void AppEvent(const std::string& name, const BParams& params) {
    // The optional second argument stays empty; the numbers of an event travel in its parameters.
    Services::Analytics().LogAppEvent(name, std::nullopt, params);
}

}  // namespace

void EventManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

// A copy brought by a later scene is on its way out; only the instance speaks to the service.
void EventManager::Start() {
    if (instance == this) ActivateAppEvents();
}

void EventManager::OnApplicationPause(bool paused) {
    // Called with false when the app returns to the front, which is the only case that counts
    // here; Start covers the launch.
    if (!paused && instance == this) ActivateAppEvents();
}

void EventManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void EventManager::ActivateAppEvents() {
    auto& appEvents = Services::Analytics();
    // Activation has to wait for initialization, so the first call passes it on as the completion
    // callback. The callback captures nothing and fetches the service afresh, so it does not
    // depend on this object still being alive.
    if (appEvents.IsInitialized())
        appEvents.ActivateApp();
    else
        appEvents.Initialize([] { Services::Analytics().ActivateApp(); });
}

std::string EventManager::RewardTypeWord(int rewardAdType) {
    switch (rewardAdType) {
        case 0:
            return "DailyGiftMultiplier";
        case 1:
            return "InGame";
        // An unknown type is not rejected: RewardAdWatched would still send its events, with names
        // that end at the separator, such as "RewardAd-".
        default:
            return "";
    }
}

void EventManager::SetCurrentScene(const std::string& sceneName) {
    Services::Analytics().SetCurrentScreen(sceneName, sceneName);
}

void EventManager::TutorialBegin() {
    Custom("Tutorial Begin");
    Services::Analytics().LogEvent(AppAnalytics::kEventTutorialBegin);
}

void EventManager::TutorialCompleted() {
    Custom("Tutorial Completed");
    Services::Analytics().LogEvent(AppAnalytics::kEventTutorialComplete);
    LogCompleteTutorialEvent("FirstTutorial", "0", true);
}

void EventManager::SendInfoShareLog(const std::string& infoTitle) {
    // The title becomes part of the custom event's name, so each title is counted there as an
    // event of its own; the other two services keep one name and take the title as a parameter.
    Custom("Info Shared :" + infoTitle);
    Services::Analytics().LogEvent(
        "InfoShared", AParams{{AppAnalytics::kParamContentType, infoTitle}, {"Title", infoTitle}});
    LogInfoShareEvent(infoTitle);
}

void EventManager::RewardAdWatched(int rewardAdType, int currentLevelIndex) {
    // Type 1 at level 12 sends the custom event "RewardAd Watched : InGame", the analytics event
    // "RewardAd-InGame" with level 12, and a content view whose type is "RewardAd-InGame" and
    // whose level is 12.
    const std::string word = RewardTypeWord(rewardAdType);
    Custom("RewardAd Watched : " + word);
    Services::Analytics().LogEvent("RewardAd-" + word,
                                   AParams{{AppAnalytics::kParamLevel, Wide(currentLevelIndex)}});
    LogViewContentEvent("RewardAd-" + word, currentLevelIndex);
}

namespace {

// Shared by the unlock and the claim, so both carry the same keys. The id goes out twice, under
// the service's achievement key and its general item key.
AParams AchievementParams(const std::string& achievementID, int achievementLevel, int playerLevel) {
    return {{AppAnalytics::kParamAchievementId, achievementID},
            {AppAnalytics::kParamItemId, achievementID},
            {"Level", Wide(achievementLevel)},
            {"PlayerLevel", Wide(playerLevel)}};
}

}  // namespace

void EventManager::SendAchievementLog(const std::string& achievementID, int achievementLevel,
                                      int playerLevel) {
    Services::Analytics().LogEvent(AppAnalytics::kEventUnlockAchievement,
                                   AchievementParams(achievementID, achievementLevel, playerLevel));
    LogUnlockAchievementEvent(achievementID, achievementLevel, playerLevel);
}

void EventManager::SendAchievementClaimLog(const std::string& achievementID, int achievementLevel,
                                           int playerLevel) {
    Services::Analytics().LogEvent("AchievementClaimed",
                                   AchievementParams(achievementID, achievementLevel, playerLevel));
    LogAchievementClaimEvent(achievementID, achievementLevel, playerLevel);
}

void EventManager::SendCompleteLog(const std::string& logID, const std::string& variableName, int value) {
    // The value is sent as part of the custom name, as the standard level parameter and under the
    // caller's own key. A seventh daily puzzle gives "DailyPuzzleCompleted : 7", then level 7 with
    // DailyPuzzleIndex 7, then an app event with DailyPuzzleIndex 7.
    Custom(logID + " : " + std::to_string(value));
    Services::Analytics().LogEvent(
        logID, AParams{{AppAnalytics::kParamLevel, Wide(value)}, {variableName, Wide(value)}});
    LogCompleteLog(logID, variableName, value);
}

void EventManager::SendGameCompleteLog(int categoryIndex) {
    SendCompleteLog("GameCompleted", "CategoryIndex", categoryIndex);
}

void EventManager::SendCategoryCompleteLog(int categoryIndex) {
    SendCompleteLog("CategoryCompleted", "CategoryIndex", categoryIndex);
}

void EventManager::SendSubCategoryCompleteLog(int subCategoryIndex) {
    SendCompleteLog("SubCategoryCompleted", "CategoryIndex", subCategoryIndex);
}

void EventManager::SendDailyCompleteLog(int completedDailyPuzzleCount) {
    SendCompleteLog("DailyPuzzleCompleted", "DailyPuzzleIndex", completedDailyPuzzleCount);
}

void EventManager::SendLevelUpLog(int level) {
    const std::string text = std::to_string(level);
    // A level makes four reports, not three: app analytics receives both the end of the level,
    // named by its number as text, and a level-up event.
    Services::Analytics().LogLevelEnd(text, std::nullopt, std::nullopt, {});
    Custom("Level Completed : " + text);
    Services::Analytics().LogEvent(AppAnalytics::kEventLevelUp,
                                   AParams{{AppAnalytics::kParamLevel, Wide(level)}});
    LogLevelUpEvent(level);
}

void EventManager::SendHintOrAutoSolveLog(const std::string& logID, int levelIndex) {
    // Here the custom name stays fixed and the level is an attribute, unlike SendCompleteLog, so
    // uses at different levels add up under one event.
    Custom(logID, {{"LevelIndex", levelIndex}});
    Services::Analytics().LogEvent(
        logID, AParams{{AppAnalytics::kParamLevel, Wide(levelIndex)}, {"Level", Wide(levelIndex)}});
    LogHintOrAutoSolveUsageEvent(logID, levelIndex);
}

void EventManager::SendHintUsageLog(int levelIndex) {
    SendHintOrAutoSolveLog("HintUsage", levelIndex);
}

void EventManager::SendAutoSolveUsageLog(int levelIndex) {
    SendHintOrAutoSolveLog("AutoSolve", levelIndex);
}

void EventManager::SendDailyRewardLog(int dayIndex) {
    // The same index goes out under a different key for each service: "Day Index" here, the level
    // parameter and "Day" in app analytics, "Day" in the app event.
    Custom("Daily Reward Collected", {{"Day Index", dayIndex}});
    Services::Analytics().LogEvent(
        "DailyRewardCollected",
        AParams{{AppAnalytics::kParamLevel, Wide(dayIndex)}, {"Day", Wide(dayIndex)}});
    LogDailyRewardEvent(dayIndex);
}

void EventManager::LogCompleteTutorialEvent(const std::string& contentData, const std::string& contentId,
                                            bool success) {
    // The success flag is sent as the number 1 or 0, not as a boolean.
    AppEvent(
        "fb_mobile_tutorial_completion",
        {{"fb_content_type", contentData}, {"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}});
}

void EventManager::LogInfoShareEvent(const std::string& infoTitle) {
    AppEvent("InfoShared", {{"Title", infoTitle}});
}

void EventManager::LogViewContentEvent(const std::string& contentType, int currentLevelIndex) {
    AppEvent("fb_mobile_content_view", {{"fb_content_type", contentType}, {"fb_level", currentLevelIndex}});
}

void EventManager::LogUnlockAchievementEvent(const std::string& description, int achievementLevel,
                                             int playerLevel) {
    // The description field receives the achievement's id; SendAchievementLog passes no readable
    // text.
    AppEvent("fb_mobile_achievement_unlocked",
             {{"fb_description", description}, {"Level", achievementLevel}, {"PlayerLevel", playerLevel}});
}

void EventManager::LogAchievementClaimEvent(const std::string& description, int achievementLevel,
                                            int playerLevel) {
    AppEvent("AchievementClaimed",
             {{"fb_description", description}, {"Level", achievementLevel}, {"PlayerLevel", playerLevel}});
}

void EventManager::LogCompleteLog(const std::string& logID, const std::string& variableName, int value) {
    AppEvent(logID, {{variableName, value}});
}

void EventManager::LogLevelUpEvent(int value) {
    // Both keys carry the same level: finishing level 8 sends Value 8 and Index 8.
    AppEvent("LevelCompleted", {{"Value", value}, {"Index", value}});
}

void EventManager::LogHintOrAutoSolveUsageEvent(const std::string& logID, int levelIndex) {
    AppEvent(logID, {{"Level", levelIndex}});
}

void EventManager::LogDailyRewardEvent(int dayIndex) {
    AppEvent("DailyRewardCollected", {{"Day", dayIndex}});
}
