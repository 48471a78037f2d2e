/*
 * Feeds JSON command lines straight to Driver::HandleLine and checks both the answer and what the
 * command did to the game behind it: scenes, clock, stored values, random seeds, taps and app
 * events. Most tests share a fixture that joins one harness, one driver and a counter for quit
 * requests. The board tests build their own harness, since they need a chosen clock or a fixed set
 * of bubbles. Seeds and the bubble finder live in static hooks that outlast a test, so the tests
 * that set them also put them back.
 */
#include "app/Driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/LevelWords.h"
#include "platform/core/Random.h"
#include "platform/data/Text.h"
#include "platform/qa/DriverHooks.h"
#include "platform/ui/Button.h"
#include "scenes/TestScene.h"
#include "support/game/GameHarness.h"

namespace {

using Json = Driver::Json;

// Counts the app events it gets.
class AppEventProbe : public engine::Component {
public:
    int pauses = 0, resumes = 0, focusLost = 0, focusGained = 0;
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the member.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnApplicationFocus(bool focused) override { ++(focused ? focusGained : focusLost); }
};

class DriverTest : public testing::Test {
protected:
    Json Send(const std::string& line) { return Json::parse(driver.HandleLine(line)); }
    // Looks the component up afresh on each call, so after a reload it gives the new scene's
    // instance. It dereferences the result, so TestScene must be loaded first.
    TestScene& Behaviour() { return *game.Get<TestScene>(); }

    GameHarness game;
    int quits = 0;
    // The quit callback only counts, so a test can go on after the quit command and see how often
    // it ran.
    Driver driver{game.Runtime(), game.Prefs(), [this] { ++quits; }};
};

}  // namespace

TEST_F(DriverTest, BadCommandsAreAnsweredWithAnErrorAndTheDriverGoesOn) {
    // The lines fail at different depths: text that is no JSON object, an unknown or missing
    // command, missing or mistyped arguments, and well-typed values that are out of range.
    // 9999999999 exceeds a 32-bit int, and February 2025 has no 29th.
    const char* lines[] = {
        "",
        "{not json",
        "[1,2]",
        R"({})",
        R"({"cmd":5})",
        R"({"cmd":"jump"})",
        R"({"cmd":"load"})",
        R"({"cmd":"load","scene":"NoSuchScene"})",
        R"({"cmd":"advance"})",
        R"({"cmd":"advance","frames":-1})",
        R"({"cmd":"advance","frames":1.5})",
        R"({"cmd":"advance","seconds":"soon"})",
        R"({"cmd":"prefs.set","key":"UserLevel"})",
        R"({"cmd":"prefs.set","key":"UserLevel","int":1.5})",
        R"({"cmd":"prefs.set","key":"UserLevel","int":9999999999})",
        R"({"cmd":"prefs.set","int":3})",
        R"({"cmd":"prefs.get"})",
        R"({"cmd":"date","date":"2026-02-30"})",
        R"({"cmd":"date","date":"2025-02-29"})",
        R"({"cmd":"date","date":"26-1-1"})",
        R"({"cmd":"date","date":"2026-01-01x"})",
        R"({"cmd":"seed","value":-1})",
        R"({"cmd":"seed","value":"7"})",
        R"({"cmd":"tap"})",
        R"({"cmd":"tap","path":"Nowhere"})",
        R"({"cmd":"press","path":"Nowhere"})",
        R"({"cmd":"press","path":"Ball"})",
        R"({"cmd":"pause","value":"yes"})",
    };
    // With the scene loaded, "Ball" names an existing object, so pressing it is refused for
    // another reason than pressing "Nowhere", which cannot be found.
    game.Load("TestScene");
    for (const char* line : lines) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_TRUE(Send(R"({"cmd":"advance","frames":1})")["ok"].get<bool>());
    EXPECT_FALSE(driver.Finished());
}

TEST_F(DriverTest, LoadAnswersOnceTheSceneHasStarted) {
    Json answer = Send(R"({"cmd":"load","scene":"TestScene"})");
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["scene"], "TestScene");
    ASSERT_NE(game.Get<TestScene>(), nullptr);
    EXPECT_TRUE(Behaviour().HasStarted());
    // The scene's own counter already stands at 1 although no advance was sent: the load itself
    // runs as far as the first frame.
    EXPECT_EQ(Behaviour().frames, 1);

    // Loading the active scene again builds a fresh copy.
    TestScene* before = &Behaviour();
    // A marker on the old instance. The new one may be given the same address, so comparing
    // pointers would prove nothing; the count back at 0 does.
    Behaviour().presses = 5;
    ASSERT_TRUE(Send(R"({"cmd":"load","scene":"TestScene"})")["ok"].get<bool>());
    EXPECT_EQ(Behaviour().presses, 0);
    EXPECT_TRUE(Behaviour().HasStarted());
    (void)before;
}

