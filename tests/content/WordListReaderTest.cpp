#include "content/WordListReader.h"

#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace {

// The record reader is what the event reader stands in for: whatever one reads, the other must
// read the same, and whatever one refuses, the other must refuse.
void ExpectReadAsTheRecordReaderDoes(const std::string& json) {
    DataFromJson expected;
    const bool recordOk = engine::FromJson(json, expected, "test content");
    std::string error;
    const auto read = WordListReader::Read(json, error);
    ASSERT_EQ(read.has_value(), recordOk) << json << (recordOk ? "\nrefused: " + error : "");
    if (!read) {
        EXPECT_FALSE(error.empty()) << json;
        return;
    }
    EXPECT_EQ(engine::ToJson(*read), engine::ToJson(expected)) << json;
}

TEST(WordListReader, ReadsWhatTheRecordReaderReads) {
    const char* const cases[] = {
        // as written by the content tools
        R"({"wordList":[{"categoryIndex":0,"categoryName":"ŞEHİRLER","categoryList":[{"innerCategoryList":["ORDU","UŞAK"]}]}]})",
        // spaces and case kept, empty words kept (the loader drops them later), several sets
        R"({"wordList":[{"categoryName":"  Meyve ","categoryList":[{"innerCategoryList":["elma",""]},{"innerCategoryList":[]}]}]})",
        // missing members keep their defaults
        R"({})",
        R"({"wordList":[]})",
        R"({"wordList":[{}]})",
        R"({"wordList":[{"categoryList":[{}]}]})",
        // unknown members of any shape are skipped, at every level
        R"({"version":3,"notes":{"a":[1,{"b":null}],"c":"d"},"wordList":[{"extra":[[]],"categoryIndex":4,"categoryList":[{"x":true,"innerCategoryList":["A"],"y":{}}]}],"tail":[]})",
        // a later duplicate member wins
        R"({"wordList":[{"categoryName":"A","categoryName":"B","categoryList":[{"innerCategoryList":["X"]}],"categoryList":[{"innerCategoryList":["Y","Z"]}]}]})",
        R"({"wordList":[{"categoryName":"A"}],"wordList":[{"categoryName":"B"},{"categoryName":"C"}]})",
        // numbers: booleans and fractions read as the record reader reads them
        R"({"wordList":[{"categoryIndex":true},{"categoryIndex":2.9},{"categoryIndex":-7},{"categoryIndex":2147483647}]})",
        // escapes
        R"({"wordList":[{"categoryName":"\u015eEH\"\\/","categoryList":[{"innerCategoryList":["\u0130\n"]}]}]})",
        // refused: numbers that do not fit
        R"({"wordList":[{"categoryIndex":2147483648}]})",
        R"({"wordList":[{"categoryIndex":-2147483649}]})",
        R"({"wordList":[{"categoryIndex":1e20}]})",
        // refused: values of the wrong type
        R"({"wordList":{}})",
        R"({"wordList":null})",
        R"({"wordList":"words"})",
        R"({"wordList":[null]})",
        R"({"wordList":[[]]})",
        R"({"wordList":[7]})",
        R"({"wordList":[{"categoryIndex":"3"}]})",
        R"({"wordList":[{"categoryIndex":null}]})",
        R"({"wordList":[{"categoryName":5}]})",
        R"({"wordList":[{"categoryName":null}]})",
        R"({"wordList":[{"categoryName":["A"]}]})",
        R"({"wordList":[{"categoryList":{}}]})",
        R"({"wordList":[{"categoryList":["A"]}]})",
        R"({"wordList":[{"categoryList":[{"innerCategoryList":"AB"}]}]})",
        R"({"wordList":[{"categoryList":[{"innerCategoryList":["A",3]}]}]})",
        R"({"wordList":[{"categoryList":[{"innerCategoryList":[["A"]]}]}]})",
        R"({"wordList":[{"categoryList":[{"innerCategoryList":[null]}]}]})",
        R"([])",
        R"("wordList")",
        R"(null)",
        // refused: malformed text
        R"()",
        R"({"wordList":[)",
        R"({"wordList":[]} trailing)",
        R"({"wordList":[{"categoryName":"A",}]})",
        "{\"wordList\":[{\"categoryName\":\"\xff\"}]}",
    };
    for (const char* json : cases) ExpectReadAsTheRecordReaderDoes(json);
}

