/*
 * Pins down which analytics events each EventManager operation sends, to which of three services,
 * in what order and with which parameter types. The fixture starts one manager, throws away what
 * starting it sent, and lets a test compare the recorded events as text lines. A table runs one
 * operation per case against its full list of lines. Separate tests look at fields the text leaves
 * out, at the sign and width of integers, and at the start and resume calls that the fixture
 * discards.
 */
#include "services/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "support/EngineHarness.h"
#include "support/SentEvents.h"

namespace {

using engine::AnalyticsEvent;
using engine::AppAnalytics;

// One event as a line: "service kind name param:type=value ...", with the score and success of a
// level end when they are given.
std::string Line(const AnalyticsEvent& e) {
    // The hint event for level 8 reads "AppEvents event HintUsage Level:int32=8". The type is part
    // of the text, so a change from int32 to int64 fails a comparison even when the number stays
    // the same. The screen class and the value to sum are not written out; tests further down
    // check them.
    std::string line = e.service + " " + e.kind + " " + e.name;
    // Tests whether a score is present, not whether it is zero, so a score of 0 would still be
    // printed.
    if (e.score) line += " score=" + std::to_string(*e.score);
    if (e.success) line += std::string(" success=") + (*e.success ? "true" : "false");
    for (const auto& p : e.params) {
        line += " " + p.name + ":" + p.TypeName() + "=";
        std::visit(
            [&line](const auto& v) {
                // The choice has to be made at compile time: std::to_string has no overload for a
                // string, so a plain if would not compile for that alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    line += v;
                else
                    line += std::to_string(v);
            },
            p.value);
    }
    return line;
}

class Events : public testing::Test, public test::EngineHarness {
protected:
    Events() {
        // The recorder is a member and is therefore built before this body runs, early enough to
        // catch what the manager sends. The frame lets the manager start, so its start events are
        // in the record before it is cleared.
        Runtime().CreateObject("EventManager").Add<EventManager>();
        Frames(1);
        sent_.Clear();  // what starting sends is its own test
    }
    // Keeps the order of sending across the three services, which the catalogue relies on.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : sent_.Record().events) lines.push_back(Line(e));
        return lines;
    }
    test::SentEvents sent_;
};

// The service A names are the service's own; written out here so a change to them shows up.
const std::string kA = "AppAnalytics event ";
// Each prefix already contains the kind "event" and a trailing space, so a case appends just the
// event name. Screen reports and level ends have another kind and are spelled out in full.
const std::string kB = "AppEvents event ";
const std::string kC = "CustomEvents event ";

struct CatalogueCase {
    const char* name;
    // A function and not a set of arguments, because the operations take different parameters.
    std::function<void(EventManager&)> send;
    // The complete expected record, in order.
    std::vector<std::string> lines;
};

class Catalogue : public Events, public testing::WithParamInterface<CatalogueCase> {};

// Compares the whole list, so an extra, a lost or a reordered event fails as surely as a wrong
// value.
TEST_P(Catalogue, SendsTheseEventsInThisOrder) {
    GetParam().send(*EventManager::instance);
    EXPECT_EQ(Lines(), GetParam().lines);
}

