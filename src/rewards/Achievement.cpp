/*
 * Counts events toward the target of the current star. OnNotify adds to the progress and
 * CheckProgress decides whether the award can be collected; once it is paid, UpdateStarLevel moves
 * to the next star or finishes the achievement. Restore and Saved carry this state to and from the
 * save.
 */
#include "rewards/Achievement.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/SaveAchievement.h"
#include "services/EventManager.h"

void Achievement::OnNotify(int value) {
    if (isFinished) return;
    // A count never wraps into a negative one, however long the game is played.
    const long long sum = static_cast<long long>(progress) + value;
    progress = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    CheckProgress();
}

int Achievement::CurrentTarget() const {
    // Needs starLevel to be a valid index, which is why Restore clamps it.
    return achievementInfo->targetPerLevel[static_cast<std::size_t>(starLevel)];
}

void Achievement::CheckProgress() {
    // Set before the early return, so it stays current even when the event was already sent.
    canCollect = progress >= CurrentTarget();
    if (!canCollect || sendEvent) return;
    sendEvent = true;
    spdlog::info("achievement {} reached star {} ({} of {})", achievementInfo->id, starLevel, progress,
                 CurrentTarget());
    if (EventManager::instance)
        EventManager::instance->SendAchievementLog(achievementInfo->id, starLevel,
                                                   engine::PlayerPrefs::GetInt(Constants::userLevel));
}

void Achievement::UpdateStarLevel() {
    // The target is subtracted without a test, so call this only once it is reached. A progress of
    // 13 against 10 leaves 3 for the next star, and CheckProgress makes that star collectable at
    // once if 3 is enough.
    if (starLevel + 1 < achievementInfo->StarCount()) {
        progress -= CurrentTarget();
        starLevel += 1;
        CheckProgress();
    } else {
        // Makes OnNotify ignore further events. starLevel stays on the last star, so CurrentTarget
        // remains valid.
        isFinished = true;
        progress -= CurrentTarget();
        IsFinished();
    }
}

void Achievement::IsFinished() {
    progress = CurrentTarget();
}

float Achievement::GetProgressPercent() const {
    return static_cast<float>(progress) / static_cast<float>(CurrentTarget());
}

void Achievement::Restore(const SaveAchievementInfo& saved) {
    progress = saved.progress;
    starLevel = saved.starLevel;
    isFinished = saved.isFinished;
    isCollected = saved.isCollected;
    canCollect = saved.canCollect;
    sendEvent = saved.sendEvent;
    // The range comes from the present info: a saved level 4 becomes 2 when there are three stars.
    const int last = achievementInfo->StarCount() - 1;
    if (starLevel < 0 || starLevel > last) {
        spdlog::warn("saved achievement {}: star level {} is outside 0..{}; kept at the nearest",
                     achievementInfo->id, starLevel, last);
        starLevel = std::clamp(starLevel, 0, last);
    }
    if (progress < 0) {
        spdlog::warn("saved achievement {}: progress {} is negative; counted from 0", achievementInfo->id,
                     progress);
        progress = 0;
    }
}

SaveAchievementInfo Achievement::Saved() const {
    // Filled by position, so the order must match the fields of SaveAchievementInfo.
    return {canCollect, isCollected, isFinished, sendEvent, progress, starLevel, achievementInfo->id};
}
