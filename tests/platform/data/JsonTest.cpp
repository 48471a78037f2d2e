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
    int levelIndex = -1;
    std::string category = "none";
    float progress = 0.5f;
    std::vector<Cell> cells;
    std::map<std::string, int> counts;
};
TESS_JSON_RECORD(Saved, levelIndex, category, progress, cells, counts)

TEST(Json, WritesFieldsInDeclarationOrderWithoutWhitespace)
{
    Saved saved;
    saved.levelIndex = 3;
    saved.category = "Meyve & Sebze";
    saved.cells = {{"Ş", true}, {"İ", false}};
    saved.counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(engine::ToJson(saved),
              R"({"levelIndex":3,"category":"Meyve & Sebze","progress":0.5,)"
              R"("cells":[{"letter":"Ş","shown":true},{"letter":"İ","shown":false}],)"
              R"("counts":{"a":1,"b":2}})");
}

TEST(Json, MissingMembersKeepTheirDefaults)
{
    Saved saved;
    ASSERT_TRUE(engine::FromJson(R"({"category":"Hayvanlar","cells":[{"shown":true}],"extra":1})", saved));
    EXPECT_EQ(saved.levelIndex, -1);
    EXPECT_EQ(saved.category, "Hayvanlar");
    EXPECT_FLOAT_EQ(saved.progress, 0.5f);
    ASSERT_EQ(saved.cells.size(), 1u);
    EXPECT_EQ(saved.cells[0].letter, "?");
    EXPECT_TRUE(saved.cells[0].shown);
}

TEST(Json, RoundTripsARecord)
{
    Saved saved;
    saved.levelIndex = 12;
    saved.cells = {{"A", true}};
    Saved back;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(saved), back));
    EXPECT_EQ(engine::ToJson(back), engine::ToJson(saved));
}

TEST(Json, BadTextLeavesThePreviousValue)
{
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
        Saved saved;
        saved.levelIndex = 5;
        saved.category = "kept";
        EXPECT_FALSE(engine::FromJson(text, saved, "saved level")) << text;
        EXPECT_EQ(saved.levelIndex, 5) << text;
        EXPECT_EQ(saved.category, "kept") << text;
    }
}

TEST(Json, BrokenUtf8IsWrittenWithAReplacementInsteadOfThrowing)
{
    Cell cell{"\xC4", false};
    EXPECT_EQ(engine::ToJson(cell), "{\"letter\":\"\xEF\xBF\xBD\",\"shown\":false}");
}

}  // namespace
