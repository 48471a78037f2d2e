/*
 * Checks phrase lookup against small JSON tables written to a temporary directory. The language
 * and its table are static state shared by the tests, so SetUp points the root at fresh files and
 * loads TR each time before a test switches language or tries a bad one.
 */
#include "platform/data/Localization.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Localization;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.Path();
        Write("TR", R"({"Level":"Bölüm","Next":"Sonraki"})");
        Write("EN", R"({"Level":"Level","Count":3})");
        Write("Broken", R"({"Level":)");
        Write("List", R"(["Level"])");
        Localization::SetRoot(root);
        ASSERT_TRUE(Localization::SetLanguage("TR"));
    }
    void Write(const std::string& lang, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before SetLanguage reads it.
        std::ofstream(root / (lang + ".json"), std::ios::binary) << text;
    }

    test::TempDir temp;
    fs::path root;
};

TEST_F(LocalizationTest, GivesTheTextOfThePhrase) {
    EXPECT_EQ(Localization::Language(), "TR");
    EXPECT_EQ(Localization::Get("Level"), "Bölüm");
    ASSERT_TRUE(Localization::SetLanguage("EN"));
    EXPECT_EQ(Localization::Get("Level"), "Level");
    // EN has no "Next", so the name comes back; the TR text does not linger after the switch.
    EXPECT_EQ(Localization::Get("Next"), "Next");
    // A text that is its own name is a translation; a phrase the table lacks is not.
    EXPECT_TRUE(Localization::Has("Level"));
    EXPECT_FALSE(Localization::Has("Next"));
    EXPECT_FALSE(Localization::Has("Count"));
}

TEST_F(LocalizationTest, AMissingPhraseGivesItsName) {
    EXPECT_EQ(Localization::Get("NoSuchPhrase"), "NoSuchPhrase");
    EXPECT_EQ(Localization::Get(""), "");
}

TEST_F(LocalizationTest, ABadLanguageKeepsThePreviousTable) {
    for (const char* lang : {"Missing", "Broken", "List", "../TR", "TR/../EN", "", "tr;rm"}) {
        EXPECT_FALSE(Localization::SetLanguage(lang)) << lang;
        EXPECT_EQ(Localization::Language(), "TR") << lang;
        // "Next" tells the tables apart: with TR gone, or EN loaded, it would give "Next" instead
        // of "Sonraki".
        EXPECT_EQ(Localization::Get("Next"), "Sonraki") << lang;
    }
}

TEST_F(LocalizationTest, APhraseThatIsNotTextIsLeftOut) {
    ASSERT_TRUE(Localization::SetLanguage("EN"));
    EXPECT_EQ(Localization::Get("Count"), "Count");
}

}  // namespace
