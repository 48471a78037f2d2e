/*
 * Checks the two kinds of content XmlParser reads: info cards, as lists of plain texts, and
 * puzzles, as upper-cased words grouped by item. Cards are parsed from text given directly or from
 * a language's file in the temporary resources folder. For puzzles the culture is stored in
 * PlayerPrefs before each parse, and the words are compared with a plain word-by-word calculation
 * made in the test.
 */
#include "content/XmlParser.h"

#include <gtest/gtest.h>

#include "content/Constants.h"
#include "content/ContentFixture.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using Texts = std::vector<std::string>;

// Titles and texts are taken wherever they sit, in file order, as the plain text a card shows.
TEST(XmlParserInfo, CardsAreThePlainTextOfEveryElementInFileOrder) {
    const char* xml = R"(<?xml version="1.0"?>
        <cards>
          <card><title>Fruit &amp; Veg</title><item>A <b>bold</b> word</item></card>
          <group><card><title>Kuşlar</title><item>&#304;bis &lt;kuşu&gt;</item></card></group>
          <title>Loose</title><item><![CDATA[x < y]]></item>
        </cards>)";
    // Title and item match at any depth: in a card, in a group or directly under the root. Inner
    // tags drop out but their text stays, entities are decoded (&#304; is İ), and the CDATA text
    // keeps its < as a character.
    EXPECT_EQ(XmlParser::ParseInfoTexts(xml, "title", "cards"), (Texts{"Fruit & Veg", "Kuşlar", "Loose"}));
    EXPECT_EQ(XmlParser::ParseInfoTexts(xml, "item", "cards"),
              (Texts{"A bold word", "İbis <kuşu>", "x < y"}));
}

TEST(XmlParserInfo, TextThatIsNotXmlReadsNothing) {
    for (const char* xml : {"", "<cards><title>A</cards>", "plain words"}) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(XmlParser::ParseInfoTexts(xml, "item", "cards").has_value());
    }
    // Well-formed XML without a matching element gives an empty list, which a caller can tell from
    // the missing value for text that is not XML.
    EXPECT_EQ(XmlParser::ParseInfoTexts("<cards/>", "item", "cards"), Texts{});
}

using XmlParserFiles = ContentFixture;

TEST_F(XmlParserFiles, CardsComeFromTheLanguagesFileAndAnUnsafeCodeReadsNothing) {
    Write("Info/EN.xml", "<cards><card><title>Birds</title><item>Owls</item></card></cards>");
    EXPECT_EQ(XmlParser::GetPopupTitle("EN"), Texts{"Birds"});
    EXPECT_EQ(XmlParser::GetPopupDatas("EN"), Texts{"Owls"});
    EXPECT_FALSE(XmlParser::GetPopupDatas("TR").has_value());  // no such file
    EXPECT_FALSE(XmlParser::GetPopupDatas("../EN").has_value());
}

// The sets of a file are upper-cased together; each word must come out as it would alone, in
// every culture, whatever sits at the edges of the sets.
TEST_F(XmlParserFiles, WordsAreUpperCasedAsEachWouldBeAlone) {
    // These texts hold letters whose upper case depends on the culture or on their neighbours, or
    // grows longer (ß becomes SS), next to sets with no word in them.
    const std::vector<std::string> sets{"istanbul,ılık",
                                        "ijssel,ǆungla",
                                        "straße,ﬁn",
                                        "σοφός,άλφα",
                                        "i̇nci,i",
                                        "",
                                        "  ",
                                        ",,",
                                        "quiet&amp;x",
                                        "ß",
                                        "ijs,quiz,Fix",
                                        "iii,I,Ii"};
    std::string items;
    // The offsets 3 and 7 give each text different neighbours: item 10 takes sets 10, 1 and 5,
    // since 13 and 17 wrap around at 12. The third set stays empty and must add no words.
    for (std::size_t i = 0; i < sets.size(); ++i)
        items += "<item><category>C" + std::to_string(i) + "</category><set1>" + sets[i] + "</set1><set2>" +
                 sets[(i + 3) % sets.size()] + "</set2><set3></set3><set4>" + sets[(i + 7) % sets.size()] +
                 "</set4></item>";
    const std::string xml = "<puzzles>" + items + "</puzzles>";
    for (const char* culture : {"tr-TR", "az-AZ", "en-US", "el-GR", "lt-LT", "nl-NL"}) {
        engine::PlayerPrefs::SetString(Constants::cultureInfo, culture);
        const auto read = XmlParser::ParsePuzzles(xml, "test");
        ASSERT_TRUE(read) << culture;
        // The sizes must agree before the loop below uses i as an index into wordList.
        ASSERT_EQ(read->wordList.size(), sets.size());
        for (std::size_t i = 0; i < sets.size(); ++i) {
            std::vector<std::string> expected;
            for (const std::string& set :
                 {sets[i], sets[(i + 3) % sets.size()], sets[(i + 7) % sets.size()]}) {
                // The raw set text is used, so an entity is expected back undecoded and
                // upper-cased, as in QUIET&AMP;X.
                std::string compact = set;
                std::erase(compact, ' ');
                std::vector<std::string> words;
                std::size_t start = 0;
                // The last word has no comma after it, so the exit test comes after the word is
                // taken. In "ijs,quiz,Fix" start goes 0, 4, 9. Empty words are dropped, so ",,"
                // yields none.
                while (true) {
                    const std::size_t comma = compact.find(',', start);
                    const std::string word =
                        compact.substr(start, comma == std::string::npos ? comma : comma - start);
                    if (!word.empty()) expected.push_back(engine::ToUpper(word, culture));
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            // The lists are joined because only the words and their order are compared, not where
            // one set ends.
            std::vector<std::string> got;
            for (const auto& list : read->wordList[i].categoryList)
                got.insert(got.end(), list.innerCategoryList.begin(), list.innerCategoryList.end());
            EXPECT_EQ(got, expected) << culture << " item " << i;
        }
    }
}

}  // namespace
