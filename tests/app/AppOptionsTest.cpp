#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<AppOptions> Parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "tessaroon");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto options = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return options;
}

}  // namespace

TEST(AppOptions, ReadsEveryOption) {
    int exitCode = -1;
    auto o = Parse({"--headless", "--data-dir", "/tmp/d", "--scene", "GameScene", "--seed", "9", "--frames", "120",
                    "--settings", "/tmp/s.json", "--privacy-policy", "https://p.example"},
                   exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(o->headless);
    EXPECT_FALSE(o->drive);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->scene, "GameScene");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->settingsFile, "/tmp/s.json");
    EXPECT_EQ(o->privacyPolicy, "https://p.example");
}

TEST(AppOptions, StartsWithTheSplashByDefault) {
    int exitCode = -1;
    auto o = Parse({}, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "SplashScene");
    EXPECT_TRUE(o->dataDir.empty());
}

TEST(AppOptions, BadCommandLinesEndTheProcessWithAnError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "-1"}, {"--seed", "many"}, {"--after", "2"}, {"--chaos", "3"}, {"--no-such-option"},
    };
    for (const auto& args : bad) {
        int exitCode = 0;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0];
        EXPECT_NE(exitCode, 0) << args[0];
    }
    int exitCode = -1;
    EXPECT_FALSE(Parse({"--version"}, exitCode));
    EXPECT_EQ(exitCode, 0);
}
