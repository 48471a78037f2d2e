/*
 * Checks what starting the game does to the stored preferences and to the loading screen. Missing
 * keys get first-run values while present ones stay, and the daily run and its free spin roll over
 * when the day of the year moves on. Tests of the whole path set the store and the clock first and
 * then run the loading scene through StartUp; others call LoadUserData's static methods directly
 * on the harness's store. The last two tests follow the loading bar and the splash scene against
 * game time.
 */
#include "screens/LoadUserData.h"

#include <gtest/gtest.h>

#include <climits>

#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/game/GameHarness.h"

using engine::PlayerPrefs;

namespace {

// 2026 is no leap year: 31 + 28 + 3 = 62.
constexpr engine::Date kMarch3{2026, 3, 3};  // day 62

// Runs the loading scene until the menu has replaced it.
void StartUp(GameHarness& game) {
    game.Load("LoadingScene");
    game.Advance(5.0);
    // A failure here only leaves this helper; the calling test carries on with its own checks.
    ASSERT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
}

}  // namespace

TEST(LoadUserData, FirstStartWritesEveryFirstRunValue) {
    GameHarness game;
    game.Clock().SetDate(kMarch3);
    StartUp(game);

    // Where 0 is the expected value, a default of -1 keeps a missing key from passing as a stored
    // one.
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedData"), "{\"savedContainers\":[]}");
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedDailyData"), "{\"savedContainers\":[]}");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalBudget"), 500);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyTargetUserLevel"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Today"), 62);  // no rollover on the day of the first start
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Achievements"), "{}");
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NotifyMinLevel"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstEnter"), 1);
    for (const char* key :
         {"Tutorial", "WheelTotalCount", "CompleteDailyPuzzleCount", "InterstitialCounter"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("GiftList"));
    EXPECT_EQ(PlayerPrefs::GetString("GiftList", "x"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("DifficultyPoint"));
    EXPECT_EQ(PlayerPrefs::GetFloat("DifficultyPoint", -1), 0.0f);
    ASSERT_NE(BudgetManager::instance, nullptr);
    // The stored key already reads 1, yet this flag still marks the run as the first one; a start
    // that finds the key present gets false.
    EXPECT_TRUE(BudgetManager::instance->firstEnter);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST(LoadUserData, PresentKeysAreNeverOverwritten) {
    GameHarness game;
    // Zeros and an unreadable record count as present: the key decides, not whether its value
    // looks usable.
    game.Prefs().SetInt("TotalBudget", 0);
    game.Prefs().SetInt("SoundVolume", 0);
    game.Prefs().SetString("LastSavedData", "not a record");
    game.Prefs().SetString("Achievements", "");
    game.Prefs().SetFloat("DifficultyPoint", 12.5f);
    game.Prefs().SetInt("UserLevel", 17);
    LoadUserData::SetUserData();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalBudget", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedData"), "not a record");
    EXPECT_EQ(PlayerPrefs::GetString("Achievements", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("DifficultyPoint"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 17);
    // The missing ones still get theirs.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedDailyData"), "{\"savedContainers\":[]}");
}

TEST(LoadUserData, SecondStartOnTheSameDayChangesNothing) {
    GameHarness game;
    game.Clock().SetDate(kMarch3);
    game.Prefs().SetInt("FirstEnter", 1);
    game.Prefs().SetInt("Today", 62);
    // A rollover by mistake would show in all three values: 3 of 5 would become 4 of 9, and the
    // spin count 1.
    game.Prefs().SetInt("DailyGameUserLevel", 3);
    game.Prefs().SetInt("DailyTargetUserLevel", 5);
    game.Prefs().SetInt("DailyWheelCount", 0);
    StartUp(game);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyTargetUserLevel"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Today"), 62);
    EXPECT_FALSE(BudgetManager::instance->firstEnter);
}

struct RolloverCase {
    const char* name;
    int today, level, target, day;  // stored "Today", daily level and target; today's day
    int wantToday, wantLevel, wantTarget;
    bool newDay;  // the free spin comes back
};

class Rollover : public testing::TestWithParam<RolloverCase> {};

