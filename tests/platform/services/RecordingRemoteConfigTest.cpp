/*
 * Exercises a fetch whose answer is delivered by the test, once from a second thread and once as a
 * failure. The reader polls IsReady and reads values after it turns true.
 */
#include "platform/services/RecordingRemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using engine::RecordingRemoteConfig;

TEST(RecordingRemoteConfig, ValuesAreReadableOnceTheFlagIsSetFromAnotherThread) {
    RecordingRemoteConfig config;
    std::atomic<bool> callbackRan{false};
    config.Fetch("https://config.example/tessaroon", [&](bool ok) { callbackRan = ok; });
    EXPECT_FALSE(config.IsReady());
    EXPECT_EQ(config.GetString("HiddenCategories", "none"), "none");

    std::thread network([&] { config.Deliver({{"HiddenCategories", "3,7"}}); });
    while (!config.IsReady()) std::this_thread::yield();  // the main thread polls, as the game does
    EXPECT_EQ(config.GetString("HiddenCategories"), "3,7");
    // IsReady tells nothing about the callback; the join guarantees that it has finished before
    // callbackRan is checked.
    network.join();
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(config.fetchedUrls.at(0), "https://config.example/tessaroon");
}

TEST(RecordingRemoteConfig, AFailedFetchIsReadyWithTheDefaults) {
    RecordingRemoteConfig config;
    bool answer = true;
    config.Fetch("https://config.example/tessaroon", [&](bool ok) { answer = ok; });
    // Values delivered with a false result are dropped: the caller's default comes back, not "1".
    config.Deliver({{"HiddenCategories", "1"}}, false);
    EXPECT_TRUE(config.IsReady());
    EXPECT_FALSE(answer);
    EXPECT_EQ(config.GetString("HiddenCategories", ""), "");
}
