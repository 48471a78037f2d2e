// Lines that once stopped or stalled the driver: bytes that are not UTF-8, and advances so long
// that the answer never came (or came back as a false "ok").
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "support/game/GameHarness.h"

namespace {

using Json = Driver::Json;

// Drives the command handler in-process, without a child or pipes. The harness is declared before
// the driver because members are built in that order and the driver is handed its runtime and
// store.
class DriverBounds : public testing::Test {
protected:
    Json Send(const std::string& line) { return Json::parse(driver.HandleLine(line)); }

    GameHarness game;
    Driver driver{game.Runtime(), game.Prefs(), [] {}};
};

TEST_F(DriverBounds, AnyBytesGetAnErrorAnswerAndTheSessionGoesOn) {
    // The string of control bytes needs its explicit length, because its first byte is a NUL and
    // would otherwise end it at once. The last line breaks off inside a three-byte UTF-8 sequence.
    const std::string lines[] = {
        "\xb0",
        "{\"cmd\":\"\xff\xfe\"}",
        "not json \xc4",
        std::string("\0\x01\x02", 3),
        std::string(20000, '['),
        std::string(100000, 'x') + "\xe2\x82",
    };
    for (const std::string& line : lines) {
        const std::string answer = driver.HandleLine(line);
        // Parsed without exceptions, unlike in Send, so a malformed answer fails with its text
        // shown.
        const Json parsed = Json::parse(answer, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << answer;
        EXPECT_EQ(parsed["ok"], false) << answer;
        EXPECT_LT(answer.size(), 400u) << "the echo of a bad line is cut short";
    }
    EXPECT_EQ(Send(R"({"cmd":"prefs.get","key":"UserLevel"})")["ok"], true);
}

struct AdvanceCase {
    const char* line;
    bool ok;
};

class DriverAdvance : public DriverBounds, public testing::WithParamInterface<AdvanceCase> {};

TEST_P(DriverAdvance, OutOfRangeIsAnErrorAndMovesNoTime) {
    // Taken before the command, so a refused advance that still ran some frames would show up.
    const int framesBefore = game.Runtime().frameCount;
    const Json answer = Send(GetParam().line);
    EXPECT_EQ(answer["ok"], GetParam().ok) << answer.dump();
    if (!GetParam().ok) {
        EXPECT_EQ(game.Runtime().frameCount, framesBefore);
    }
}

// The limit is 600 seconds, which at 60 frames a second is 36000 frames: 36000 passes and 36001
// does not. 2147483648 is one above the largest 32-bit int, and 18446744073709551615 is the
// largest unsigned 64-bit value, which would turn into -1 if narrowed to a signed int. Zero frames
// is a valid request.
INSTANTIATE_TEST_SUITE_P(Driver, DriverAdvance,
                         testing::Values(AdvanceCase{R"({"cmd":"advance","seconds":1e10})", false},
                                         AdvanceCase{R"({"cmd":"advance","seconds":600.5})", false},
                                         AdvanceCase{R"({"cmd":"advance","seconds":-0.1})", false},
                                         AdvanceCase{R"({"cmd":"advance","frames":2147483648})", false},
                                         AdvanceCase{R"({"cmd":"advance","frames":18446744073709551615})",
                                                     false},
                                         AdvanceCase{R"({"cmd":"advance","frames":1000000})", false},
                                         AdvanceCase{R"({"cmd":"advance","frames":36001})", false},
                                         AdvanceCase{R"({"cmd":"advance","frames":36000})", true},
                                         AdvanceCase{R"({"cmd":"advance","seconds":600})", true},
                                         AdvanceCase{R"({"cmd":"advance","frames":0})", true}));

TEST_F(DriverBounds, AFloatBeyondTheRangeOfAFloatIsRefused) {
    // 1e300 fits a double but is far above the largest float, about 3.4e38. The missing key
    // afterwards shows that the refusal comes before anything is written.
    EXPECT_EQ(Send(R"({"cmd":"prefs.set","key":"DifficultyPoint","float":1e300})")["ok"], false);
    EXPECT_FALSE(game.Prefs().HasKey("DifficultyPoint"));
    EXPECT_EQ(Send(R"({"cmd":"prefs.set","key":"DifficultyPoint","float":12.5})")["ok"], true);
}

}  // namespace
