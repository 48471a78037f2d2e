#pragma once
// The analytics a test's game sent, read back by the game's operation: each operation is known by
// the app-events event it sends and that event's integer parameters, in order.
//
//     test::SentEvents events;             // installs a fresh record for the test's lifetime
//     ... play ...
//     EXPECT_EQ(events.Count("SendLevelUpLog"), 1);
//     EXPECT_EQ(events.Last("SendLevelUpLog"), std::vector<int>{4});
//
// The names and parameters themselves are checked by the catalogue's own tests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"

namespace test {

class SentEvents {
public:
    SentEvents() : own_(std::make_unique<engine::RecordingAnalytics>()), record_(own_.get()) {
        engine::Services::Install(static_cast<engine::AnalyticsService*>(record_));
    }
    // Reads a record someone else installed (the game harness's).
    explicit SentEvents(engine::RecordingAnalytics& record) : record_(&record) {}
    ~SentEvents() {
        if (own_ && &engine::Services::Analytics() == own_.get())
            engine::Services::Install(static_cast<engine::AnalyticsService*>(nullptr));
    }
    SentEvents(const SentEvents&) = delete;
    SentEvents& operator=(const SentEvents&) = delete;

    engine::RecordingAnalytics& Record() { return *record_; }
    const engine::RecordingAnalytics& Record() const { return *record_; }
    void Clear() { record_->events.clear(); }

    int Count(std::string_view operation) const {
        const Sign& sign = SignOf(operation);
        return record_->Count(sign.service, sign.event);
    }
    // The integer parameters of the latest such operation; empty when there was none.
    std::vector<int> Last(std::string_view operation) const {
        const Sign& sign = SignOf(operation);
        const engine::AnalyticsEvent* e = record_->Last(sign.service, sign.event);
        std::vector<int> values;
        if (!e) return values;
        for (const auto& name : sign.ints) values.push_back(static_cast<int>(e->Int(name).value_or(-999999)));
        return values;
    }

private:
    struct Sign {
        const char* service;
        const char* event;
        std::vector<std::string> ints;
    };
    static const Sign& SignOf(std::string_view operation) {
        using engine::AnalyticsEvent;
        static const std::map<std::string, Sign, std::less<>> signs = {
            {"TutorialBegin", {AnalyticsEvent::kCustomEvents, "Tutorial Begin", {}}},
            {"TutorialCompleted", {AnalyticsEvent::kCustomEvents, "Tutorial Completed", {}}},
            {"SendInfoShareLog", {AnalyticsEvent::kAppEvents, "InfoShared", {}}},
            {"RewardAdWatched", {AnalyticsEvent::kAppEvents, "fb_mobile_content_view", {"fb_level"}}},
            {"SendAchievementLog",
             {AnalyticsEvent::kAppEvents, "fb_mobile_achievement_unlocked", {"Level", "PlayerLevel"}}},
            {"SendAchievementClaimLog",
             {AnalyticsEvent::kAppEvents, "AchievementClaimed", {"Level", "PlayerLevel"}}},
            {"SendGameCompleteLog", {AnalyticsEvent::kAppEvents, "GameCompleted", {"CategoryIndex"}}},
            {"SendCategoryCompleteLog", {AnalyticsEvent::kAppEvents, "CategoryCompleted", {"CategoryIndex"}}},
            {"SendSubCategoryCompleteLog",
             {AnalyticsEvent::kAppEvents, "SubCategoryCompleted", {"CategoryIndex"}}},
            {"SendDailyCompleteLog",
             {AnalyticsEvent::kAppEvents, "DailyPuzzleCompleted", {"DailyPuzzleIndex"}}},
            {"SendLevelUpLog", {AnalyticsEvent::kAppEvents, "LevelCompleted", {"Value"}}},
            {"SendHintUsageLog", {AnalyticsEvent::kAppEvents, "HintUsage", {"Level"}}},
            {"SendAutoSolveUsageLog", {AnalyticsEvent::kAppEvents, "AutoSolve", {"Level"}}},
            {"SendDailyRewardLog", {AnalyticsEvent::kAppEvents, "DailyRewardCollected", {"Day"}}},
        };
        static const Sign unknown{"", "", {}};
        auto it = signs.find(operation);
        if (it == signs.end()) {
            ADD_FAILURE() << "no analytics operation named " << operation;
            return unknown;
        }
        return it->second;
    }

    std::unique_ptr<engine::RecordingAnalytics> own_;
    engine::RecordingAnalytics* record_;
};

}  // namespace test
