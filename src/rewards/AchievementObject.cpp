/*
 * Fills one achievements row from an Achievement and pays out when its button is pressed.
 * ShowObjectInfo keeps a pointer to the achievement and copies the current star's award into the
 * row. CollectAward pays that copied amount, moves the achievement on and shows the row again, so
 * the next press works with the next star's figures. The row owns nothing of the achievement,
 * which must outlive it.
 */
#include "rewards/AchievementObject.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementsManager.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

// The star level indexes the award, title and target lists without a check, so it must stay below
// the star count even once the achievement is finished. ReadAchievementInfos keeps out entries
// whose lists differ in length, so one index fits all three.
void AchievementObject::ShowObjectInfo(Achievement& _achievement) {
    achievement = &_achievement;
    const AchievementInfo& info = *achievement->achievementInfo;
    const auto star = static_cast<std::size_t>(achievement->starLevel);
    starLevel = achievement->starLevel;
    totalStarCount = static_cast<int>(info.awardPerLevel.size());
    awardAmount = info.awardPerLevel[star];

    if (title) title->text = engine::Localization::Get(info.achievementTitle[star]);
    if (desc) desc->text = engine::Localization::Get(info.achievementDesc);
    if (award) award->text = std::to_string(awardAmount);
    const int target = info.targetPerLevel[star];
    // Progress can run past the target while an award waits; the text is capped, so 13 counted of
    // 10 reads "10/10".
    if (progressText)
        progressText->text =
            std::to_string(std::min(achievement->progress, target)) + "/" + std::to_string(target);
    if (progress) progress->fillAmount = std::clamp(achievement->GetProgressPercent(), 0.0f, 1.0f);

    // A finished achievement stays at its last level, so one is added to light every star: with
    // three levels it ends at level 2 and lights 3.
    if (achievement->isFinished) starLevel += 1;
    if (starTransform) {
        // Destroy waits for the end of the frame: the old stars leave the layout now.
        for (engine::Transform* child : std::vector<engine::Transform*>(starTransform->Children())) {
            // The loop walks a copy of the child list, because SetParent below takes each child
            // out of the list it would otherwise be reading.
            GetRuntime().Destroy(child->Owner());
            child->Owner().SetActive(false);
            child->SetParent(nullptr, false);
        }
        for (int i = 0; i < totalStarCount; ++i) {
            const engine::Prefab& star = i < starLevel ? litStar : unlitStar;
            if (star) GetRuntime().Instantiate(star, starTransform);
        }
    }

    const bool on = achievement->canCollect && !achievement->isFinished;
    if (collectButtonImage) {
        collectButtonImage->sprite = on ? collectButtonOn : collectButtonOff;
        collectButtonImage->color = on ? collectButtonOnFace : collectButtonOffFace;
    }
    if (collectButtonText) collectButtonText->color = on ? engine::Color::White() : collectButtonOffTextColor;
    if (textShadow) textShadow->SetActive(on);
}

void AchievementObject::CollectAward() {
    if (!achievement) return;
    if (!achievement->canCollect || achievement->isFinished) {
        spdlog::debug("achievement {}: nothing to collect", achievement->achievementInfo->id);
        return;
    }
    // Paid before UpdateStarLevel and ShowObjectInfo, since the latter overwrites awardAmount with
    // the next star's award.
    if (BudgetManager::instance) BudgetManager::instance->Earn(awardAmount);
    if (AchievementsManager::instance) AchievementsManager::instance->paidAwards += awardAmount;
    achievement->UpdateStarLevel();
    // The last star is paid: clearing canCollect takes it out of the waiting count, and
    // isCollected sends its row to the bottom when the panel is next built.
    if (achievement->isFinished) {
        achievement->isCollected = true;
        achievement->canCollect = false;
    }
    achievement->sendEvent = false;
    ShowObjectInfo(*achievement);
    if (SoundManager::instance) SoundManager::instance->GetAwardSound();
    spdlog::info("achievement {} collected, now at star {}", achievement->achievementInfo->id,
                 achievement->starLevel);
    // The star level sent is the one after UpdateStarLevel, not the one the award was paid for.
    if (EventManager::instance)
        EventManager::instance->SendAchievementClaimLog(achievement->achievementInfo->id,
                                                        achievement->starLevel,
                                                        engine::PlayerPrefs::GetInt(Constants::userLevel));
}

nlohmann::ordered_json AchievementObject::Describe() const {
    return {{"id", achievement ? achievement->achievementInfo->id : ""},
            {"starLevel", starLevel},
            {"totalStarCount", totalStarCount},
            {"awardAmount", awardAmount}};
}
