#include "platform/services/RemoteValues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Values = std::map<std::string, std::string>;

// Strings come as they are; numbers, objects and arrays as their JSON text, which the game parses
// again where it needs them (the hidden categories are such a text).
TEST(RemoteValues, AnObjectGivesEachKeyItsTextAndReplacesTheOldValues) {
    Values values{{"old", "gone"}};
    ASSERT_TRUE(engine::ParseRemoteValues(
        R"({"HiddenCategories":"{\"staticLevelIndexes\":[7]}","Limit":3,"Flags":{"a":[1,true]},"Name":"İğde"})",
        values));
    EXPECT_EQ(values, (Values{{"Flags", R"({"a":[1,true]})"},
                              {"HiddenCategories", R"({"staticLevelIndexes":[7]})"},
                              {"Limit", "3"},
                              {"Name", "İğde"}}));
}

TEST(RemoteValues, AnythingButAnObjectLeavesTheValuesAlone) {
    const std::string deep = R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}";
    for (const std::string& body : {std::string(""), std::string("not json"), std::string("[1,2]"),
                                    std::string(R"("text")"), std::string(R"({"a":)"), deep}) {
        Values values{{"kept", "1"}};
        EXPECT_FALSE(engine::ParseRemoteValues(body, values)) << body.substr(0, 40);
        EXPECT_EQ(values, (Values{{"kept", "1"}})) << body.substr(0, 40);
    }
}

}  // namespace