// An unfinished run gives up one puzzle: the level goes up by one if it is below the target, and
// the new target is that level plus five. So 3 of 5 becomes 4 of 9, while a finished 5 of 5
// becomes 5 of 10. Missed days do not add up.
TEST_P(Rollover, OpensOneRunOfFivePerNewDay) {
    const RolloverCase& c = GetParam();
    GameHarness game;
    game.Prefs().SetInt("Today", c.today);
    game.Prefs().SetInt("DailyGameUserLevel", c.level);
    game.Prefs().SetInt("DailyTargetUserLevel", c.target);
    // Starts without a spin, so a 1 afterwards can only come from the rollover.
    game.Prefs().SetInt("DailyWheelCount", 0);
    LoadUserData::CheckDayInfo(c.day);
    EXPECT_EQ(PlayerPrefs::GetInt("Today"), c.wantToday);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), c.wantLevel);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyTargetUserLevel"), c.wantTarget);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), c.newDay ? 1 : 0);
}

// A stored day later than today means either a new year or a clock set back, and the distance
// decides. 200 to 17 is 183 days back and changes nothing, not even the stored day; 200 to 16 is
// 184 and counts as a new year. With INT_MIN stored, 40 minus that day does not fit an int, so the
// distance cannot be taken in plain int arithmetic.
INSTANTIATE_TEST_SUITE_P(
    LoadUserData, Rollover,
    testing::Values(RolloverCase{"SameDay", 62, 3, 5, 62, 62, 3, 5, false},
                    RolloverCase{"NextDayAfterAFinishedRun", 62, 5, 5, 63, 63, 5, 10, true},
                    RolloverCase{"NextDayAfterThreeOfFive", 62, 3, 5, 63, 63, 4, 9, true},
                    RolloverCase{"NextDayWithoutPlaying", 62, 0, 5, 63, 63, 1, 6, true},
                    RolloverCase{"ManyDaysLaterIsOneRollover", 62, 5, 5, 200, 200, 5, 10, true},
                    RolloverCase{"FirstOfJanuaryAfter365", 365, 5, 5, 1, 1, 5, 10, true},
                    RolloverCase{"FirstOfJanuaryAfter1", 1, 5, 5, 1, 1, 5, 5, false},
                    // Nobody opened the game on 1 January: the stored day is later than today, a new year.
                    RolloverCase{"SkippedFirstOfJanuary", 365, 5, 5, 5, 5, 5, 10, true},
                    RolloverCase{"SkippedNewYearWithARunOpen", 300, 7, 10, 40, 40, 8, 13, true},
                    RolloverCase{"LastOfDecemberToFirstOfJanuary", 365, 3, 5, 1, 1, 4, 9, true},
                    RolloverCase{"LastOfALeapYearToFirstOfJanuary", 366, 5, 5, 1, 1, 5, 10, true},
                    // A clock stepped back (or a flight west across midnight) is not a new year: nothing
                    // changes, and the open run stays open, until the calendar reaches the stored day again.
                    RolloverCase{"OneDayBack", 162, 3, 5, 161, 162, 3, 5, false},
                    RolloverCase{"OneDayBackAcrossNewYear", 2, 3, 5, 1, 2, 3, 5, false},
                    RolloverCase{"HalfAYearBackIsStillAStepBack", 200, 3, 5, 17, 200, 3, 5, false},
                    RolloverCase{"MoreThanHalfAYearAheadIsANewYear", 200, 3, 5, 16, 16, 4, 9, true},
                    RolloverCase{"BackToTheStoredDayAfterAStepBack", 162, 3, 5, 162, 162, 3, 5, false},
                    // A damaged stored day is read as long past, whichever way it is out of range.
                    RolloverCase{"DamagedDayFarAhead", INT_MAX, 5, 5, 40, 40, 5, 10, true},
                    RolloverCase{"DamagedDayFarBehind", INT_MIN, 5, 5, 40, 40, 5, 10, true}),
    [](const testing::TestParamInfo<RolloverCase>& info) { return std::string(info.param.name); });

