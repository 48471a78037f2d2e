#include "app/Bot.h"

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

Bot::Options Quiet(const test::TempDir& dir, int levels) {
    Bot::Options options;
    options.levels = levels;
    options.dataDir = dir.Path();
    options.progressBar = false;
    return options;
}

// A run from a fresh data folder goes through the real start-up: the loading screen's first-run
// values and the day are in the store afterwards, which a direct load of the game scene never writes.
TEST(Bot, PlaysThroughTheRealStartUp) {
    test::TempDir dir;
    Bot::Options options = Quiet(dir, 2);
    options.chaos = 5;
    Bot bot(options);
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    EXPECT_EQ(bot.CompletedLevels(), 2);
    auto store = engine::PreferenceStore::Open(dir.Path() / "prefs.sqlite3");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("FirstEnter"), 1);
    EXPECT_TRUE(store->HasKey("Today"));
    EXPECT_EQ(store->GetInt("UserLevel"), 2);
}

struct Ending {
    std::uint64_t store, frame;
    bool operator==(const Ending&) const = default;
};

Ending SeededRun(std::uint32_t seed) {
    test::TempDir dir;
    Bot::Options options = Quiet(dir, 3);
    options.seed = seed;
    options.chaos = seed;  // leaving, pausing and quitting on the way must not disturb the outcome either
    Bot bot(options);
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    return {bot.StoreHash(), bot.FrameHash()};
}

// Everything runs on the manual clock and the seeded generators, so a seeded run of a few levels
// ends the same every time: the same saved store and the same last frame, to the last value.
TEST(Bot, ASeededRunEndsTheSameEveryTime) {
    const Ending first = SeededRun(11);
    const Ending again = SeededRun(11);
    EXPECT_EQ(again.store, first.store);
    EXPECT_EQ(again.frame, first.frame);
    // The fingerprints see the boards: another seed cuts and places them differently.
    EXPECT_NE(SeededRun(12).frame, first.frame);
}

// The menu's rewards are the bot's too: it takes the waiting spin of the wheel and collects the waiting
// award, and its books of the gem balance count both (a run that ends is a run whose books held).
TEST(Bot, BooksTheWheelsGiftAndTheAchievementsAward) {
    test::TempDir dir;
    {
        auto store = engine::PreferenceStore::Open(dir.Path() / "prefs.sqlite3");
        ASSERT_NE(store, nullptr);
        store->SetInt("TotalBudget", 100);
        store->SetString(
            "Achievements",
            R"({"saveAchievementInfoList":[{"canCollect":true,"isCollected":false,"isFinished":false,)"
            R"("sendEvent":true,"progress":30,"starLevel":0,"id":"words_found"}]})");
        store->Save();
    }
    Bot bot(Quiet(dir, 2));
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    auto store = engine::PreferenceStore::Open(dir.Path() / "prefs.sqlite3");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("DailyWheelCount"), 0);  // the first day's spin was taken
    EXPECT_NE(store->GetString("GiftList"), "");
    EXPECT_NE(store->GetString("Achievements").find(R"("starLevel":1,"id":"words_found")"), std::string::npos)
        << store->GetString("Achievements");
    EXPECT_GT(store->GetInt("TotalBudget"), 100 + 50);
}

// A chaos run meets the ads as a player does: it watches free-gems videos to their end and closes
// others early, and buys the wheel's spin with a video; its books count 150 gems for each video
// watched to the end and nothing for one closed early (a run that ends is a run whose books held).
TEST(Bot, AChaosRunWatchesAndAbandonsVideosAndBooksWhatTheyPay) {
    test::TempDir dir;
    Bot::Options options = Quiet(dir, 8);
    options.chaos = 5;
    Bot bot(options);
    EXPECT_EQ(bot.Run(), 0) << bot.Failure();
    EXPECT_GT(bot.VideosWatched(), 0);
    EXPECT_GT(bot.VideosClosedEarly(), 0);
    EXPECT_GT(bot.WheelSpinsBought(), 0);
}

}  // namespace
