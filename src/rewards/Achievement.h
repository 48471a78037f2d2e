#pragma once
#include "rewards/AchievementInfo.h"
#include "rewards/Observer.h"

struct SaveAchievementInfo;

// One running achievement: counts the events of its type toward the current star's target. Reaching
// the target makes the award collectable (and is reported once); collecting moves on to the next star,
// keeping the excess count, and the last star finishes it.
class Achievement : public Observer {
public:
    explicit Achievement(const AchievementInfo& info) : achievementInfo(&info) {}

    bool isCollected = false;
    bool isFinished = false;
    bool canCollect = false;
    bool sendEvent = false;
    int progress = 0;
    int starLevel = 0;
    const AchievementInfo* achievementInfo;

    void OnNotify(int value) override;
    void CheckProgress();
    // After the current star's award was paid.
    void UpdateStarLevel();
    // A finished achievement shows a full bar.
    void IsFinished();
    // Not clamped: above 1 while an award waits.
    float GetProgressPercent() const;
    int CurrentTarget() const;

    // The saved state, as read back; values no real game reaches are brought back within range.
    void Restore(const SaveAchievementInfo& saved);
    SaveAchievementInfo Saved() const;
};
