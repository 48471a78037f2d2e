#include "platform/data/Text.h"

#include <gtest/gtest.h>

namespace {

struct CaseMapping {
    const char* text;
    const char* culture;
    const char* upper;
};

class UpperCaseTest : public ::testing::TestWithParam<CaseMapping> {};

TEST_P(UpperCaseTest, FollowsTheCulture) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::ToUpper(std::string_view(c.text), c.culture), c.upper) << c.text << " " << c.culture;
    EXPECT_EQ(engine::ToUpper(engine::Utf8ToUtf16(c.text), c.culture), engine::Utf8ToUtf16(c.upper));
}

// In Turkish i pairs with İ and ı with I, while English maps both small letters to I. The byte
// length can change too: "istanbul" has 8 bytes, "İSTANBUL" 9. An empty culture gives the neutral
// mapping.
INSTANTIATE_TEST_SUITE_P(Cultures, UpperCaseTest,
                         ::testing::Values(CaseMapping{"istanbul", "tr-TR", "İSTANBUL"},
                                           CaseMapping{"istanbul", "en-US", "ISTANBUL"},
                                           CaseMapping{"ıi", "tr-TR", "Iİ"}, CaseMapping{"ıi", "en-US", "II"},
                                           CaseMapping{"şeftali", "tr-TR", "ŞEFTALİ"},
                                           CaseMapping{"çğöü", "tr-TR", "ÇĞÖÜ"},
                                           CaseMapping{"ab, cd", "en-US", "AB, CD"},
                                           CaseMapping{"istanbul", "", "ISTANBUL"}));

TEST(Text, LowerCaseFollowsTheCulture) {
    EXPECT_EQ(engine::ToLower(std::string_view("İSTANBUL ILIK"), "tr-TR"), "istanbul ılık");
    EXPECT_EQ(engine::ToLower(std::string_view("ISTANBUL"), "en-US"), "istanbul");
    EXPECT_EQ(engine::ToLower(u"ŞEFTALİ", "tr-TR"), u"şeftali");
}

TEST(Text, AnUnknownCultureUsesNeutralRules) {
    EXPECT_EQ(engine::ToUpper(std::string_view("istanbul"), "x;rm"), "ISTANBUL");
}

TEST(Text, Utf8AndUtf16RoundTripWithTurkishLetters) {
    const std::string word = "ĞÜŞİÖÇığüşöç😀";
    const std::u16string units = engine::Utf8ToUtf16(word);
    EXPECT_EQ(units.substr(0, 3), u"ĞÜŞ");
    EXPECT_EQ(units.size(), 14u);  // one unit per letter; the emoji takes two
    EXPECT_EQ(engine::Utf16ToUtf8(units), word);
    // Short texts are encoded on the stack, long ones in place: both sides of that line, with a pair
    // and a lone surrogate (three bytes, the most a unit takes) at the very end.
    for (std::size_t letters : {31u, 32u, 33u, 200u}) {
        std::string text;
        for (std::size_t i = 0; i < letters; ++i) text += "ş";
        EXPECT_EQ(engine::Utf16ToUtf8(engine::Utf8ToUtf16(text + "😀")), text + "😀") << letters;
        std::u16string lone(letters, u'\u20AC');
        lone.back() = char16_t(0xDC00);
        std::string euros;
        for (std::size_t i = 1; i < letters; ++i) euros += "€";
        EXPECT_EQ(engine::Utf16ToUtf8(lone), euros + "\xEF\xBF\xBD") << letters;
    }
    // Written over a text already there, longer or shorter, it leaves nothing of that behind.
    std::string reused = "a text longer than any letter";
    engine::Utf16ToUtf8(u"Ş", reused);
    EXPECT_EQ(reused, "Ş");
    engine::Utf16ToUtf8(units, reused);
    EXPECT_EQ(reused, word);
}

// Each length of encoding at both of its ends, and the last code point there is.
TEST(Text, Utf8DecodesEveryLengthOfEncodingAtItsEdges) {
    EXPECT_EQ(engine::Utf8ToUtf16("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"),
              (std::u16string{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}));
    EXPECT_EQ(engine::Utf8ToUtf16("\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"),
              (std::u16string{0xD800, 0xDC00, 0xDBFF, 0xDFFF}));
    EXPECT_EQ(engine::Utf8ToUtf16(""), u"");
}

TEST(Text, InvalidInputIsReplacedNotThrown) {
    // Just the broken lead byte is replaced; the z after it is kept and not swallowed as part of
    // the sequence.
    EXPECT_EQ(engine::Utf8ToUtf16("a\xC4z"), u"a\uFFFDz");
    EXPECT_EQ(engine::Utf8ToUtf16("\xFF"), u"\uFFFD");
    // 0xD800 is half of a surrogate pair with no partner. The expected literal is split because b
    // is a hex digit and would otherwise extend the \xBD escape.
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
