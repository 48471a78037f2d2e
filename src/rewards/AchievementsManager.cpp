/*
 * Keeps the run's achievements and passes play's events on to them. Start builds them from the
 * authored list and the saved record, then registers the unfinished ones with the subjects of
 * their type; from then on each Report reaches them through Subject::Notify. Loading must come
 * before registering, because it empties the subjects and restores the isFinished flag that
 * registering checks. Pausing and quitting write the state back.
 */
#include "rewards/AchievementsManager.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/SaveAchievement.h"

using engine::Json;

void AchievementsManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void AchievementsManager::Start() {
    // A copy that lost the claim in Awake must not load the record or register achievements of its
    // own.
    if (instance != this) return;
    LoadAchievementData();
    AddingObservers();
}

void AchievementsManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void AchievementsManager::OnApplicationPause(bool paused) {
    if (paused && instance == this) SaveAchievementData();
}

void AchievementsManager::OnApplicationQuit() {
    if (instance == this) SaveAchievementData();
}

// The call is recorded before anyone hears it, so the log also holds events that no achievement
// listens to.
void AchievementsManager::Report(const char* operation, Subject& subject, int value) {
    calls.Record(operation, {value});
    subject.Notify(value);
}

void AchievementsManager::LoadAchievementData() {
    // The subjects hear only achievements that exist: a second read starts their lists over.
    for (Subject* s : {&dailyCrossword, &solvingWord, &solvingWordWithoutHint, &usingTakeALetter,
                       &usingTakeAWord, &watchingRewardedVideo, &usingWheelOfFortune})
        s->Clear();
    // The subjects hold plain pointers to the achievements freed here, which is why they are
    // emptied first.
    currentAchievementsList.clear();
    const std::vector<SaveAchievementInfo> saved =
        ReadSavedAchievements(engine::PlayerPrefs::GetString(Constants::savedAchievements));
    for (const AchievementInfo& info : achievementsList) {
        auto achievement = std::make_unique<Achievement>(info);
        for (const SaveAchievementInfo& entry : saved)
            if (entry.id == info.id) achievement->Restore(entry);  // a later duplicate wins
        // Each achievement is allocated on its own, so its address stays the same while the list
        // grows; subjects and panel rows keep pointers to it.
        currentAchievementsList.push_back(std::move(achievement));
    }
    loaded_ = true;
}

// AddObserver does not look for duplicates: calling this twice without a load in between would
// count every event twice. An achievement that finishes later in the run stays registered until
// the next load.
void AchievementsManager::AddingObservers() {
    for (auto& a : currentAchievementsList) {
        if (a->isFinished) continue;
        switch (a->achievementInfo->type) {
            // Words solved without a hint count here too, through the second subject. A solved
            // word must therefore be reported to one of the two subjects only, or this type counts
            // it twice.
            case AchievementType::SolvingWord:
                solvingWord.AddObserver(*a);
                solvingWordWithoutHint.AddObserver(*a);
                break;
            case AchievementType::SolvingWordWithoutHint:
                solvingWordWithoutHint.AddObserver(*a);
                break;
            case AchievementType::UsingTakeALetter:
                usingTakeALetter.AddObserver(*a);
                break;
            case AchievementType::UsingTakeAWord:
                usingTakeAWord.AddObserver(*a);
                break;
            case AchievementType::RewardedVideo:
                watchingRewardedVideo.AddObserver(*a);
                break;
            case AchievementType::DailyCrossword:
                dailyCrossword.AddObserver(*a);
                break;
            case AchievementType::WheelOfFortune:
                usingWheelOfFortune.AddObserver(*a);
                break;
        }
    }
}

// Counts afresh from zero; waitingAwardCount is only as recent as the last call.
void AchievementsManager::CheckAwardsCanCollect() {
    waitingAwardCount = 0;
    for (const auto& a : currentAchievementsList)
        if (a->canCollect) ++waitingAwardCount;
}

void AchievementsManager::SaveAchievementData() {
    // Before the record was read there is nothing of this run to save, and writing would wipe it.
    if (!loaded_) return;
    // The record is rebuilt from the running achievements alone, so a saved entry whose id is no
    // longer authored is gone after the next save.
    SaveAchievement record;
    for (const auto& a : currentAchievementsList) record.saveAchievementInfoList.push_back(a->Saved());
    engine::PlayerPrefs::SetString(Constants::savedAchievements, engine::ToJson(record));
}

nlohmann::ordered_json AchievementsManager::Describe() const {
    Json list = Json::array();
    for (const auto& a : currentAchievementsList)
        list.push_back({{"id", a->achievementInfo->id},
                        {"starLevel", a->starLevel},
                        {"progress", a->progress},
                        {"canCollect", a->canCollect},
                        {"isFinished", a->isFinished}});
    return {{"waitingAwardCount", waitingAwardCount}, {"paidAwards", paidAwards}, {"achievements", list}};
}
