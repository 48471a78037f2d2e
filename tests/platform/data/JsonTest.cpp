/*
 * Checks how records declared with TESS_JSON_RECORD are written to JSON and read back. Writing
 * gives compact text in a fixed order; reading fills an existing record, so members missing from
 * the text keep what the record held. The rule behind most of the failure tests is all or nothing:
 * when FromJson returns false, the record is as it was before the call.
 */
#include "platform/data/Json.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Cell {
    std::string letter = "?";
    bool shown = false;
};
TESS_JSON_RECORD(Cell, letter, shown)

struct Saved {
    // These defaults differ from the zero and empty values, so a missing member that was wrongly
    // reset would show up.
    int levelIndex = -1;
    std::string category = "none";
    // 0.5 is exact in binary, so it is written as 0.5 with no rounding digits.
    float progress = 0.5f;
    std::vector<Cell> cells;
    std::map<std::string, int> counts;
};
TESS_JSON_RECORD(Saved, levelIndex, category, progress, cells, counts)

TEST(Json, WritesFieldsInDeclarationOrderWithoutWhitespace) {
    Saved saved;
    saved.levelIndex = 3;
    saved.category = "Meyve & Sebze";
    saved.cells = {{"Ş", true}, {"İ", false}};
    // Given as b, a but written as a, b, because std::map keeps its keys sorted.
    saved.counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(engine::ToJson(saved), R"({"levelIndex":3,"category":"Meyve & Sebze","progress":0.5,)"
                                     R"("cells":[{"letter":"Ş","shown":true},{"letter":"İ","shown":false}],)"
                                     R"("counts":{"a":1,"b":2}})");
}

TEST(Json, MissingMembersKeepTheirDefaults) {
    Saved saved;
    // The list element is partial as well: its letter falls back to the default of Cell. The
    // unknown member "extra" is ignored.
    ASSERT_TRUE(engine::FromJson(R"({"category":"Hayvanlar","cells":[{"shown":true}],"extra":1})", saved));
    EXPECT_EQ(saved.levelIndex, -1);
    EXPECT_EQ(saved.category, "Hayvanlar");
    EXPECT_FLOAT_EQ(saved.progress, 0.5f);
    ASSERT_EQ(saved.cells.size(), 1u);
    EXPECT_EQ(saved.cells[0].letter, "?");
    EXPECT_TRUE(saved.cells[0].shown);
}

TEST(Json, RoundTripsARecord) {
    Saved saved;
    saved.levelIndex = 12;
    saved.cells = {{"A", true}};
    Saved back;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(saved), back));
    // Comparing the written texts covers all the listed fields without an equality operator on the
    // record.
    EXPECT_EQ(engine::ToJson(back), engine::ToJson(saved));
}

TEST(Json, BadTextLeavesThePreviousValue) {
    const char* bad[] = {
        "",
        "{",
        "not json",
        R"({"levelIndex":"three"})",
        R"({"levelIndex":null})",
        R"({"cells":{"letter":"A"}})",
        "[1,2]",
        "42",
    };
    for (const char* text : bad) {
        // A fresh record for each text, with values that are neither the defaults nor in the
        // texts, so both a partial read and a reset would be noticed.
        Saved saved;
        saved.levelIndex = 5;
        saved.category = "kept";
        EXPECT_FALSE(engine::FromJson(text, saved, "saved level")) << text;
        EXPECT_EQ(saved.levelIndex, 5) << text;
        EXPECT_EQ(saved.category, "kept") << text;
    }
}

// A number that does not fit its field is a damaged value, wherever the field sits: nlohmann would
// cast it unchecked (undefined behaviour for 1e20, 4294967297 read as 1).
class JsonNumberOutOfRange : public testing::TestWithParam<const char*> {};

TEST_P(JsonNumberOutOfRange, IsRefusedAndTheRecordKept) {
    Saved saved;
    saved.levelIndex = 5;
    saved.counts = {{"kept", 1}};
    EXPECT_FALSE(engine::FromJson(GetParam(), saved, "saved level"));
    EXPECT_EQ(saved.levelIndex, 5);
    EXPECT_EQ(saved.counts.at("kept"), 1);
}

// The rows sit just outside int (2147483648 and -2147483649), far outside it, or outside float
// while still valid as double (1e300, -1e39). The value 2147483648.0 takes the floating-point
// route to an int field, and the last two rows put the number inside a map.
INSTANTIATE_TEST_SUITE_P(Json, JsonNumberOutOfRange,
                         testing::Values(R"({"levelIndex":1e20})", R"({"levelIndex":-1e20})",
                                         R"({"levelIndex":4294967297})", R"({"levelIndex":2147483648})",
                                         R"({"levelIndex":-2147483649})",
                                         R"({"levelIndex":18446744073709551615})",
                                         R"({"levelIndex":2147483648.0})", R"({"progress":1e300})",
                                         R"({"progress":-1e39})", R"({"counts":{"a":1e20}})",
                                         R"({"counts":{"a":4294967297}})"));

struct ListOfCounts {
    std::vector<int> list;
    std::vector<std::vector<int>> rows;
};
TESS_JSON_RECORD(ListOfCounts, list, rows)

TEST(Json, NumbersInListsAreCheckedToo) {
    ListOfCounts record;
    record.list = {7};
    // The first element is valid, so this also shows that a list is not left half filled.
    EXPECT_FALSE(engine::FromJson(R"({"list":[1,1e20]})", record));
    EXPECT_FALSE(engine::FromJson(R"({"rows":[[1],[4294967297]]})", record));
    EXPECT_EQ(record.list, std::vector<int>{7});

    // Both ends of the int range are accepted, and so is 3.0, a floating-point number with a whole
    // value.
    ASSERT_TRUE(engine::FromJson(R"({"list":[2147483647,-2147483648,3.0],"rows":[[0]]})", record));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(record.list, (std::vector<int>{2147483647, -2147483648, 3}));
    EXPECT_EQ(record.rows, std::vector<std::vector<int>>{{0}});
}

TEST(Json, TextNestedTooDeeplyIsRefusedBeforeParsing) {
    Saved saved;
    saved.levelIndex = 5;
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    EXPECT_FALSE(engine::FromJson(deep, saved));
    // The depth check counts brackets without requiring them to be closed, so openers alone are
    // enough to probe the bound. A depth of exactly kMaxJsonDepth still passes.
    EXPECT_FALSE(engine::JsonDepthWithin(std::string(engine::kMaxJsonDepth + 1, '{')));
    EXPECT_TRUE(engine::JsonDepthWithin(std::string(engine::kMaxJsonDepth, '[')));
    // Brackets inside strings, escaped quotes included, are text and do not count.
    EXPECT_TRUE(engine::JsonDepthWithin("{\"a\":\"\\\"" + std::string(100, '[') + "\"}"));
    EXPECT_EQ(saved.levelIndex, 5);
}

TEST(Json, BrokenUtf8IsWrittenWithAReplacementInsteadOfThrowing) {
    // 0xC4 opens a two-byte UTF-8 sequence that never ends. It comes out as EF BF BD, the encoding
    // of U+FFFD.
    Cell cell{"\xC4", false};
    EXPECT_EQ(engine::ToJson(cell), "{\"letter\":\"\xEF\xBF\xBD\",\"shown\":false}");
}

}  // namespace