TEST_F(DriverTest, AdvanceMovesTheManualClockAtSixtyFramesASecond) {
    game.Load("TestScene");
    // The load has already used up frames, so the test measures differences: 60 after one second,
    // then 63 after three more frames.
    std::uint64_t frame = game.Runtime().frameCount;
    Json answer = Send(R"({"cmd":"advance","seconds":1})");
    ASSERT_TRUE(answer["ok"].get<bool>());
    EXPECT_EQ(game.Runtime().frameCount - frame, 60u);
    EXPECT_EQ(answer["frame"].get<std::uint64_t>(), game.Runtime().frameCount);
    Send(R"({"cmd":"advance","frames":3})");
    EXPECT_EQ(game.Runtime().frameCount - frame, 63u);
}

TEST_F(DriverTest, PrefsReadBackWithTheirType) {
    struct Case {
        // Null marks the row that writes nothing and expects type "none" with a null value. The
        // rows with 0 and the empty string keep such stored values apart from a key that was never
        // written.
        const char* set;
        const char* key;
        const char* type;
        Json value;
    } cases[] = {
        {R"({"cmd":"prefs.set","key":"UserLevel","int":12})", "UserLevel", "int", 12},
        {R"({"cmd":"prefs.set","key":"TotalBudget","int":0})", "TotalBudget", "int", 0},
        {R"({"cmd":"prefs.set","key":"DifficultyPoint","float":12.5})", "DifficultyPoint", "float", 12.5},
        {R"({"cmd":"prefs.set","key":"GiftList","string":"3-1"})", "GiftList", "string", "3-1"},
        {R"({"cmd":"prefs.set","key":"LastSavedData","string":""})", "LastSavedData", "string", ""},
        {nullptr, "NeverWritten", "none", nullptr},
    };
    for (const auto& c : cases) {
        if (c.set) {
            ASSERT_TRUE(Send(c.set)["ok"].get<bool>()) << c.set;
        }
        Json answer = Send(std::string(R"({"cmd":"prefs.get","key":")") + c.key + "\"}");
        EXPECT_EQ(answer["type"], c.type) << c.key;
        EXPECT_EQ(answer["value"], c.value) << c.key;
    }
    EXPECT_EQ(game.Prefs().GetInt("UserLevel"), 12) << "the driver writes the game's own store";
}

TEST_F(DriverTest, DateSetsTheLocalCalendarDate) {
    ASSERT_TRUE(Send(R"({"cmd":"date","date":"2028-02-29"})")["ok"].get<bool>());
    EXPECT_EQ(game.Runtime().GetClock().LocalDate(), (engine::Date{2028, 2, 29}));
    Send(R"({"cmd":"advance","seconds":2})");
    // 31 days of January plus 29 of February make day 60. The two seconds advanced before this
    // must not carry the date into the next day.
    EXPECT_EQ(game.Runtime().GetClock().LocalDate().DayOfYear(), 60);
}

TEST_F(DriverTest, SeedReseedsTheGlobalGeneratorAndTheRegisteredOnes) {
    std::uint32_t boardSeed = 0;
    // Handlers are registered under a pointer that serves as their key for removal. This one
    // writes to a local by reference, so it has to be removed before the function ends.
    engine::DriverHooks::seeded.Add(this, [&](std::uint32_t s) { boardSeed = s; });
    Send(R"({"cmd":"seed","value":4242})");
    int first[5];
    for (int& v : first) v = engine::Random::Range(0, 1000);
    // Sending the same seed again must restart the sequence, so the five draws below repeat the
    // first five.
    Send(R"({"cmd":"seed","value":4242})");
    for (int v : first) EXPECT_EQ(engine::Random::Range(0, 1000), v);
    EXPECT_EQ(boardSeed, 4242u);
    engine::DriverHooks::seeded.Remove(this);
    // --seed comes before the scenes are registered: a follower added later still gets it, at once.
    std::uint32_t lateSeed = 0;
    engine::DriverHooks::FollowSeed(&lateSeed, [&](std::uint32_t s) { lateSeed = s; });
    EXPECT_EQ(lateSeed, 4242u);
    engine::DriverHooks::seeded.Remove(&lateSeed);
    // Both settings are static and would reach later tests in the same process. Clearing them lets
    // boards be seeded from the clock again.
    engine::DriverHooks::runSeed.reset();
    CreateCircleWordObjects::seedFromClock = true;
}

