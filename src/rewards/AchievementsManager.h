#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementInfo.h"
#include "rewards/Subject.h"
#include "services/CallLog.h"

// The achievements of the whole run: play reports its events here, one subject per kind, and every
// running achievement hears the subjects of its type. The state is saved under "Achievements" when
// the game is paused or quits. One instance for the whole run: a later copy removes only its
// component.
class AchievementsManager : public engine::Component {
public:
    static inline AchievementsManager* instance = nullptr;

    // Set by the scene builder before the manager starts; in display order.
    std::vector<AchievementInfo> achievementsList;
    // The running achievements, in the order of achievementsList (which must not change after start).
    std::vector<std::unique_ptr<Achievement>> currentAchievementsList;

    Subject dailyCrossword, solvingWord, solvingWordWithoutHint, usingTakeALetter, usingTakeAWord,
        watchingRewardedVideo, usingWheelOfFortune;
    int waitingAwardCount = 0;

    // Every event play reported, in order, for the tests and the bot.
    CallLog calls;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void DailyCrosswordSolve(int value) { Report("DailyCrosswordSolve", dailyCrossword, value); }
    void SolvingWord(int value) { Report("SolvingWord", solvingWord, value); }
    void SolvingWordWithoutHint(int value) {
        Report("SolvingWordWithoutHint", solvingWordWithoutHint, value);
    }
    void UsingTakeALetter(int value) { Report("UsingTakeALetter", usingTakeALetter, value); }
    void UsingTakeAWord(int value) { Report("UsingTakeAWord", usingTakeAWord, value); }
    void WatchingRewardedVideo(int value) { Report("WatchingRewardedVideo", watchingRewardedVideo, value); }
    void UsingWheelOfFortune(int value) { Report("UsingWheelOfFortune", usingWheelOfFortune, value); }

    void CheckAwardsCanCollect();
    void LoadAchievementData();
    void AddingObservers();
    void SaveAchievementData();

    // The gems every collected star has paid in this run (the bot checks the balance with it).
    int paidAwards = 0;

    nlohmann::ordered_json Describe() const override;

private:
    void Report(const char* operation, Subject& subject, int value);
    bool loaded_ = false;
};