// App analytics integers are int64, while those of the other two services are int32. Several
// operations send their one argument under two names: SendGameCompleteLog(9) gives level and
// CategoryIndex, both 9. RewardAdWatched turns its first argument into text, 0 into
// DailyGiftMultiplier and 1 into InGame; for another value, such as 5, the text is empty and the
// three events are still sent. A new operation needs a case here with its lines in the order they
// are sent.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, Catalogue,
    testing::Values(
        CatalogueCase{"SetCurrentScene",
                      [](EventManager& m) { m.SetCurrentScene("MainMenuScene"); },
                      {"AppAnalytics screen MainMenuScene"}},
        CatalogueCase{"TutorialBegin",
                      [](EventManager& m) { m.TutorialBegin(); },
                      {kC + "Tutorial Begin", kA + "tutorial_begin"}},
        CatalogueCase{"TutorialCompleted",
                      [](EventManager& m) { m.TutorialCompleted(); },
                      {kC + "Tutorial Completed", kA + "tutorial_complete",
                       kB + "fb_mobile_tutorial_completion fb_content_type:string=FirstTutorial "
                            "fb_content_id:string=0 fb_success:int32=1"}},
        CatalogueCase{"SendInfoShareLog",
                      [](EventManager& m) { m.SendInfoShareLog("Meyveler"); },
                      {kC + "Info Shared :Meyveler",
                       kA + "InfoShared content_type:string=Meyveler Title:string=Meyveler",
                       kB + "InfoShared Title:string=Meyveler"}},
        CatalogueCase{
            "RewardAdWatchedForASpin",
            [](EventManager& m) { m.RewardAdWatched(0, 7); },
            {kC + "RewardAd Watched : DailyGiftMultiplier", kA + "RewardAd-DailyGiftMultiplier level:int64=7",
             kB + "fb_mobile_content_view fb_content_type:string=RewardAd-DailyGiftMultiplier "
                  "fb_level:int32=7"}},
        CatalogueCase{
            "RewardAdWatchedForGems",
            [](EventManager& m) { m.RewardAdWatched(1, 12); },
            {kC + "RewardAd Watched : InGame", kA + "RewardAd-InGame level:int64=12",
             kB + "fb_mobile_content_view fb_content_type:string=RewardAd-InGame fb_level:int32=12"}},
        CatalogueCase{"RewardAdWatchedOfAnotherType",
                      [](EventManager& m) { m.RewardAdWatched(5, 3); },
                      {kC + "RewardAd Watched : ", kA + "RewardAd- level:int64=3",
                       kB + "fb_mobile_content_view fb_content_type:string=RewardAd- fb_level:int32=3"}},
        CatalogueCase{"SendAchievementLog",
                      [](EventManager& m) { m.SendAchievementLog("WordHunter", 2, 40); },
                      {kA + "unlock_achievement achievement_id:string=WordHunter item_id:string=WordHunter "
                            "Level:int64=2 PlayerLevel:int64=40",
                       kB + "fb_mobile_achievement_unlocked fb_description:string=WordHunter Level:int32=2 "
                            "PlayerLevel:int32=40"}},
        CatalogueCase{"SendAchievementClaimLog",
                      [](EventManager& m) { m.SendAchievementClaimLog("WordHunter", 3, 41); },
                      {kA + "AchievementClaimed achievement_id:string=WordHunter item_id:string=WordHunter "
                            "Level:int64=3 PlayerLevel:int64=41",
                       kB + "AchievementClaimed fb_description:string=WordHunter Level:int32=3 "
                            "PlayerLevel:int32=41"}},
        CatalogueCase{"SendGameCompleteLog",
                      [](EventManager& m) { m.SendGameCompleteLog(9); },
                      {kC + "GameCompleted : 9", kA + "GameCompleted level:int64=9 CategoryIndex:int64=9",
                       kB + "GameCompleted CategoryIndex:int32=9"}},
        CatalogueCase{
            "SendCategoryCompleteLog",
            [](EventManager& m) { m.SendCategoryCompleteLog(2); },
            {kC + "CategoryCompleted : 2", kA + "CategoryCompleted level:int64=2 CategoryIndex:int64=2",
             kB + "CategoryCompleted CategoryIndex:int32=2"}},
        CatalogueCase{
            "SendSubCategoryCompleteLogUsesTheCategoryIndexName",
            [](EventManager& m) { m.SendSubCategoryCompleteLog(3); },
            {kC + "SubCategoryCompleted : 3", kA + "SubCategoryCompleted level:int64=3 CategoryIndex:int64=3",
             kB + "SubCategoryCompleted CategoryIndex:int32=3"}},
        CatalogueCase{"SendDailyCompleteLog",
                      [](EventManager& m) { m.SendDailyCompleteLog(15); },
                      {kC + "DailyPuzzleCompleted : 15",
                       kA + "DailyPuzzleCompleted level:int64=15 DailyPuzzleIndex:int64=15",
                       kB + "DailyPuzzleCompleted DailyPuzzleIndex:int32=15"}},
        CatalogueCase{"SendLevelUpLogSendsTwoCustomEvents",
                      [](EventManager& m) { m.SendLevelUpLog(42); },
                      {"CustomEvents levelEnd 42", kC + "Level Completed : 42",
                       kA + "level_up level:int64=42", kB + "LevelCompleted Value:int32=42 Index:int32=42"}},
        CatalogueCase{"SendHintUsageLog",
                      [](EventManager& m) { m.SendHintUsageLog(8); },
                      {kC + "HintUsage LevelIndex:int32=8", kA + "HintUsage level:int64=8 Level:int64=8",
                       kB + "HintUsage Level:int32=8"}},
        CatalogueCase{"SendAutoSolveUsageLog",
                      [](EventManager& m) { m.SendAutoSolveUsageLog(11); },
                      {kC + "AutoSolve LevelIndex:int32=11", kA + "AutoSolve level:int64=11 Level:int64=11",
                       kB + "AutoSolve Level:int32=11"}},
        CatalogueCase{"SendDailyRewardLog",
                      [](EventManager& m) { m.SendDailyRewardLog(5); },
                      {kC + "Daily Reward Collected Day Index:int32=5",
                       kA + "DailyRewardCollected level:int64=5 Day:int64=5",
                       kB + "DailyRewardCollected Day:int32=5"}}),
    [](const testing::TestParamInfo<CatalogueCase>& info) { return info.param.name; });