namespace {

// One driven run on a board of long words cut hard, its clock started at `ticks`; the board as
// "word=piece+piece" lines, then the bubbles in their order.
std::vector<std::string> DrivenBoard(std::int64_t ticks, std::optional<std::uint32_t> seed) {
    GameHarness game;
    // The clock, the difficulty and the seed are all set before the scene is loaded, because
    // building the board depends on them. Set afterwards, they would come too late for the board
    // being compared.
    game.Clock().SetTicks(ticks);
    Driver driver{game.Runtime(), game.Prefs(), [] {}};
    auto send = [&](const std::string& line) { return Json::parse(driver.HandleLine(line)); };
    send(R"({"cmd":"prefs.set","key":"DifficultyPoint","float":40})");
    if (seed) send(R"({"cmd":"seed","value":)" + std::to_string(*seed) + "}");
    LoadGameSceneWith(game, 5, {"KARPUZLAR", "ÇİLEKLERİ", "PORTAKALI", "MANDALİNA"});
    send(R"({"cmd":"advance","seconds":3})");
    std::vector<std::string> board;
    auto* grid = game.Get<CreateWordObjects>();
    // Without a grid the result is empty, and two empty boards would compare equal. The caller
    // therefore checks that the seeded board is not empty.
    if (!grid) return board;
    for (const auto& [text, word] : grid->wordContainers) {
        std::string line = engine::Utf16ToUtf8(text) + "=";
        // A plus follows each piece, the last one included: a word cut into AB and CD ends in
        // "=AB+CD+". The cut is thus part of the comparison, not just the word.
        for (const auto& piece : word->syllableList) line += engine::Utf16ToUtf8(piece) + "+";
        board.push_back(line);
    }
    // The list is kept in its own order and not sorted, so two runs with the same pieces in
    // different places count as different boards.
    for (const auto& piece : game.Get<CreateCircleWordObjects>()->syllableList)
        board.push_back(engine::Utf16ToUtf8(piece));
    return board;
}

}  // namespace

// A seed fixes every board of the run, whatever the clock says; without one, the clock decides.
TEST(DriverSeed, ASeedReproducesTheBoardAndNoSeedLeavesItRandom) {
    // A seed left by an earlier test would fix the unseeded boards as well, so the test starts
    // from a cleared state.
    engine::DriverHooks::runSeed.reset();
    CreateCircleWordObjects::seedFromClock = true;
    const auto unseeded = DrivenBoard(1000, std::nullopt);
    // Only the clock differs between these two runs, so the difference must come from it. The
    // seeded pair below uses the same two clock values and has to agree.
    EXPECT_NE(DrivenBoard(987654, std::nullopt), unseeded);
    const auto seeded = DrivenBoard(1000, 7);
    ASSERT_FALSE(seeded.empty());
    EXPECT_EQ(DrivenBoard(987654, 7), seeded);
    engine::DriverHooks::runSeed.reset();
    CreateCircleWordObjects::seedFromClock = true;
}

// YO + YO: a tap by piece takes a free bubble first, so both halves go in; with none free it takes
// a selected one out again.
TEST(DriverTap, ABubbleTapByPiecePicksAFreeBubbleFirst) {
    BoardFixture game;
    game.BuildLevel({u"YOYO", u"KOYUN"}, {u"YO", u"KO", u"YO", u"YUN"});
    Driver driver{game.Runtime(), game.Prefs(), [] {}};
    auto tap = [&](const char* piece) {
        return Json::parse(driver.HandleLine(std::string(R"({"cmd":"tap","bubble":")") + piece + "\"}"));
    };
    ASSERT_TRUE(tap("KO")["ok"].get<bool>());
    ASSERT_TRUE(tap("KO")["ok"].get<bool>());  // the only KO is selected: the tap takes it out
    EXPECT_TRUE(game.input->currentTextBuilder.empty());
    ASSERT_TRUE(tap("YO")["ok"].get<bool>());
    // Had this tap picked the YO that is already selected, it would have taken it out and left the
    // text empty instead of "YOYO".
    ASSERT_TRUE(tap("YO")["ok"].get<bool>());
    EXPECT_EQ(game.input->currentTextBuilder, u"YOYO");
    // The word is checked as solved only after a second of frames has passed since the last tap.
    game.Advance(1.0);
    EXPECT_TRUE(game.Word(u"YOYO").isSolved);
}

TEST_F(DriverTest, PressSaysWhyAButtonWasNotPressed) {
    game.Load("TestScene");
    EXPECT_TRUE(Send(R"({"cmd":"press","path":"Canvas/PressButton"})")["ok"].get<bool>());
    EXPECT_EQ(Behaviour().presses, 1);

    // The button still exists and can be found, so the error has to speak of the press and not of
    // the path. The press count stays at 1.
    game.Find("Canvas/PressButton")->Get<engine::Button>()->interactable = false;
    Json answer = Send(R"({"cmd":"press","path":"Canvas/PressButton"})");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_NE(answer["error"].get<std::string>().find("not pressed"), std::string::npos) << answer.dump();
    EXPECT_EQ(Behaviour().presses, 1);
}

