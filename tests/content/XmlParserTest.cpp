/*
 * Checks that ParseInfoTexts gathers the text of one kind of element from card XML, and that
 * GetPopupTitle and GetPopupDatas do so for the Info file of a language; a failed read gives no
 * value, while valid XML without such elements gives an empty list.
 */
#include "content/XmlParser.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Titles and texts are taken wherever they sit, in file order, as the plain text a card shows.
TEST(XmlParserInfo, CardsAreThePlainTextOfEveryElementInFileOrder) {
    // Text inside nested elements is joined to the text around it, entities are decoded (&#304; is
    // İ), and CDATA is taken literally.
    const char* xml = R"(<?xml version="1.0"?>
        <cards>
          <card><title>Fruit &amp; Veg</title><item>A <b>bold</b> word</item></card>
          <group><card><title>Kuşlar</title><item>&#304;bis &lt;kuşu&gt;</item></card></group>
          <title>Loose</title><item><![CDATA[x < y]]></item>
        </cards>)";
    EXPECT_EQ(XmlParser::ParseInfoTexts(xml, "title", "cards"), (Texts{"Fruit & Veg", "Kuşlar", "Loose"}));
    EXPECT_EQ(XmlParser::ParseInfoTexts(xml, "item", "cards"),
              (Texts{"A bold word", "İbis <kuşu>", "x < y"}));
}

TEST(XmlParserInfo, TextThatIsNotXmlReadsNothing) {
    // The second text closes cards while title is still open, and the third has no root element.
    for (const char* xml : {"", "<cards><title>A</cards>", "plain words"}) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(XmlParser::ParseInfoTexts(xml, "item", "cards").has_value());
    }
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

}  // namespace
