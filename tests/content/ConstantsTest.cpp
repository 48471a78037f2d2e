/*
 * Pins the values in Constants and what a preference store returns for its keys before anything is
 * written. The plain constants are compared directly, the language keys are also checked at
 * compile time, and the privacy policy address is checked as a setting that can be replaced. The
 * absent-key tests share a fixture that puts a new, empty store behind PlayerPrefs.
 */
#include "content/Constants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

TEST(Constants, NumbersAndNames) {
    EXPECT_STREQ(Constants::langCode, "LangCode");
    EXPECT_STREQ(Constants::cultureInfo, "CultureInfo");
    EXPECT_EQ(Constants::gameSceneName, "GameScene");
    EXPECT_EQ(Constants::mainSceneName, "MainMenuScene");
    EXPECT_EQ(Constants::minDifficultyPoint, 0.0f);
    EXPECT_EQ(Constants::maxDifficultyPoint, 40.0f);
    EXPECT_EQ(Constants::dailyAward, 50);
    EXPECT_EQ(Constants::rewardedVideoAward, 150);
    EXPECT_EQ(Constants::minLevelForShowAds, 5);
    EXPECT_EQ(Constants::wordsFileName, "Words");
    EXPECT_EQ(Constants::dailyWordsFileName, "DailyWords");
    // The hint tests rely on these two costs: their boundary cases use 300 and 299 gems for a
    // word, 100 and 99 for a letter.
    EXPECT_EQ(Constants::takeAWordCost, 300);
    EXPECT_EQ(Constants::takeALetterCost, 100);
}

TEST(Constants, LanguageKeysAreCompileTimeText) {
    // A key that stopped being a constant expression, or changed its text, would break the build
    // here rather than fail at run time.
    static_assert(std::string_view(Constants::langCode) == "LangCode");
    static_assert(std::string_view(Constants::cultureInfo) == "CultureInfo");
}

TEST(Constants, PrivacyPolicyIsASettingWithADefault) {
    EXPECT_EQ(Constants::privacyPolicy, Constants::defaultPrivacyPolicy);
    Constants::ConfigurePrivacyPolicy("");  // an empty setting keeps the address
    EXPECT_EQ(Constants::privacyPolicy, Constants::defaultPrivacyPolicy);
    Constants::ConfigurePrivacyPolicy("https://example.org/p");
    EXPECT_EQ(Constants::privacyPolicy, "https://example.org/p");
    // The setting is static and outlives the test, so the default is put back for whatever runs
    // next in the process.
    Constants::ConfigurePrivacyPolicy(Constants::defaultPrivacyPolicy);
}

// A store that has never been written: every key reads as its Absent value.
class StoredKeysAbsent : public testing::Test {
protected:
    void SetUp() override {
        store_ = engine::PreferenceStore::Open(dir_ / "prefs.sqlite3");
        // PlayerPrefs gets a plain pointer; store_ keeps the ownership.
        PlayerPrefs::SetStore(store_.get());
    }
    // Detaches the store while it still exists, since the fixture's members are destroyed after
    // TearDown.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    // Declared before store_, so the store is destroyed before the folder that holds its file.
    test::TempDir dir_;
    std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(StoredKeysAbsent, IntegersReadZero) {
    for (const std::string& key :
         {Constants::userLevel, Constants::dailyGameLevel, Constants::dailyTargetLevel,
          Constants::dailyGameToday, Constants::tutorial, Constants::interstitialCounter,
          Constants::totalBudget, Constants::dailyWheelCount, Constants::soundVolume, Constants::musicVolume,
          Constants::notifyMinLevel, Constants::wheelCount, Constants::completeDailyPuzzleCount,
          std::string("FirstEnter"), std::string("DailySceneFirstEnter")}) {
        // A read of 0 alone could also come from a stored 0, so the absence of the key is checked
        // separately.
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    }
}

TEST_F(StoredKeysAbsent, DifficultyReadsZero) {
    EXPECT_EQ(PlayerPrefs::GetFloat(Constants::difficultyPoint), 0.0f);
}

TEST_F(StoredKeysAbsent, StringsReadEmpty) {
    for (const std::string& key :
         {Constants::lastSave, Constants::lastDailySave, Constants::giftList, Constants::savedAchievements})
        EXPECT_EQ(PlayerPrefs::GetString(key), "") << key;
}

TEST_F(StoredKeysAbsent, LanguageKeysReadTheirReadersDefaults) {
    // The default comes from the caller, so code that reads these keys has to pass it.
    EXPECT_EQ(PlayerPrefs::GetString(Constants::langCode, "TR"), "TR");
    EXPECT_EQ(PlayerPrefs::GetString(Constants::cultureInfo, "en-US"), "en-US");
}
