// Stored counters at or beyond the int limits, from an old or edited store or a test driver: the
// game reads them within sane ranges, and every screen that shows or advances them still works.
#include "content/StoredRanges.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"
#include "support/game/GameHarness.h"

namespace {

using engine::PlayerPrefs;

struct StoredCase {
    const char* key;
    int stored;
    int read;
};

class StoredRangesRead : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredRangesRead, ReadsWithinTheRange) {
    auto store = engine::PreferenceStore::InMemory();
    PlayerPrefs::SetStore(store.get());
    store->SetInt(GetParam().key, GetParam().stored);
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key), GetParam().read);
    // The stored value itself is left as it is: only the reading is bounded.
    EXPECT_EQ(store->GetInt(GetParam().key), GetParam().stored);
    PlayerPrefs::SetStore(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    StoredRanges, StoredRangesRead,
    testing::Values(StoredCase{"UserLevel", INT_MAX, StoredRanges::maxLevel},
                    StoredCase{"UserLevel", INT_MIN, 0}, StoredCase{"UserLevel", -1, 0},
                    StoredCase{"UserLevel", 250, 250},
                    StoredCase{"DailyGameUserLevel", INT_MAX, StoredRanges::maxLevel},
                    StoredCase{"DailyGameUserLevel", INT_MIN, 0},
                    StoredCase{"DailyTargetUserLevel", INT_MAX, StoredRanges::maxLevel + 6},
                    StoredCase{"TotalBudget", INT_MIN, 0}, StoredCase{"TotalBudget", INT_MAX, INT_MAX},
                    StoredCase{"InterstitialCounter", INT_MAX, StoredRanges::maxCount},
                    StoredCase{"Tutorial", 7, 7}));

TEST(StoredRanges, AnAbsentKeyStillReadsAsTheDefaultGiven) {
    auto store = engine::PreferenceStore::InMemory();
    PlayerPrefs::SetStore(store.get());
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::userLevel, -5), -5);
    PlayerPrefs::SetStore(nullptr);
}

// Every scene that shows a level, advances it or rolls the day over opens and plays with the
// extreme values (the sanitizer build stopped on the first overflow).
struct ExtremeCase {
    const char* key;
    int value;
    const char* scene;
};

class ExtremeStoredValues : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeStoredValues, OpenTheScenesWithoutOverflow) {
    GameHarness game;
    game.Prefs().SetInt("FirstEnter", 1);
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(GetParam().key, GetParam().value);
    game.Load(GetParam().scene);
    game.Advance(8.0);
    EXPECT_FALSE(game.Runtime().ActiveSceneName().empty());
}

INSTANTIATE_TEST_SUITE_P(StoredRanges, ExtremeStoredValues,
                         testing::Values(ExtremeCase{"UserLevel", INT_MAX, "MainMenuScene"},
                                         ExtremeCase{"UserLevel", INT_MIN, "MainMenuScene"},
                                         ExtremeCase{"UserLevel", INT_MAX, "GameScene"},
                                         ExtremeCase{"UserLevel", INT_MIN, "GameScene"},
                                         ExtremeCase{"DailyGameUserLevel", INT_MAX, "MainMenuScene"},
                                         ExtremeCase{"DailyGameUserLevel", INT_MIN, "MainMenuScene"},
                                         ExtremeCase{"DailyGameUserLevel", INT_MAX, "LoadingScene"},
                                         ExtremeCase{"DailyGameUserLevel", INT_MIN, "LoadingScene"},
                                         ExtremeCase{"DailyTargetUserLevel", INT_MAX, "LoadingScene"},
                                         ExtremeCase{"TotalBudget", INT_MAX, "MainMenuScene"}));

}  // namespace