TEST(LoadUserData, SteppingTheClockBackAndForthFarmsNoSpin) {
    GameHarness game;
    game.Prefs().SetInt("Today", 162);
    game.Prefs().SetInt("DailyGameUserLevel", 3);
    game.Prefs().SetInt("DailyTargetUserLevel", 5);
    game.Prefs().SetInt("DailyWheelCount", 0);
    // On 161 the stored day stays 162, so coming back to 162 is no new day. Were 161 stored, each
    // return would count as one and hand out a spin.
    for (int day : {161, 162, 161, 162}) {
        LoadUserData::CheckDayInfo(day);
        EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 0) << day;
        EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), 3) << day;
    }
    LoadUserData::CheckDayInfo(163);  // the real next day still opens its run
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyTargetUserLevel"), 9);
}

TEST(LoadUserData, TheRolloverFollowsTheClocksDate) {
    GameHarness game;
    game.Prefs().SetInt("FirstEnter", 1);
    game.Prefs().SetInt("Today", 365);
    game.Prefs().SetInt("DailyGameUserLevel", 10);
    game.Prefs().SetInt("DailyTargetUserLevel", 10);
    // 5 January is day 5, 360 days before the stored 365, so a new year. The run was finished at
    // 10 of 10, hence the target 10 + 5 = 15.
    game.Clock().SetDate({2027, 1, 5});
    StartUp(game);
    EXPECT_EQ(PlayerPrefs::GetInt("Today"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyTargetUserLevel"), 15);
}

TEST(LoadUserData, RatioIsTheTruncatedPercent) {
    EXPECT_EQ(LoadUserData::RatioText(0.575f), "57%");
    EXPECT_EQ(LoadUserData::RatioText(0.0f), "0%");
    // 0.9f is slightly below 0.9: its product with 100 rounds to 90 in float, but in double it
    // would be truncated to 89.
    EXPECT_EQ(LoadUserData::RatioText(0.9f), "90%");
}

TEST(LoadUserData, TheBarShowsAtMostNinetyUntilThreeAndAHalfSeconds) {
    GameHarness game;
    const double loadedAt = game.Runtime().time;  // the scene is loaded in the next frame
    game.Load("LoadingScene");
    auto* loader = game.Get<LoadUserData>();
    ASSERT_NE(loader, nullptr);
    // Kept from the last frame of the loop, to show that the bar really reaches 90 and waits there
    // rather than merely staying below.
    std::string lastBeforeFull;
    while (game.Runtime().time - loadedAt < 3.4) {
        game.Frames(1);
        ASSERT_EQ(game.Runtime().ActiveSceneName(), "LoadingScene");
        lastBeforeFull = loader->ratioText->text;
        EXPECT_LE(loader->filledImage->fillAmount, 0.9f + 1e-6f);
    }
    EXPECT_EQ(lastBeforeFull, "90%");
    while (loader->ratioText->text != "100%" && game.Runtime().time - loadedAt < 4.0) game.Frames(1);
    // The loop above ends at about 4.0 s at the latest, so a bar that never fills fails here
    // instead of hanging the test.
    EXPECT_EQ(loader->ratioText->text, "100%");
    EXPECT_EQ(loader->filledImage->fillAmount, 1.0f);
    EXPECT_GT(game.Runtime().time - loadedAt, 3.5);
    EXPECT_LT(game.Runtime().time - loadedAt, 3.6);
    game.Advance(0.25);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "LoadingScene");  // "100%" holds for 0.3 s
    game.Advance(0.2);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
}

TEST(SplashScene, FadesTheLogoInAndLoadsTheLoadingSceneAfterTwoSeconds) {
    GameHarness game;
    game.Load("SplashScene");
    // The checks close in on both times: the logo is opaque at 1.05 s, the scene still stands at
    // 1.05 + 0.85 = 1.9 s and is gone at 2.1 s.
    game.Advance(1.05);
    auto* logo = game.Find("LogoGlow")->Get<engine::Image>();
    EXPECT_FLOAT_EQ(logo->color.a, 1.0f);
    game.Advance(0.85);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "SplashScene");
    game.Advance(0.2);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "LoadingScene");
}
