#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Bot.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

struct LessonRun {
    const char* name;
    int levels;
    std::optional<std::uint32_t> chaos;
    int stageAfter;  // the first level teaches one lesson, the second the other two
};

class BotLessons : public testing::TestWithParam<LessonRun> {};

// A new player's first two levels carry the three lessons: the bot follows them from the very first
// start, with and without disturbances, and its books hold throughout (the free hints cost nothing).
TEST_P(BotLessons, AFreshPlayerIsTaughtAndTheBooksHold) {
    const LessonRun& c = GetParam();
    test::TempDir dir;
    Bot::Options options;
    options.levels = c.levels;
    options.dataDir = dir.Path();
    options.progressBar = false;
    options.chaos = c.chaos;
    Bot bot(options);
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    EXPECT_EQ(bot.CompletedLevels(), c.levels);
    auto store = engine::PreferenceStore::Open(dir.Path() / "prefs.sqlite3");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Tutorial"), c.stageAfter);
    EXPECT_EQ(store->GetInt("UserLevel"), c.levels);
}

INSTANTIATE_TEST_SUITE_P(Runs, BotLessons,
                         testing::Values(LessonRun{"FirstLevel", 1, std::nullopt, 1},
                                         LessonRun{"TwoLevels", 2, std::nullopt, 3},
                                         LessonRun{"TwoLevelsChaos5", 2, 5u, 3},
                                         LessonRun{"TwoLevelsChaos9", 2, 9u, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
