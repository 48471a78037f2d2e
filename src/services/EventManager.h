#pragma once
#include <string>

#include "platform/core/Component.h"
#include "services/CallLog.h"

// The analytics events the game sends. Until the services are wired up each event is only written
// down in `calls` (with its integer arguments). One instance for the whole run: a later copy
// destroys its whole object.
class EventManager : public engine::Component {
public:
    static inline EventManager* instance = nullptr;

    CallLog calls;

    void Awake() override;
    void OnDestroy() override;

    void SetCurrentScene(const std::string& /*sceneName*/) { calls.Record("SetCurrentScene"); }
    void TutorialBegin() { calls.Record("TutorialBegin"); }
    void TutorialCompleted() { calls.Record("TutorialCompleted"); }
    void SendInfoShareLog(const std::string& /*infoTitle*/) { calls.Record("SendInfoShareLog"); }
    void RewardAdWatched(int rewardAdType, int currentLevelIndex) {
        calls.Record("RewardAdWatched", {rewardAdType, currentLevelIndex});
    }
    void SendAchievementLog(const std::string& /*achievementID*/, int achievementLevel, int playerLevel) {
        calls.Record("SendAchievementLog", {achievementLevel, playerLevel});
    }
    void SendAchievementClaimLog(const std::string& /*achievementID*/, int achievementLevel,
                                 int playerLevel) {
        calls.Record("SendAchievementClaimLog", {achievementLevel, playerLevel});
    }
    void SendGameCompleteLog(int categoryIndex) { calls.Record("SendGameCompleteLog", {categoryIndex}); }
    void SendCategoryCompleteLog(int categoryIndex) {
        calls.Record("SendCategoryCompleteLog", {categoryIndex});
    }
    void SendSubCategoryCompleteLog(int subCategoryIndex) {
        calls.Record("SendSubCategoryCompleteLog", {subCategoryIndex});
    }
    void SendDailyCompleteLog(int completedDailyPuzzleCount) {
        calls.Record("SendDailyCompleteLog", {completedDailyPuzzleCount});
    }
    void SendLevelUpLog(int level) { calls.Record("SendLevelUpLog", {level}); }
    void SendHintUsageLog(int levelIndex) { calls.Record("SendHintUsageLog", {levelIndex}); }
    void SendAutoSolveUsageLog(int levelIndex) { calls.Record("SendAutoSolveUsageLog", {levelIndex}); }
    void SendDailyRewardLog(int dayIndex) { calls.Record("SendDailyRewardLog", {dayIndex}); }
};