// Text at JSON's edges (white space, number forms, repeated members, a byte-order mark, each length
// of UTF-8 and just past it) reads as the record reader reads it.
TEST(WordListReader, TextAtTheEdgesOfJsonReadsAsTheRecordReaderDoes) {
    const char* const cases[] = {
        " \t\r\n{ \"wordList\" : [ { \"categoryIndex\" : -0 , \"categoryName\" : \"A\" ,\n"
        "\"categoryList\" : [ { \"innerCategoryList\" : [ \"B\" , \"\" ] } , { } ] } , { } ] } \n",
        R"({"wordList":[{"categoryIndex":999999999},{"categoryIndex":-999999999},{"categoryIndex":1234567890}]})",
        R"({"wordList":[{"categoryIndex":1E2},{"categoryIndex":0.5},{"categoryIndex":-1e0}]})",
        R"({"wordList":[{"categoryIndex":01}]})",
        R"({"wordList":[{"categoryIndex":-}]})",
        R"({"wordList":[{"categoryIndex":1,}]})",
        R"({"wordList":[{"categoryList":[{"innerCategoryList":["A"],"innerCategoryList":["B"]}]}]})",
        R"({"wordList":[{"categoryIndex":1,"categoryIndex":2}]})",
        R"({"wordList":[{},]})",
        R"({"wordList":[{} {}]})",
        R"({"wordList":[{"categoryName":"A)",
        R"({"wordList":[{"categoryName" "A"}]})",
        R"({"wordList":[]}{})",
        "\xEF\xBB\xBF{\"wordList\":[]}",
    };
    for (const char* json : cases) ExpectReadAsTheRecordReaderDoes(json);
    // Bytes of a word: each end of every UTF-8 length, just past them, and what never belongs in one.
    const char* const words[] = {
        "\x7F",
        "\xC2\x80",
        "\xDF\xBF",
        "\xC1\xBF",
        "\xC2",
        "\xE0\xA0\x80",
        "\xE0\x9F\xBF",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xEF\xBF\xBF",
        "\xE1\x80",
        "\xF0\x90\x80\x80",
        "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\x80",
        "\x01",
        "\x1F",
        "\\u0041",
    };
    for (const char* word : words)
        ExpectReadAsTheRecordReaderDoes(
            std::string(R"({"wordList":[{"categoryList":[{"innerCategoryList":[")") + word + R"("]}]}]})");
}

TEST(WordListReader, RefusesNestingDeeperThanTheRecordsAllow) {
    const auto nested = [](int depth) {
        std::string inner = "0";
        for (int i = 0; i < depth; ++i) inner = "[" + inner + "]";
        return R"({"wordList":[],"deep":)" + inner + "}";
    };
    // The object itself is one level.
    ExpectReadAsTheRecordReaderDoes(nested(engine::kMaxJsonDepth - 1));
    ExpectReadAsTheRecordReaderDoes(nested(engine::kMaxJsonDepth));
    std::string error;
    EXPECT_FALSE(WordListReader::Read(nested(100000), error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
}

// The shipped files, read both ways.
TEST(WordListReader, ReadsTheGamesContentAsTheRecordReaderDoes) {
    for (const char* name : {"Words", "DailyWords"}) {
        const auto text = engine::Resources::LoadText(name);
        ASSERT_TRUE(text) << name;
        ExpectReadAsTheRecordReaderDoes(*text);
    }
}

}  // namespace
