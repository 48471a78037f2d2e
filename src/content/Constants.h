#pragma once
// The game's shared table: the names of every stored key and the numbers several components share.
// Components read it by name (Constants::userLevel, Constants::takeAWordCost); nothing writes to it.
#include <string>

class Constants {
public:
    Constants() = delete;

    static constexpr const char* langCode = "LangCode";
    static constexpr const char* cultureInfo = "CultureInfo";
    static inline const std::string gameSceneName = "GameScene";
    static inline const std::string mainSceneName = "MainMenuScene";
    static inline const std::string difficultyPoint = "DifficultyPoint";
    static inline const float minDifficultyPoint = 0.0f;
    static inline const float maxDifficultyPoint = 40.0f;
    static inline const std::string userLevel = "UserLevel";
    static inline const std::string dailyGameLevel = "DailyGameUserLevel";
    static inline const std::string dailyTargetLevel = "DailyTargetUserLevel";
    static inline const std::string dailyGameToday = "Today";
    static inline const std::string tutorial = "Tutorial";
    static inline const int dailyAward = 50;
    static inline const int rewardedVideoAward = 150;
    static inline const std::string interstitialCounter = "InterstitialCounter";
    static inline const int minLevelForShowAds = 5;
    static inline const std::string lastSave = "LastSavedData";
    static inline const std::string lastDailySave = "LastSavedDailyData";
    static inline const std::string totalBudget = "TotalBudget";
    static inline const std::string wordsFileName = "Words";
    static inline const std::string dailyWordsFileName = "DailyWords";
    static inline const int takeAWordCost = 300;
    static inline const int takeALetterCost = 100;
    static inline const std::string dailyWheelCount = "DailyWheelCount";
    static inline const std::string giftList = "GiftList";
    static inline const std::string savedAchievements = "Achievements";
    static inline const std::string soundVolume = "SoundVolume";
    static inline const std::string musicVolume = "MusicVolume";
    static inline const std::string notifyMinLevel = "NotifyMinLevel";
    // Comes from the settings (file or command line); see ConfigurePrivacyPolicy.
    static const std::string& privacyPolicy;
    static inline const std::string wheelCount = "WheelTotalCount";
    static inline const std::string completeDailyPuzzleCount = "CompleteDailyPuzzleCount";

    static constexpr const char* defaultPrivacyPolicy = "https://tessaroon.example/privacy";
    // Start-up only, before any component reads the table; an empty address keeps the default.
    static void ConfigurePrivacyPolicy(const std::string& url);
};