TEST_F(DriverTest, TapGoesThroughTheUiFirstThenTheColliders) {
    game.Load("TestScene");
    Json onButton = Send(R"({"cmd":"tap","path":"Canvas/PressButton"})");
    EXPECT_EQ(onButton["hit"], "ui") << onButton.dump();
    EXPECT_EQ(Behaviour().presses, 1);
    Json onBall = Send(R"({"cmd":"tap","path":"Ball"})");
    EXPECT_EQ(onBall["hit"], "collider") << onBall.dump();
    EXPECT_EQ(Behaviour().taps, 1);
}

TEST_F(DriverTest, TapOnABubbleUsesTheFinderTheBoardRegistered) {
    game.Load("TestScene");
    // With no finder registered the answer is the same as when a finder returns null, as it does
    // for "DE" below.
    EXPECT_EQ(Send(R"({"cmd":"tap","bubble":"KA"})")["error"], "no bubble with that text");

    engine::DriverHooks::findBubble = [this](const std::string& piece) {
        return piece == "KA" ? game.Find("Ball") : nullptr;
    };
    EXPECT_TRUE(Send(R"({"cmd":"tap","bubble":"KA"})")["ok"].get<bool>());
    EXPECT_EQ(Send(R"({"cmd":"tap","bubble":"DE"})")["error"], "no bubble with that text");
    // The finder captures this fixture, so it must not stay in the static hook once the fixture is
    // gone.
    engine::DriverHooks::findBubble = nullptr;
    EXPECT_EQ(Behaviour().taps, 1);
}

TEST_F(DriverTest, StateListsEveryObjectWithItsFields) {
    game.Load("TestScene");
    game.Runtime().DontDestroyOnLoad(game.Runtime().CreateObject("Survivor"));
    Json state = Send(R"({"cmd":"state"})");
    ASSERT_TRUE(state["ok"].get<bool>());
    EXPECT_EQ(state["scene"], "TestScene");

    // Searches the listed objects by full path and gives a null value when none matches. The
    // return type is spelled out because the two returns have different types.
    auto object = [&](const std::string& path) -> Json {
        for (const auto& o : state["objects"])
            if (o["path"] == path) return o;
        return nullptr;
    };
    Json ball = object("Ball");
    ASSERT_FALSE(ball.is_null());
    EXPECT_EQ(ball["active"], true);
    EXPECT_EQ(ball["position"], Json::array({0.0, -4.0, 0.0}));
    EXPECT_EQ(ball["scale"], Json::array({1.0, 1.0, 1.0}));
    EXPECT_EQ(ball["components"]["TestScene"]["frames"], 1);
    // An object without text has no "text" member at all, rather than an empty one.
    EXPECT_FALSE(ball.contains("text"));

    EXPECT_EQ(object("Canvas/Title")["text"], "Tessaroon");
    EXPECT_EQ(object("Canvas/PressButton/Label")["text"], "Press");
    EXPECT_EQ(object("Canvas/PressButton")["components"]["Button"]["interactable"], true);
    EXPECT_FALSE(object("Survivor").is_null()) << "survivors are listed too";
}

TEST_F(DriverTest, PauseSendsPauseAndFocusAndSavesTheStore) {
    game.Load("TestScene");
    // Added after the load, because loading builds the scene's objects anew and a probe on an
    // earlier Ball would be lost.
    auto& probe = game.Find("Ball")->Add<AppEventProbe>();
    // Gives the store an unsaved change, so that the check for pending changes after the pause
    // shows a save took place.
    game.Prefs().SetInt("UserLevel", 3);
    ASSERT_TRUE(Send(R"({"cmd":"pause","value":true})")["ok"].get<bool>());
    EXPECT_EQ(probe.pauses, 1);
    EXPECT_EQ(probe.focusLost, 1);
    EXPECT_FALSE(game.Prefs().HasPendingChanges());
    Send(R"({"cmd":"pause","value":false})");
    EXPECT_EQ(probe.resumes, 1);
    EXPECT_EQ(probe.focusGained, 1);
}

TEST_F(DriverTest, QuitRunsTheQuitPathOnce) {
    EXPECT_TRUE(Send(R"({"cmd":"quit"})")["ok"].get<bool>());
    // The callback has already run when the answer comes back, so both the flag and the count can
    // be checked without another frame.
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(quits, 1);
}
