#include "app/Bot.h"

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

LevelSystemInfo System(std::vector<std::vector<int>> titles) {
    LevelSystemInfo info;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        Title title;
        title.titleName = "T" + std::to_string(t);
        for (int count : titles[t]) {
            InnerTitle inner;
            inner.innerLevelCount = count;
            title.innerLevel.push_back(inner);
        }
        info.levelInfo.push_back(title);
    }
    return info;
}

// The bot keeps its own books: what a completed level pays comes from the level system and the
// award rule, never from the game's answer to the same question.
TEST(Bot, ReckonsTheInnerCategoryAwardFromTheLevelSystem) {
    struct Case {
        int level;
        int award;
    };
    // Title 0: inner categories of 3 and 2 levels; title 1: an empty one (it still counts as
    // passed), then 4 levels, then 1.
    const LevelSystemInfo small = System({{3, 2}, {0, 4, 1}});
    const Case cases[] = {
        {0, 0},   {1, 0},   {2, 50},  // inner category 0
        {3, 0},   {4, 50},            // 1
        {5, 0},   {8, 100},           // 3, after the empty 2
        {9, 150},                     // 4
        {10, 0},  {-1, 0},            // outside the game
    };
    for (const Case& c : cases) EXPECT_EQ(Bot::InnerCategoryAward(small, c.level), c.award) << c.level;

    // Thirteen one-level inner categories: the award climbs in pairs and stops at 300.
    const LevelSystemInfo ones = System({std::vector<int>(13, 1)});
    const int climb[] = {50, 50, 100, 100, 150, 150, 200, 200, 250, 250, 300, 300, 300};
    for (int level = 0; level < 13; ++level)
        EXPECT_EQ(Bot::InnerCategoryAward(ones, level), climb[level]) << level;
}

// A run from a fresh data folder goes through the real start-up: the loading screen's first-run
// values and the day are in the store afterwards, which a direct load of the game scene never writes.
TEST(Bot, PlaysThroughTheRealStartUp) {
    test::TempDir dir;
    Bot::Options options;
    options.levels = 2;
    options.chaos = 5;
    options.dataDir = dir.Path();
    options.progressBar = false;
    Bot bot(options);
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    EXPECT_EQ(bot.CompletedLevels(), 2);
    auto store = engine::PreferenceStore::Open(dir.Path() / "prefs.sqlite3");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("FirstEnter"), 1);
    EXPECT_TRUE(store->HasKey("Today"));
    EXPECT_EQ(store->GetInt("UserLevel"), 2);
}

}  // namespace
