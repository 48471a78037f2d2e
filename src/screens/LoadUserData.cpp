#include "screens/LoadUserData.h"

#include <cmath>
#include <string>

#include "board/LevelData.h"
#include "board/SceneNavigation.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/NotificationScheduler.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kFirstEnter = "FirstEnter";

void IntIfMissing(const std::string& key, int value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}

void StringIfMissing(const std::string& key, const std::string& value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, value);
}

int TodayOfYear() {
    return engine::Runtime::Current().GetClock().LocalDate().DayOfYear();
}

}  // namespace

void LoadUserData::Awake() {
    sceneLoadedAt_ = engine::Time::time();
    SetUserData();
}

void LoadUserData::OnEnable() {
    if (activated_) return;
    activated_ = true;
    LoadFirstNotification();
    CheckDayInfo();
    const bool firstEnter = PlayerPrefs::GetInt(kFirstEnter) == 0;
    if (firstEnter) PlayerPrefs::SetInt(kFirstEnter, 1);
    if (BudgetManager::instance) BudgetManager::instance->firstEnter = firstEnter;
    engine::Time::setTargetFrameRate(targetFrameRate);
    // A phone's screen may not dim while the game runs; the desktop window never dims on its own.
    StartRoutine(LoadingScreen());
}

void LoadUserData::LoadFirstNotification() {
    if (PlayerPrefs::GetInt(Constants::notifyMinLevel) < PlayerPrefs::GetInt(Constants::userLevel) &&
        NotificationScheduler::instance)
        NotificationScheduler::instance->StartNotif();
}

void LoadUserData::SetUserData() {
    const std::string emptyRecord = engine::ToJson(LevelData{});
    IntIfMissing(Constants::userLevel, 0);
    StringIfMissing(Constants::lastSave, emptyRecord);
    StringIfMissing(Constants::lastDailySave, emptyRecord);
    IntIfMissing(Constants::totalBudget, 500);
    IntIfMissing(Constants::dailyGameLevel, 0);
    IntIfMissing(Constants::dailyTargetLevel, 5);
    IntIfMissing(Constants::dailyGameToday, TodayOfYear());
    IntIfMissing(Constants::dailyWheelCount, 1);
    StringIfMissing(Constants::savedAchievements, "{}");
    IntIfMissing(Constants::soundVolume, 1);
    IntIfMissing(Constants::musicVolume, 1);
    IntIfMissing(Constants::notifyMinLevel, 5);
    IntIfMissing(kFirstEnter, 0);
    IntIfMissing(Constants::tutorial, 0);
    StringIfMissing(Constants::giftList, "");
    IntIfMissing(Constants::wheelCount, 0);
    IntIfMissing(Constants::completeDailyPuzzleCount, 0);
    IntIfMissing(Constants::interstitialCounter, 0);
    if (!PlayerPrefs::HasKey(Constants::difficultyPoint))
        PlayerPrefs::SetFloat(Constants::difficultyPoint, 0.0f);
}

void LoadUserData::CheckDayInfo() {
    CheckDayInfo(TodayOfYear());
}

void LoadUserData::CheckDayInfo(int dayOfYear) {
    const int level = PlayerPrefs::GetInt(Constants::dailyGameLevel);
    int today = PlayerPrefs::GetInt(Constants::dailyGameToday);
    // Only the day of the year is kept. A stored day far ahead of today means the year turned,
    // whether or not the game was opened on 1 January: count it as day 0 of the new year. A stored
    // day only a little ahead is a clock set back (or a flight west across midnight); that is no
    // new day, and nothing changes until the calendar catches up.
    if (today > dayOfYear + newYearGapDays) {
        today = 0;
        PlayerPrefs::SetInt(Constants::dailyGameToday, 0);
    }
    if (today >= dayOfYear) return;
    PlayerPrefs::SetInt(Constants::dailyGameToday, dayOfYear);
    PlayerPrefs::SetInt(Constants::dailyWheelCount, 1);
    if (level < PlayerPrefs::GetInt(Constants::dailyTargetLevel)) {
        // Yesterday's run was left open: the puzzle the player stopped at is skipped.
        PlayerPrefs::SetInt(Constants::dailyGameLevel, level + 1);
        PlayerPrefs::SetInt(Constants::dailyTargetLevel, level + 6);
    } else {
        PlayerPrefs::SetInt(Constants::dailyTargetLevel, level + 5);
    }
}

std::string LoadUserData::RatioText(float progress) {
    return std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

void LoadUserData::ShowProgress(float fill, const std::string& label) {
    if (filledImage) filledImage->fillAmount = fill;
    if (ratioText) ratioText->SetText(label);
}

engine::Routine LoadUserData::LoadingScreen() {
    co_await engine::Wait(firstWaitSeconds);
    async = SceneNavigation::ToSceneInBackground(Constants::mainSceneName);
    async->allowActivation = false;
    while (!async->done) {
        ShowProgress(async->progress, RatioText(async->progress));
        if (async->progress >= 0.9f && engine::Time::time() - sceneLoadedAt_ > minimumShowSeconds) {
            ShowProgress(1.0f, "100%");
            co_await engine::Wait(fullBarSeconds);
            async->allowActivation = true;
        }
        co_await engine::NextFrame();
    }
}

nlohmann::ordered_json LoadUserData::Describe() const {
    return {{"progress", async ? async->progress : 0.0f},
            {"fill", filledImage ? filledImage->fillAmount : 0.0f},
            {"ratio", ratioText ? ratioText->text : std::string{}}};
}
