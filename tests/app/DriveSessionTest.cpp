// The real binary in --drive mode: what automated QA sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the program as a child process and talks to it in lockstep, one line out and one line back.
// Two sessions on the same data folder must follow each other, so the tests end the first process
// before they build the second.
class DriveSession {
public:
    explicit DriveSession(const test::TempDir& dataDir)
        : game_({TESS_BINARY_DIR "/bin/tessaroon", "--drive", "--scene", "TestScene", "--data-dir",
                 dataDir.Path().string()}) {}

    // Sends one line and parses the one answer it gets.
    Json Send(const std::string& line) {
        game_.WriteLine(line);
        // End of input is reported as an object without an "ok" member, so Ok() reads it as a
        // failure instead of the test waiting for an answer that cannot come.
        bool eof = false;
        std::string answer = game_.ReadLine(20000, &eof);
        if (eof) return Json{{"eof", true}};
        // The last argument turns parse exceptions off: a malformed answer becomes a discarded
        // value, and the expectation below can print the raw text.
        Json parsed = Json::parse(answer, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not a JSON answer: " << answer;
        return parsed;
    }
    test::ChildProcess& Process() { return game_; }

private:
    test::ChildProcess game_;
};

// A missing "ok" counts as false, which covers the end-of-input object from Send.
bool Ok(const Json& answer) {
    return answer.value("ok", false);
}

}  // namespace

TEST(DriveSession, AValueSetInOneRunIsReadInTheNext) {
    test::TempDir data;
    {
        DriveSession game(data);
        ASSERT_TRUE(game.Process().Started());
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"prefs.set","key":"UserLevel","int":7})")));
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"prefs.set","key":"DifficultyPoint","float":2.5})")));
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"prefs.set","key":"GiftList","string":"1-2-3"})")));

        Json advanced = game.Send(R"({"cmd":"advance","seconds":0.5})");
        EXPECT_TRUE(Ok(advanced));
        // Half a second at 60 frames a second is 30 frames. The answer carries the running frame
        // count, which includes frames from before this command, hence "at least".
        EXPECT_GE(advanced.value("frame", 0), 30);

        Json state = game.Send(R"({"cmd":"state"})");
        EXPECT_TRUE(Ok(state));
        EXPECT_EQ(state.value("scene", ""), "TestScene");
        EXPECT_TRUE(state["objects"].is_array() && !state["objects"].empty());

        Json bad = game.Send("this is not json");
        EXPECT_FALSE(Ok(bad));
        EXPECT_TRUE(bad.contains("error"));
        EXPECT_FALSE(Ok(game.Send(R"({"cmd":"fly"})")));
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"advance","frames":1})"))) << "the driver goes on after errors";

        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"quit"})")));
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    {
        DriveSession game(data);
        Json level = game.Send(R"({"cmd":"prefs.get","key":"UserLevel"})");
        EXPECT_EQ(level.value("type", ""), "int");
        EXPECT_EQ(level.value("value", 0), 7);
        // The type is stored with the value, so a float must not come back as an int or a string.
        // 2.5 is exact in binary, so nothing is lost on the way.
        Json difficulty = game.Send(R"({"cmd":"prefs.get","key":"DifficultyPoint"})");
        EXPECT_EQ(difficulty.value("type", ""), "float");
        EXPECT_FLOAT_EQ(difficulty.value("value", 0.0f), 2.5f);
        Json gifts = game.Send(R"({"cmd":"prefs.get","key":"GiftList"})");
        EXPECT_EQ(gifts.value("type", ""), "string");
        EXPECT_EQ(gifts.value("value", ""), "1-2-3");
        EXPECT_EQ(game.Send(R"({"cmd":"prefs.get","key":"Nothing"})").value("type", ""), "none");
        game.Process().CloseInput();  // the end of the input ends the run like quit
        EXPECT_EQ(game.Process().Wait(), 0);
    }
}

TEST(DriveSession, AValueWrittenJustBeforeTheInputEndsIsKept) {
    test::TempDir data;
    {
        DriveSession game(data);
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"prefs.set","key":"TotalBudget","int":500})")));
        // No advance is sent after the write, so the value has to be kept without a driven frame
        // to commit it. Waiting for the exit makes sure the first process is done with the store
        // before the next one opens it.
        game.Process().CloseInput();
        EXPECT_EQ(game.Process().Wait(), 0);
    }
    DriveSession game(data);
    EXPECT_EQ(game.Send(R"({"cmd":"prefs.get","key":"TotalBudget"})").value("value", 0), 500);
}

// The game commits the store at the end of every frame, so a process killed outright (a phone
// dropping the app) a few frames after a write still has it on the next start.
TEST(DriveSession, AValueSurvivesAKillAFewFramesLater) {
    test::TempDir data;
    {
        DriveSession game(data);
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"prefs.set","key":"TotalBudget","int":650})")));
        // These frames give the end-of-frame commit its chance. Kill then skips the quit path, so
        // the value cannot owe its survival to a save on exit.
        EXPECT_TRUE(Ok(game.Send(R"({"cmd":"advance","frames":3})")));
        game.Process().Kill();
    }
    DriveSession game(data);
    EXPECT_EQ(game.Send(R"({"cmd":"prefs.get","key":"TotalBudget"})").value("value", 0), 650);
}
