/*
 * Checks that a RecordingAnalytics keeps its calls in memory and, when it is given a path, also
 * appends them to a file as one JSON object per line. The file is read back with LinesOf, the
 * memory through events, Count and Last. Parameters carry their own type from the call to the
 * record, and reading them as another type gives nothing.
 */
#include "platform/services/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

using namespace engine;

namespace {

// A file that does not exist gives an empty list, because getline fails at once on a stream that
// did not open.
std::vector<Json> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

}  // namespace

TEST(RecordingAnalytics, EachCallIsOneJsonLineWithTheServiceAndTypedParameters) {
    test::TempDir dir;
    // Nothing here creates the logs folder, so the recorder has to do it before it can write a
    // line.
    const auto file = dir.Path() / "logs" / "analytics.jsonl";
    {
        RecordingAnalytics analytics(file);
        // The explicit std::int64_t is recorded as int64, while the plain literals in the next
        // calls become int32.
        analytics.LogEvent("RewardAd-InGame", AppAnalytics::Params{{"level", std::int64_t{7}}});
        analytics.LogAppEvent("InfoShared", std::nullopt, AppEvents::Params{{"Title", "Meyveler"}, {"N", 3}});
        analytics.LogCustomEvent("HintUsage", {{"LevelIndex", 8}});
        analytics.LogLevelEnd("42", std::nullopt, std::nullopt, {});
        analytics.SetCurrentScreen("DailyGameScene", "DailyGameScene");
    }
    const auto lines = LinesOf(file);
    ASSERT_EQ(lines.size(), 5u);
    // Comparing the dumped text pins the order of the keys as well as their names and values.
    EXPECT_EQ(lines[0].dump(), R"({"service":"AppAnalytics","kind":"event","name":"RewardAd-InGame",)"
                               R"("params":[{"name":"level","type":"int64","value":7}]})");
    EXPECT_EQ(
        lines[1].dump(),
        R"({"service":"AppEvents","kind":"event","name":"InfoShared","params":[)"
        R"({"name":"Title","type":"string","value":"Meyveler"},{"name":"N","type":"int32","value":3}]})");
    EXPECT_EQ(lines[2]["service"], "CustomEvents");
    EXPECT_EQ(lines[2]["params"][0]["type"], "int32");
    EXPECT_EQ(lines[3]["kind"], "levelEnd");
    // An absent optional leaves its key out altogether instead of writing a null.
    EXPECT_FALSE(lines[3].contains("score")) << "a level end without a score says nothing of one";
    EXPECT_EQ(lines[4]["screenClass"], "DailyGameScene");

    // A later run appends to the same log.
    RecordingAnalytics again(file);
    again.LogEvent("tutorial_begin");
    // Read while the second recorder is still alive, so a line must have reached the file when the
    // logging call returns. 5 old lines + 1 new = 6.
    EXPECT_EQ(LinesOf(file).size(), 6u);
    EXPECT_EQ(again.events.size(), 1u) << "memory holds this run only";
}

TEST(RecordingAnalytics, AnUnwritableLogKeepsTheEventsInMemory) {
    test::TempDir dir;
    // A folder where the file should be: it cannot be opened for writing.
    std::filesystem::create_directories(dir.Path() / "analytics.jsonl");
    RecordingAnalytics analytics(dir.Path() / "analytics.jsonl");
    analytics.LogCustomEvent("Tutorial Begin", {});
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.Count(AnalyticsEvent::kCustomEvents, "Tutorial Begin"), 1);
}

TEST(RecordingAnalytics, TheAppEventsStartOnceAndTheirCompletionRuns) {
    RecordingAnalytics analytics;
    EXPECT_FALSE(analytics.IsInitialized());
    int done = 0;
    analytics.Initialize([&done] { ++done; });
    EXPECT_TRUE(analytics.IsInitialized());
    // The completion has already run when Initialize returns; no frame or clock is involved.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(analytics.Count(AnalyticsEvent::kAppEvents, "", "initialize"), 1);
}

TEST(RecordingAnalytics, ParametersReadBackOnlyAsTheirOwnType) {
    RecordingAnalytics analytics;
    analytics.LogAppEvent("E", std::nullopt, AppEvents::Params{{"Title", "7"}, {"Level", 7}});
    const AnalyticsEvent* e = analytics.Last(AnalyticsEvent::kAppEvents, "E");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Int("Level"), 7);
    // Nothing is converted: the text "7" is no integer and the number 7 is no text, though they
    // look alike. A missing name gives the same empty result as a wrong type.
    EXPECT_FALSE(e->Int("Title"));
    EXPECT_EQ(e->Text("Title"), "7");
    EXPECT_FALSE(e->Text("Level"));
    EXPECT_FALSE(e->Int("Missing"));
}
