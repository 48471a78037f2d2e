// The driver's view of the outside services: the analytics sent and the reminders pending.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "content/Constants.h"
#include "platform/services/Services.h"
#include "platform/services/StoredNotifications.h"
#include "services/EventManager.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "support/game/GameHarness.h"

namespace {

using Json = Driver::Json;

// Runs the driver inside the test process, over the harness's own runtime and preference store, so
// a test can mix driver commands with direct calls into the game and look at both sides.
class DriverServices : public testing::Test {
protected:
    // One command line in, one answer out. The parse throws on an answer that is not JSON, which
    // fails the test at that command.
    Json Send(const std::string& line) { return Json::parse(driver.HandleLine(line)); }

    GameHarness game;
    // Declared after the harness because it is built from the harness's runtime and store; members
    // are destroyed in reverse, so the driver also goes first.
    Driver driver{game.Runtime(), game.Prefs(), [] {}};
};

TEST_F(DriverServices, EventsListsWhatTheAnalyticsWereSentAndCanForgetIt) {
    ASSERT_TRUE(Send(R"({"cmd":"load","scene":"MainMenuScene"})")["ok"].get<bool>());
    EventManager::instance->SendLevelUpLog(42);
    Json answer = Send(R"({"cmd":"events"})");
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    const Json& events = answer["events"];
    ASSERT_TRUE(events.is_array());
    ASSERT_EQ(events.size(), game.analytics.events.size());
    // Comparing the dumped text pins the order of the keys as well as their values. The level, 42,
    // is expected twice, as Value and as Index.
    EXPECT_EQ(events.back().dump(),
              R"({"service":"AppEvents","kind":"event","name":"LevelCompleted","params":[)"
              R"({"name":"Value","type":"int32","value":42},{"name":"Index","type":"int32","value":42}]})");
    bool menuReported = false;
    for (const Json& e : events) menuReported |= e["kind"] == "screen" && e["name"] == "MainMenuScene";
    EXPECT_TRUE(menuReported);

    // A clear that is not a boolean is refused and must forget nothing: the next command still
    // finds the events. That one returns the list it clears, so only the answer after it is empty.
    EXPECT_FALSE(Send(R"({"cmd":"events","clear":"yes"})")["ok"].get<bool>());
    EXPECT_FALSE(Send(R"({"cmd":"events","clear":true})")["events"].empty());
    EXPECT_TRUE(Send(R"({"cmd":"events"})")["events"].empty());
}

TEST_F(DriverServices, NotificationsListsTheRemindersPendingInTheStoreWithTheirTimes) {
    // Keeps its reminders in the harness's store and takes its times from the runtime's clock, the
    // same two the driver works on.
    engine::StoredNotifications stored(game.Prefs(), game.Runtime().GetClock());
    engine::Services::Install(&stored);
    EXPECT_EQ(Send(R"({"cmd":"notifications"})")["notifications"], Json::array());

    ASSERT_TRUE(Send(R"({"cmd":"prefs.set","key":"UserLevel","int":6})")["ok"].get<bool>());
    // The fixed day makes the dates below exact, and puts the reminder across a month's end: 30
    // March plus 48 hours is 1 April.
    ASSERT_TRUE(Send(R"({"cmd":"date","date":"2026-03-30"})")["ok"].get<bool>());
    ASSERT_TRUE(Send(R"({"cmd":"load","scene":"MainMenuScene"})")["ok"].get<bool>());
    ASSERT_TRUE(Send(R"({"cmd":"pause","value":true})")["ok"].get<bool>());
    // The resume makes the next command a second pause rather than a repeat of the first.
    ASSERT_TRUE(Send(R"({"cmd":"pause","value":false})")["ok"].get<bool>());
    ASSERT_TRUE(Send(R"({"cmd":"pause","value":true})")["ok"].get<bool>());

    Json answer = Send(R"({"cmd":"notifications"})");
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    ASSERT_EQ(answer["notifications"].size(), 1u) << "two pauses, one two-day reminder";
    const Json& n = answer["notifications"][0];
    EXPECT_EQ(n["id"], 1);
    EXPECT_EQ(n["title"], "Tessaroon");
    EXPECT_EQ(n["scheduledOn"], "2026-03-30");
    EXPECT_EQ(n["firesOn"], "2026-04-01");
    EXPECT_DOUBLE_EQ(n["firesAt"].get<double>(), n["scheduledAt"].get<double>() + 48 * 3600.0);
    EXPECT_EQ(n["firesTime"], n["scheduledTime"]) << "two whole days on, at the same time of day";
    EXPECT_EQ(answer["now"]["date"], "2026-03-30");
    EXPECT_EQ(answer["now"]["time"], n["scheduledTime"]) << "the answer came in the frame of the pause";
    // The installed object is a local of this test, so it is taken out before it is destroyed. The
    // cast gives the null its service type.
    engine::Services::Install(static_cast<engine::NotificationService*>(nullptr));
}

// A missing "ok" counts as false, so the eof object that the send helper below makes up for a
// closed pipe reads as a failure.
bool Ok(const Json& answer) {
    return answer.value("ok", false);
}

// The real binary, driven: its analytics go to a log in the data folder, its reminders to the store.
TEST(DrivenServices, AnalyticsLandInTheDataFolderAndRemindersInTheStore) {
    // Declared outside the block so that the folder outlives the game and its log can be read
    // afterwards.
    test::TempDir data;
    {
        test::ChildProcess game({TESS_BINARY_DIR "/bin/tessaroon", "--drive", "--scene", "TestScene",
                                 "--data-dir", data.Path().string()});
        ASSERT_TRUE(game.Started());
        auto send = [&game](const std::string& line) {
            game.WriteLine(line);
            bool eof = false;
            const std::string answer = game.ReadLine(20000, &eof);
            return eof ? Json{{"eof", true}} : Json::parse(answer, nullptr, false);
        };
        // Both values are stored before the loading scene starts, so they are in place when the
        // start-up runs.
        EXPECT_TRUE(Ok(send(R"({"cmd":"prefs.set","key":"UserLevel","int":6})")));
        EXPECT_TRUE(Ok(send(R"({"cmd":"prefs.set","key":"NotifyMinLevel","int":5})")));
        EXPECT_TRUE(Ok(send(R"({"cmd":"load","scene":"LoadingScene"})")));
        // Game time for the start-up to run through to the main menu, whose screen event is looked
        // for below.
        EXPECT_TRUE(Ok(send(R"({"cmd":"advance","seconds":8})")));

        Json pending = send(R"({"cmd":"notifications"})");
        ASSERT_TRUE(Ok(pending)) << pending.dump();
        std::vector<int> ids;
        for (const Json& n : pending["notifications"]) ids.push_back(n["id"].get<int>());
        // The comparison is by order too. Id 1, the reminder a pause leaves in the test above, is
        // absent because nothing pauses here.
        EXPECT_EQ(ids, (std::vector<int>{0, 2})) << "the start-up reminders";

        Json events = send(R"({"cmd":"events"})");
        ASSERT_TRUE(Ok(events)) << events.dump();
        bool menuReported = false;
        for (const Json& e : events["events"])
            menuReported |= e["kind"] == "screen" && e["name"] == "MainMenuScene";
        EXPECT_TRUE(menuReported) << events.dump();
        EXPECT_TRUE(Ok(send(R"({"cmd":"quit"})")));
    }
    std::ifstream log(data.Path() / "analytics.jsonl");
    ASSERT_TRUE(log.good());
    int lines = 0;
    bool menuLogged = false;
    for (std::string line; std::getline(log, line); ++lines) {
        const Json e = Json::parse(line, nullptr, false);
        // Parsing without exceptions turns a broken or cut-off line into a discarded value, so
        // this check has to come before its keys are read.
        ASSERT_FALSE(e.is_discarded()) << line;
        menuLogged |= e["kind"] == "screen" && e["name"] == "MainMenuScene";
    }
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(menuLogged);
}

}  // namespace
