#pragma once
#include <string>

#include "platform/core/Component.h"

// The game's notable moments as analytics events, sent to the three analytics services (the app
// analytics, the app events and the custom events). The event and parameter names are the ones the
// dashboards are built on; they go out exactly as written here. One instance for the whole run: a
// later copy destroys its whole object.
class EventManager : public engine::Component {
public:
    static inline EventManager* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void SetCurrentScene(const std::string& sceneName);
    void TutorialBegin();
    void TutorialCompleted();
    void SendInfoShareLog(const std::string& infoTitle);
    // rewardAdType: 1 for gems, 0 for an extra wheel spin.
    void RewardAdWatched(int rewardAdType, int currentLevelIndex);
    void SendAchievementLog(const std::string& achievementID, int achievementLevel, int playerLevel);
    void SendAchievementClaimLog(const std::string& achievementID, int achievementLevel, int playerLevel);
    void SendGameCompleteLog(int categoryIndex);
    void SendCategoryCompleteLog(int categoryIndex);
    void SendSubCategoryCompleteLog(int subCategoryIndex);
    void SendDailyCompleteLog(int completedDailyPuzzleCount);
    void SendLevelUpLog(int level);
    void SendHintUsageLog(int levelIndex);
    void SendAutoSolveUsageLog(int levelIndex);
    void SendDailyRewardLog(int dayIndex);

    void SendCompleteLog(const std::string& logID, const std::string& variableName, int value);
    void SendHintOrAutoSolveLog(const std::string& logID, int levelIndex);

    // The app-events halves of the operations above.
    void LogCompleteTutorialEvent(const std::string& contentData, const std::string& contentId, bool success);
    void LogInfoShareEvent(const std::string& infoTitle);
    void LogViewContentEvent(const std::string& contentType, int currentLevelIndex);
    void LogUnlockAchievementEvent(const std::string& description, int achievementLevel, int playerLevel);
    void LogAchievementClaimEvent(const std::string& description, int achievementLevel, int playerLevel);
    void LogCompleteLog(const std::string& logID, const std::string& variableName, int value);
    void LogLevelUpEvent(int value);
    void LogHintOrAutoSolveUsageEvent(const std::string& logID, int levelIndex);
    void LogDailyRewardEvent(int dayIndex);

    // The word of a rewarded video's type: "DailyGiftMultiplier" (0), "InGame" (1), else empty.
    static std::string RewardTypeWord(int rewardAdType);

private:
    // The app-events service counts a session each time the app comes to the front.
    void ActivateAppEvents();
};
