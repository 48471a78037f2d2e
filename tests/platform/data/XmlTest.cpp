/*
 * Checks parsing of XML and the views it gives of an element: the markup as written, the decoded
 * text, attributes, and lookups by name. Parse returns an empty result for malformed or too deeply
 * nested text, so the tests assert success before they use a document. Elements are light
 * references into the parsed tree and must stay valid when the document object is moved.
 */
#include "platform/data/Xml.h"

#include <gtest/gtest.h>

using engine::XmlDocument;

namespace {

constexpr const char* kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<levels>
  <item>
    <category> Fruit &amp; Veg </category>
    <set1>elma, armut</set1>
    <set2>ab, cd ,e f</set2>
  </item>
  <item>
    <category>A<b>bold &lt;x&gt;</b> &#304;z &#x15F;</category>
    <set1><![CDATA[a<b]]></set1>
  </item>
</levels>)";

TEST(Xml, InnerXmlKeepsTheMarkupAsWritten) {
    const auto doc = XmlDocument::Parse(kLevels);
    ASSERT_TRUE(doc);
    const auto categories = doc->Descendants("category");
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].InnerXml(), " Fruit &amp; Veg ");
    // Entities, character references and tags come back untouched, so a caller who wants readable
    // text needs Text() instead.
    EXPECT_EQ(categories[1].InnerXml(), "A<b>bold &lt;x&gt;</b> &#304;z &#x15F;");
    EXPECT_EQ(doc->Descendants("set1")[1].InnerXml(), "<![CDATA[a<b]]>");
}

TEST(Xml, TextIsDecodedAndIncludesInnerElements) {
    const auto doc = XmlDocument::Parse(kLevels);
    ASSERT_TRUE(doc);
    const auto categories = doc->Descendants("category");
    EXPECT_EQ(categories[0].Text(), " Fruit & Veg ");
    // The tags of the inner element vanish but its text stays, and &#304; and &#x15F; decode to İ
    // and ş.
    EXPECT_EQ(categories[1].Text(), "Abold <x> İz ş");
    EXPECT_EQ(doc->Descendants("set1")[1].Text(), "a<b");
}

TEST(Xml, FindsElementsByNameInDocumentOrder) {
    const auto doc =
        XmlDocument::Parse("<r><title>1</title><g><title>2<title>3</title></title></g><title>4</title></r>");
    ASSERT_TRUE(doc);
    std::string order;
    for (const auto& title : doc->Descendants("title")) {
        order += title.Text() + ",";
    }
    // A parent comes before the elements inside it, and its text includes theirs: the title
    // holding 2 and a nested 3 gives "23", then the inner one gives "3".
    EXPECT_EQ(order, "1,23,3,4,");
    EXPECT_EQ(doc->Root().Name(), "r");
    // The search includes the root element itself.
    EXPECT_EQ(doc->Descendants("r").size(), 1u);
    EXPECT_TRUE(doc->Descendants("Title").empty());  // names are case-sensitive

    const auto item = doc->Root().FirstChild("g");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->FirstChild("title")->Text(), "23");
    EXPECT_FALSE(item->FirstChild("set4"));
}

TEST(Xml, AttributesAreDecoded) {
    const auto doc = XmlDocument::Parse(R"(<r name="a &amp; b"/>)");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().Attribute("name"), "a & b");
    EXPECT_EQ(doc->Root().Attribute("missing"), std::nullopt);
}

TEST(Xml, MalformedTextGivesNothing) {
    // In order: no root, an unclosed tag, a mismatched closing tag, text without an element, and
    // an attribute value without quotes.
    for (const char* bad : {"", "<a>", "<a></b>", "just text", "<a x=1/>"}) {
        EXPECT_FALSE(XmlDocument::Parse(bad)) << bad;
    }
}

TEST(Xml, NestingBeyondTheBoundIsRefused) {
    // The text sits one level below the last element, so kMaxXmlDepth - 1 elements reach exactly
    // kMaxXmlDepth levels.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        text += "x";
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    // The root counts as one element; its text one node more.
    EXPECT_TRUE(XmlDocument::Parse(nested(XmlDocument::kMaxXmlDepth - 1)));
    EXPECT_FALSE(XmlDocument::Parse(nested(XmlDocument::kMaxXmlDepth + 1)));
    EXPECT_FALSE(XmlDocument::Parse(nested(100000)));
    // Wide is not deep: many siblings at one level are fine.
    std::string wide = "<r>";
    // This adds 10000 elements, yet the deepest path is just r, item, w and the text.
    for (int i = 0; i < 5000; ++i) wide += "<item><w>a</w></item>";
    EXPECT_TRUE(XmlDocument::Parse(wide + "</r>"));
}

TEST(Xml, ElementsSurviveMovingTheDocument) {
    auto parsed = XmlDocument::Parse("<r><x>1</x></r>");
    ASSERT_TRUE(parsed);
    const auto x = parsed->Root().FirstChild("x");
    XmlDocument moved = std::move(*parsed);
    // Destroys the moved-from object, so x can't depend on it: the tree must live apart from the
    // XmlDocument object and pass to the new one.
    parsed.reset();
    EXPECT_EQ(x->Text(), "1");
    EXPECT_EQ(moved.Descendants("x").front(), *x);
}

}  // namespace