// The screen class is not part of the text form, so the catalogue case for SetCurrentScene cannot
// see it.
TEST_F(Events, TheScreenReportNamesTheScreenAsItsClassToo) {
    EventManager::instance->SetCurrentScene("ClassicGameScene_12");
    ASSERT_EQ(sent_.Record().events.size(), 1u);
    EXPECT_EQ(sent_.Record().events[0].screenClass, "ClassicGameScene_12");
}

TEST_F(Events, ALevelEndCarriesNoScoreNoSuccessAndNoAttributes) {
    EventManager::instance->SendLevelUpLog(42);
    // The level is the event's name here and "levelEnd" its kind. The kind is needed to tell it
    // from the other custom event that the same call sends.
    const AnalyticsEvent* end = sent_.Record().Last(AnalyticsEvent::kCustomEvents, "42", "levelEnd");
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->score);
    EXPECT_FALSE(end->success);
    EXPECT_TRUE(end->params.empty());
}

// The value to sum does not appear in the text form either, so it is checked on the events
// themselves.
TEST_F(Events, NoAppEventCarriesAValueToSum) {
    auto& m = *EventManager::instance;
    m.TutorialCompleted();
    m.SendInfoShareLog("T");
    m.RewardAdWatched(1, 2);
    m.SendAchievementLog("A", 1, 2);
    m.SendAchievementClaimLog("A", 1, 2);
    m.SendDailyCompleteLog(1);
    m.SendLevelUpLog(1);
    m.SendHintUsageLog(1);
    m.SendDailyRewardLog(1);
    int appEvents = 0;
    for (const auto& e : sent_.Record().events) {
        if (e.service != AnalyticsEvent::kAppEvents) continue;
        ++appEvents;
        EXPECT_FALSE(e.valueToSum) << e.name;
    }
    // Nine calls send one app event apiece. Without this count the loop would also pass if no app
    // event had been recorded.
    EXPECT_EQ(appEvents, 9);
}

// A negative argument shows how the widening is done: passing through an unsigned 32-bit value
// would turn -1 into 4294967295.
TEST_F(Events, TheAppAnalyticsIntegersAreWidenedWithTheirSign) {
    EventManager::instance->SendHintUsageLog(-1);
    const AnalyticsEvent* a = sent_.Record().Last(AnalyticsEvent::kAppAnalytics, "HintUsage");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Int("level"), -1);
    // The stored alternative is checked directly, because reading the number through Int does not
    // show which integer type was recorded. The first parameter is "level", as in the catalogue.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(a->params[0].value));
}

// The app-events service is started once and told of every return to the front.
TEST(EventManagerLifecycle, StartsTheAppEventsOnceAndActivatesOnStartAndEveryResume) {
    // Builds its own harness instead of using the fixture, which clears the very start events this
    // test is about. The recorder is created before the manager so that it misses nothing.
    test::EngineHarness harness;
    test::SentEvents sent;
    // Reads the record afresh at each call, so the lists compared below grow: two entries after
    // the start, four after two returns to the front.
    auto lifecycle = [&sent] {
        std::vector<std::string> kinds;
        for (const auto& e : sent.Record().events)
            if (e.service == AnalyticsEvent::kAppEvents) kinds.push_back(e.kind);
        return kinds;
    };
    harness.Runtime().CreateObject("EventManager").Add<EventManager>();
    // A copy a later scene brings goes away without a word to the service.
    harness.Runtime().CreateObject("EventManager").Add<EventManager>();
    // By now both managers have had their chance to start, and still just one initialize and one
    // activate are recorded.
    harness.Frames(2);
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"initialize", "activate"}));

    harness.Runtime().SendApplicationPause(true);
    EXPECT_EQ(lifecycle().size(), 2u) << "a pause tells nothing";
    // Each return to the front adds one activate, while initialize stays at one however often the
    // app is paused.
    harness.Runtime().SendApplicationPause(false);
    harness.Runtime().SendApplicationPause(true);
    harness.Runtime().SendApplicationPause(false);
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"initialize", "activate", "activate", "activate"}));
}

}  // namespace
