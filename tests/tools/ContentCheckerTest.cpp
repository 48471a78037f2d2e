/*
 * Feeds ContentChecker small contents made in the code and looks for a piece of the expected
 * message in its list of problems. Most groups call one check directly with data held in memory,
 * as tables of cases or as fixtures; the last group writes a whole asset folder and runs
 * CheckAssets over it. A case with an empty refusal must leave no problem at all, while a case
 * with a refusal needs only one problem that contains it, so other problems may stand beside it.
 * Failures print the full list through All.
 */
#include "checker/ContentChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/Text.h"
#include "support/TempDir.h"

namespace {

// Both helpers go by position: Turkish has to stay first and English second in ShippedLanguages,
// or the tests below would quietly check words against the wrong language.
const CheckedLanguage& Turkish() {
    return ContentChecker::ShippedLanguages()[0];
}
const CheckedLanguage& English() {
    return ContentChecker::ShippedLanguages()[1];
}

// Each inner vector becomes one word set of the item: {{"ELMA", "ARMUT"}, {"KİRAZ"}} gives two
// sets with three words between them.
WordContainer Item(int index, std::string name, std::vector<std::vector<std::string>> sets) {
    WordContainer item;
    item.categoryIndex = index;
    item.categoryName = std::move(name);
    for (auto& set : sets) item.categoryList.push_back(InnerCategoryWordList(std::move(set)));
    return item;
}

// Matches a substring, so the cases need not repeat a message in full, but a short part can also
// match another rule's message.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

std::string All(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A level of `count` distinct words of `letters` letters each, different from every other level
// made with another `seed`.
CheckedLevel Level(int seed, std::size_t count, std::size_t letters) {
    CheckedLevel level{"L" + std::to_string(seed), {}};
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string w(letters, u'A');
        // The first two letters come from the seed and the last from the word's index. Level(100,
        // 4, 4) has 100 % 26 = 22 and 100 / 26 = 3, which gives WDAA, WDAB, WDAC and WDAD. Words
        // need at least three letters: with two, the index would overwrite the second seed letter,
        // and seeds 0 and 26 would give the same words.
        w[0] = static_cast<char16_t>(u'A' + seed % 26);
        w[1 % letters] = static_cast<char16_t>(u'A' + (seed / 26) % 26);
        w[letters - 1] = static_cast<char16_t>(u'A' + i);
        level.words.push_back(w);
    }
    return level;
}

// The fixed name is enough here, because the messages these cases expect tell levels apart by
// position.
CheckedLevel Words(std::vector<std::u16string> words) {
    return {"L", std::move(words)};
}

}  // namespace

// One item of a content file against one rule of the items.
struct ItemCase {
    // Also becomes the test's name, so names must still differ once their punctuation and spaces
    // have turned into underscores.
    std::string name;
    WordContainer item;
    std::string refusal;  // empty: the item passes
};

class ContentItems : public testing::TestWithParam<ItemCase> {};

// The item is alone in the content, at position 0, which is what its categoryIndex is held
// against.
TEST_P(ContentItems, RefuseWhatTheBoardCannotPlay) {
    const ItemCase& c = GetParam();
    ContentChecker checker;
    DataFromJson content;
    content.wordList.push_back(c.item);
    checker.CheckItems(content, Turkish(), "TR classic", true);
    if (c.refusal.empty())
        EXPECT_TRUE(checker.Problems().empty()) << All(checker.Problems());
    else
        EXPECT_TRUE(Mentions(checker.Problems(), c.refusal)) << All(checker.Problems());
}

// Words are counted over all sets of an item and without repeats: ELMA, ARMUT and KİRAZ in two
// sets make three and pass, while ELMA, ARMUT and a second ELMA make two and are refused. The
// refusals ORAN and ORANTI show that a word may not be the start of another in its level. QUIZ
// fails for its Q, which the Turkish alphabet lacks, and the last case stores index 3 at position
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentItems,
    testing::Values(
        ItemCase{"a plain level passes", Item(0, "MEYVELER", {{"ELMA", "ARMUT"}, {"KİRAZ"}}), ""},
        ItemCase{"an empty word", Item(0, "MEYVELER", {{"ELMA", "", "ARMUT", "KİRAZ"}}), "empty word"},
        ItemCase{"two words are too few", Item(0, "MEYVELER", {{"ELMA", "ARMUT"}}), "2 words"},
        ItemCase{"a repeat does not count as a third word",
                 Item(0, "MEYVELER", {{"ELMA", "ARMUT"}, {"ELMA"}}), "2 words"},
        ItemCase{"a word that begins another", Item(0, "ORANLAR", {{"ORAN", "ORANTI", "KESİR"}}),
                 "ORAN begins ORANTI"},
        ItemCase{"a fourth row of the grid",
                 Item(0, "UZUN", {{"AAAAAAAAAAA", "BBBBBBBBBBB"}, {"CCCCCCCCCCC", "DDDDDDDDDDD"}}),
                 "do not fit the grid's three rows"},
        ItemCase{"markup in the category name", Item(0, "FRUIT &amp; VEG", {{"ELMA", "ARMUT", "KİRAZ"}}),
                 "holds markup"},
        ItemCase{"a name of only the hidden mark", Item(0, "*", {{"ELMA", "ARMUT", "KİRAZ"}}),
                 "empty category name"},
        ItemCase{"letters outside the language", Item(0, "OYUNLAR", {{"QUIZ", "ELMA", "ARMUT"}}),
                 "letters outside the language"},
        ItemCase{"a word twice in one level", Item(0, "MEYVELER", {{"ELMA", "ARMUT"}, {"ELMA", "KİRAZ"}}),
                 "ELMA appears twice"},
        ItemCase{"a stored index out of place", Item(3, "MEYVELER", {{"ELMA", "ARMUT", "KİRAZ"}}),
                 "categoryIndex is 3"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "an empty word"
        // becomes "an_empty_word". The cast matters because isalnum is undefined for a negative
        // char.
        std::string n = info.param.name;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

// Classic levels and daily puzzles against the repetition rules.
struct RepetitionCase {
    std::string name;
    // Positions in these lists, counted from 0, are the numbers in the expected messages.
    std::vector<CheckedLevel> classic, daily;
    std::string refusal;
};

class ContentRepetition : public testing::TestWithParam<RepetitionCase> {};

// Both lists go to one call, so the same test covers classic against classic, daily against daily
// and daily against classic.
TEST_P(ContentRepetition, KeepsLevelsFromFeelingRepeated) {
    const RepetitionCase& c = GetParam();
    ContentChecker checker;
    checker.CheckRepetition(c.classic, c.daily, "TR");
    if (c.refusal.empty())
        EXPECT_TRUE(checker.Problems().empty()) << All(checker.Problems());
    else
        EXPECT_TRUE(Mentions(checker.Problems(), c.refusal)) << All(checker.Problems());
}

// The limits are tried from both sides. AT may be in three classic levels but not in four. Sharing
// is measured against the smaller level: 2 of 4 words is exactly half and passes, 3 of 4 is
// refused even though it is only half of the larger level's 6, and for two daily puzzles 2 of 3 is
// too much. The last case holds the same three words in another order, so the comparison must not
// depend on order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentRepetition,
    testing::Values(RepetitionCase{"a word in three levels passes",
                                   {Words({u"AT", u"BE", u"CE", u"DE"}), Words({u"AT", u"FE", u"GE", u"HE"}),
                                    Words({u"AT", u"JE", u"KE", u"LE"})},
                                   {},
                                   ""},
                    RepetitionCase{"a word in four levels",
                                   {Words({u"AT", u"BE", u"CE", u"DE"}), Words({u"AT", u"FE", u"GE", u"HE"}),
                                    Words({u"AT", u"JE", u"KE", u"LE"}), Words({u"AT", u"ME", u"NE", u"PE"})},
                                   {},
                                   "AT is in 4 classic levels"},
                    RepetitionCase{
                        "half of the smaller level shared passes",
                        {Words({u"AT", u"BE", u"CE", u"DE"}), Words({u"AT", u"BE", u"GE", u"HE", u"JE"})},
                        {},
                        ""},
                    RepetitionCase{"more than half shared",
                                   {Words({u"AT", u"BE", u"CE", u"DE"}),
                                    Words({u"AT", u"BE", u"CE", u"HE", u"JE", u"KE"})},
                                   {},
                                   "classic levels 0 and 1 share 3"},
                    RepetitionCase{"two daily puzzles sharing more than half",
                                   {},
                                   {Words({u"AT", u"BE", u"CE"}), Words({u"AT", u"BE", u"DE"})},
                                   "daily puzzles 0 and 1 share 2"},
                    RepetitionCase{"a daily puzzle with a classic level's words in another order",
                                   {Words({u"AT", u"BE", u"CE"})},
                                   {Words({u"CE", u"AT", u"BE"})},
                                   "daily puzzle 0 has the words of classic level 0"}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

// The curve in bands of two levels, with two titles: the second title opens at level 4 (index 4).
class ContentCurve : public testing::Test {
protected:
    // Each title has one inner category of 4 levels, so the eight levels of Rising fill both
    // exactly. With a band of 2 they fall into levels 1-2, 3-4, 5-6 and 7-8, numbered from 1 as in
    // the messages.
    ContentCurve() {
        system.levelInfo = {Title{"Titles/A", {InnerTitle{"Titles/A/1", 4}}},
                            Title{"Titles/B", {InnerTitle{"Titles/B/1", 4}}}};
        CheckOptions options;
        options.band = 2;
        checker = ContentChecker(options);
    }
    // Eight classic levels rising 3, 4, 5, 6 words of 3, 4, 5, 6 letters band by band.
    std::vector<CheckedLevel> Rising() const {
        std::vector<CheckedLevel> out;
        // i / 2 drops the remainder, so both levels of a band get the same shape: i = 4 and i = 5
        // give 3 + 2 = 5 words of 5 letters.
        for (int i = 0; i < 8; ++i) out.push_back(Level(i, 3 + i / 2, 3 + i / 2));
        return out;
    }
    // Each pair is the number of words and the letters per word of one puzzle. Seeds start at 100
    // to keep these words apart from the classic levels, which use 0 to 7.
    std::vector<CheckedLevel> Daily(std::vector<std::pair<std::size_t, std::size_t>> shapes) const {
        std::vector<CheckedLevel> out;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            out.push_back(Level(100 + i, shapes[i].first, shapes[i].second));
        return out;
    }

    LevelSystemInfo system;
    ContentChecker checker;
};

TEST_F(ContentCurve, RisingBandsAndAnEasyLevelAfterATitlePass) {
    auto classic = Rising();
    // Counted in, this level would bring band 5-6 to (3 + 5) / 2 = 4 words on average, no more
    // than band 3-4, yet the check must report nothing. The daily puzzles average 4.5 words in
    // both their bands, between the 3 of the first classic band and the 6 of the last.
    classic[4] = Level(4, 3, 3);  // the deliberate easy level that opens title B
    checker.CheckCurve(classic, Daily({{4, 4}, {5, 5}, {4, 4}, {5, 5}}), system, "TR");
    EXPECT_TRUE(checker.Problems().empty()) << All(checker.Problems());
}

TEST_F(ContentCurve, AnEasyLevelInsideATitleBreaksTheCurve) {
    auto classic = Rising();
    // Indexes 2 and 3 are levels 3 and 4, well inside title A, so no title opening excuses them.
    // Both bands now have 3 words of 3 letters, and an equal value does not count as a rise.
    classic[2] = Level(2, 3, 3);  // band 3-4 falls back to the first band's shape
    classic[3] = Level(3, 3, 3);
    checker.CheckCurve(classic, {}, system, "TR");
    EXPECT_TRUE(Mentions(checker.Problems(), "words per level do not rise from levels 1-2 to 3-4"))
        << All(checker.Problems());
    EXPECT_TRUE(Mentions(checker.Problems(), "letters per word do not rise from levels 1-2 to 3-4"))
        << All(checker.Problems());
}

TEST_F(ContentCurve, FlatLettersAreRefusedEvenWhenTheWordsRise) {
    std::vector<CheckedLevel> classic;
    // Words go 3, 4, 5, 6 while letters stay at 4. The two measures have to be judged apart, so
    // only the letters may be reported.
    for (int i = 0; i < 8; ++i) classic.push_back(Level(i, 3 + i / 2, 4));
    checker.CheckCurve(classic, {}, system, "TR");
    EXPECT_TRUE(Mentions(checker.Problems(), "letters per word do not rise")) << All(checker.Problems());
    EXPECT_FALSE(Mentions(checker.Problems(), "words per level do not rise")) << All(checker.Problems());
}

// In the first case the average is (4 + 4 + 6 + 6 + 4 + 4) / 6, about 4.7 words, which lies
// between the classic ends of 3 and 6; only the middle band, at 6 against 4, gives it away. The
// other two sit exactly on an end, and that already counts as not between.
TEST_F(ContentCurve, DailyPuzzlesStaySteadyInTheMiddle) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::size_t>> daily;
        const char* refusal;
    } cases[] = {
        {"a band of daily puzzles far harder than the rest",
         {{4, 4}, {4, 4}, {6, 6}, {6, 6}, {4, 4}, {4, 4}},
         "stray"},
        {"daily puzzles as easy as the first levels", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, "are not between"},
        {"daily puzzles as hard as the last levels", {{6, 6}, {6, 6}}, "are not between"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckOptions options;
        options.band = 2;
        // A new checker for each case, so that a problem found in one cannot satisfy the next.
        ContentChecker fresh(options);
        fresh.CheckCurve(Rising(), Daily(c.daily), system, "TR");
        EXPECT_TRUE(Mentions(fresh.Problems(), c.refusal)) << All(fresh.Problems());
    }
}

// The info cards against the level system: one card per inner category, none of them blank.
struct CardsCase {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::vector<std::string> titles, texts;
    std::string refusal;  // empty: passes
};

class ContentInfoCards : public testing::TestWithParam<CardsCase> {};

TEST_P(ContentInfoCards, OneCardPerInnerCategory) {
    const CardsCase& c = GetParam();
    // Two inner categories in the first title and one in the second make three cards. The level
    // counts 3, 2 and 4 play no part in that number.
    LevelSystemInfo system;  // three inner categories over two titles
    system.levelInfo = {Title{"Titles/A", {InnerTitle{"Titles/A/1", 3}, InnerTitle{"Titles/A/2", 2}}},
                        Title{"Titles/B", {InnerTitle{"Titles/B/1", 4}}}};
    ContentChecker checker;
    checker.CheckInfoCards(system, c.titles, c.texts, "TR");
    if (c.refusal.empty())
        EXPECT_TRUE(checker.Problems().empty()) << All(checker.Problems());
    else
        EXPECT_TRUE(Mentions(checker.Problems(), c.refusal)) << All(checker.Problems());
}

// Titles and texts are counted apart, so 2 titles with 3 texts are refused although the texts
// alone would fit. The card numbers in the messages start at 0: card 1 is the second one. A title
// of only a space, a newline and a tab counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentInfoCards,
    testing::Values(
        CardsCase{"OneForEach", {"a", "b", "c"}, {"x", "y", "z"}, ""},
        // The generator cut the level system short, or grew it, and the cards did not follow.
        CardsCase{
            "FewerCards", {"a", "b"}, {"x", "y"}, "hold 2 titles and 2 texts but the level system has 3"},
        CardsCase{"MoreCards", {"a", "b", "c", "d"}, {"w", "x", "y", "z"}, "hold 4 titles and 4 texts"},
        CardsCase{"ATitleMissing", {"a", "b"}, {"x", "y", "z"}, "hold 2 titles and 3 texts"},
        CardsCase{"AnEmptyText", {"a", "b", "c"}, {"x", "", "z"}, "info card 1 has an empty text"},
        CardsCase{"ABlankTitle", {"a", "b", " \n\t"}, {"x", "y", "z"}, "info card 2 has an empty title"}),
    [](const auto& info) { return info.param.name; });

// The level system against the content and the localization tables.
struct SystemCase {
    std::string name;
    LevelSystemInfo system;
    // How many classic levels the content is said to hold; the level counts of the inner
    // categories have to add up to it.
    std::size_t classic;
    std::string refusal;
};

class ContentLevelSystem : public testing::TestWithParam<SystemCase> {};

TEST_P(ContentLevelSystem, CoversTheContentExactly) {
    const SystemCase& c = GetParam();
    // Titles/B is left out of the EN table on purpose: the check has to look in both tables, not
    // just in the one of the language it is called for.
    const std::map<std::string, engine::Json> tables = {
        {"TR", {{"Titles/A", "A"}, {"Titles/A/1", "A 1"}, {"Titles/A/2", "A 2"}, {"Titles/B", "B"}}},
        {"EN", {{"Titles/A", "A"}, {"Titles/A/1", "A 1"}, {"Titles/A/2", "A 2"}}},
    };
    ContentChecker checker;
    checker.CheckLevelSystem(c.system, c.classic, tables, "TR");
    if (c.refusal.empty())
        EXPECT_TRUE(checker.Problems().empty()) << All(checker.Problems());
    else
        EXPECT_TRUE(Mentions(checker.Problems(), c.refusal)) << All(checker.Problems());
}

// Most faulty cases keep the sum right so that the count rule stays silent: 5 + 0 = 5 still leaves
// an inner category without levels, and the second Titles/A reuses a known name so that only its
// empty list is at fault. The count cases set 3 + 2 = 5 against 6 and against 4, since a
// difference either way is refused. With no titles, 0 levels match 0, so the refusal has to come
// from a rule of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentLevelSystem,
    testing::Values(
        SystemCase{"counts that match pass",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/1", 3}, InnerTitle{"Titles/A/2", 2}}}}},
                   5,
                   ""},
        SystemCase{"fewer levels than the content",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/1", 3}, InnerTitle{"Titles/A/2", 2}}}}},
                   6,
                   "counts 5 levels but the content holds 6"},
        SystemCase{"more levels than the content",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/1", 3}, InnerTitle{"Titles/A/2", 2}}}}},
                   4,
                   "counts 5 levels but the content holds 4"},
        SystemCase{"an inner category without levels",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/1", 5}, InnerTitle{"Titles/A/2", 0}}}}},
                   5,
                   "inner category Titles/A/2 has no levels"},
        SystemCase{"a title without inner categories",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/1", 5}}}, Title{"Titles/A", {}}}},
                   5,
                   "title Titles/A has no inner categories"},
        SystemCase{"a title named in one table only",
                   {{Title{"Titles/B", {InnerTitle{"Titles/A/1", 5}}}}},
                   5,
                   "title Titles/B has no name in the EN table"},
        SystemCase{"an inner category without a name",
                   {{Title{"Titles/A", {InnerTitle{"Titles/A/9", 5}}}}},
                   5,
                   "inner category Titles/A/9 has no name in the TR table"},
        SystemCase{"no titles at all", {}, 0, "has no titles"}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

// Spelling with the real dictionaries and a small allow-list.
class ContentSpelling : public testing::Test {
protected:
    std::map<std::string, AllowEntry> Allow(const std::string& text) {
        const auto file = dir_ / "allowlist_en.txt";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before ReadAllowList opens the file.
        std::ofstream(file) << text;
        return checker_.ReadAllowList(file);
    }
    test::TempDir dir_;
    ContentChecker checker_;
};

TEST_F(ContentSpelling, KnownWordsPassInEveryCaseTheDictionaryHolds) {
    // APPLE is a common word and PARIS a proper name, so trying only the lower-case form would not
    // be enough.
    const auto counts = checker_.CheckSpelling({"APPLE", "PARIS"}, English(), {});
    EXPECT_TRUE(checker_.Problems().empty()) << All(checker_.Problems());
    EXPECT_EQ(counts.known, 2u);
    ContentChecker turkish;
    turkish.CheckSpelling({"İSTANBUL", "KIRMIZI", "ELMA"}, Turkish(), {});  // dotted and dotless capitals
    EXPECT_TRUE(turkish.Problems().empty()) << All(turkish.Problems());
}

TEST_F(ContentSpelling, AnUnknownWordNeedsAnAllowListEntryWithAReason) {
    checker_.CheckSpelling({"APPLE", "ZQXWV"}, English(), {});
    EXPECT_TRUE(Mentions(checker_.Problems(), "ZQXWV is not in the dictionary")) << All(checker_.Problems());

    // The # line is skipped and the other three are entries. BLORP has nothing after the word and
    // GLIMP only a dash, which is no reason either; both still come back in the map, so the size
    // is 3, and both are reported as problems of checker_.
    const auto allow = Allow("# reviewed words\nZQXWV a made-up word for this test\nBLORP\nGLIMP - \n");
    EXPECT_EQ(allow.size(), 3u);
    EXPECT_EQ(allow.at("ZQXWV").reason, "a made-up word for this test");
    EXPECT_TRUE(Mentions(checker_.Problems(), "BLORP has no reason")) << All(checker_.Problems());
    EXPECT_TRUE(Mentions(checker_.Problems(), "GLIMP has no reason")) << All(checker_.Problems());
}

TEST_F(ContentSpelling, TheAllowListStaysUnderOnePercentOfTheWords) {
    // With the nine dictionary words this makes ten, so one allowed word is a share of 1 / 10 =
    // 0.1.
    std::set<std::string> words = {"ZQXWV"};
    for (const char* w : {"APPLE", "PEAR", "PLUM", "CHERRY", "GRAPE", "LEMON", "MELON", "PEACH", "MANGO"})
        words.insert(w);
    CheckOptions options;
    options.maxAllowShare = 0.2;  // one entry for ten words passes at 20 %
    ContentChecker lenient(options);
    // Allow reads the file with the fixture's checker_, so a problem in the list itself would show
    // up there and not in lenient.
    const auto counts = lenient.CheckSpelling(words, English(), Allow("ZQXWV a made-up word\n"));
    EXPECT_TRUE(lenient.Problems().empty()) << All(lenient.Problems());
    EXPECT_EQ(counts.allowListed, 1u);

    ContentChecker strict;  // at 1 % the same entry is one too many
    strict.CheckSpelling(words, English(), Allow("ZQXWV a made-up word\n"));
    EXPECT_TRUE(Mentions(strict.Problems(), "keep it under 1%")) << All(strict.Problems());
}

// The whole run over files, as the test command runs it on the shipped assets.
class ContentAssets : public testing::Test {
protected:
    // Lays out the smallest content that passes every check: Turkish from JSON files, English from
    // XML files, each with two classic levels and one daily puzzle. RefusesFaultsInTheFiles calls
    // this again for each case, so it has to work on a filled folder; without overwrite_existing
    // the second copy would throw.
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "Localization");
        for (const char* lang : {"TR", "EN"})
            std::filesystem::copy_file(
                std::filesystem::path(TESS_ASSETS_DIR) / "Localization" / (std::string(lang) + ".json"),
                dir_ / "Localization" / (std::string(lang) + ".json"),
                std::filesystem::copy_options::overwrite_existing);
        Write("allow/allowlist_tr.txt", "");
        Write("allow/allowlist_en.txt", "");
        // One inner category of 2 levels, to match the two classic levels written for each
        // language. Its keys have to exist in the localization tables copied above.
        const char* system = R"({"levelInfo":[{"titleName":"Titles/Beginner","innerLevel":[
            {"innerTitleName":"Titles/Beginner/1","innerLevelCount":2}]}]})";
        Write("Resources/LevelInfos/TR.json", system);
        Write("Resources/LevelInfos/EN.json", system);
        Write("Resources/Words.json", Json({{"ELMA", "ARMUT", "KİRAZ"}, {"KEDİ", "KÖPEK", "TAVŞAN"}}));
        Write("Resources/DailyWords.json", Json({{"MASA", "SANDALYE", "DOLAP"}}));
        // The stray spaces and mixed case are deliberate: the content must still pass, so " pear"
        // and "Plum" have to be read as PEAR and PLUM.
        Write("Resources/LocalizedLevels/EN_Levels.xml", Xml({"apple, pear,Plum", "cat,dog , cow"}));
        Write("Resources/DailyPuzzles/DailyPuzzles_EN.xml", Xml({"red,green,blue"}));
        Write("Resources/Info/TR.xml",
              "<cards><card><title>Meyveler</title><item>Muz.</item></card></cards>");
        Write("Resources/Info/EN.xml",
              "<cards><card><title>Fruit</title><item>Bananas.</item></card></cards>");
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream empties an existing file, so a case's text replaces the good one
        // entirely.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Json(const std::vector<std::vector<std::string>>& levels) {
        engine::Json items = engine::Json::array();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            engine::Json set = engine::Json::object();
            set["innerCategoryList"] = levels[i];
            engine::Json item = engine::Json::object();
            // The index follows the position, so these items keep the rule on categoryIndex
            // whatever number of levels is passed.
            item["categoryIndex"] = i;
            item["categoryName"] = "KATEGORİ";
            item["categoryList"] = engine::Json::array({set});
            items.push_back(item);
        }
        return engine::Json{{"wordList", items}}.dump();
    }
    // Each string fills set1 of one item. Sets 2 to 4 stay empty and must not count as empty
    // words, unlike the gap in "apple,,pear".
    static std::string Xml(const std::vector<std::string>& sets) {
        std::string out = "<puzzles>";
        for (const auto& s : sets)
            out += "<item><category>THINGS</category><set1>" + s +
                   "</set1><set2></set2><set3></set3><set4></set4></item>";
        return out + "</puzzles>";
    }
    std::vector<std::string> Run() {
        std::vector<CheckedLanguage> languages = ContentChecker::ShippedLanguages();
        // Lowers the minimums in a local copy of the shipped languages, because two levels and one
        // puzzle would otherwise be refused as too short. RefusesContentShorterThanTheGameShips
        // leaves the minimums as they are.
        for (auto& lang : languages) lang.minClassic = lang.minDaily = 1;
        ContentChecker checker;
        checker.CheckAssets(dir_.Path(), dir_ / "allow", languages);
        return checker.Problems();
    }
    test::TempDir dir_;
};

// The base for the fault cases: if the good files had problems of their own, a refusal found there
// would prove little.
TEST_F(ContentAssets, SmallWholeContentPasses) {
    const auto problems = Run();
    EXPECT_TRUE(problems.empty()) << All(problems);
}

TEST_F(ContentAssets, RefusesFaultsInTheFiles) {
    struct Case {
        const char* name;
        const char* file;
        // A std::string because Xml and Json return temporaries; a pointer into one would dangle
        // once the array is built.
        std::string text;
        const char* refusal;
    } cases[] = {
        {"an empty piece between two commas", "Resources/LocalizedLevels/EN_Levels.xml",
         Xml({"apple,,pear,plum", "cat,dog,cow"}), "EN_Levels.xml: 1 empty word"},
        {"a trailing comma", "Resources/DailyPuzzles/DailyPuzzles_EN.xml", Xml({"red,green,blue,"}),
         "DailyPuzzles_EN.xml: 1 empty word"},
        {"an empty string in a word list", "Resources/Words.json",
         Json({{"ELMA", "", "ARMUT", "KİRAZ"}, {"KEDİ", "KÖPEK", "TAVŞAN"}}), "Words.json: 1 empty word"},
        {"a level the system does not count", "Resources/Words.json",
         Json({{"ELMA", "ARMUT", "KİRAZ"}, {"KEDİ", "KÖPEK", "TAVŞAN"}, {"MAVİ", "SARI", "YEŞİL"}}),
         "TR: the level system counts 2 levels but the content holds 3"},
        {"a daily puzzle that replays a classic level", "Resources/DailyWords.json",
         Json({{"KEDİ", "TAVŞAN", "KÖPEK"}}), "daily puzzle 0 has the words of classic level 1"},
        {"a word the dictionary does not know", "Resources/LocalizedLevels/EN_Levels.xml",
         Xml({"apple,pear,plum", "cat,dog,zqxwv"}), "ZQXWV is not in the dictionary"},
        {"an unreadable level system", "Resources/LevelInfos/EN.json", "{", "EN level system does not parse"},
        {"info cards short of the level system", "Resources/Info/TR.xml", "<cards/>",
         "TR: the info cards hold 0 titles and 0 texts but the level system has 1 inner categories"},
        {"info cards that are not XML", "Resources/Info/EN.xml", "<cards>",
         "EN: the info cards Info/EN cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's fault, so each run has just one file changed. The order
        // matters: Write must come after this and before Run.
        SetUp();  // the good files again
        Write(c.file, c.text);
        const auto problems = Run();
        EXPECT_TRUE(Mentions(problems, c.refusal)) << All(problems);
    }
}

TEST_F(ContentAssets, RefusesContentShorterThanTheGameShips) {
    ContentChecker checker;
    // Passes the shipped languages unchanged, so their real minimums apply: 2 classic levels
    // against 1000 and 1 daily puzzle against 365. One message is checked for each language, which
    // covers both kinds of minimum.
    checker.CheckAssets(dir_.Path(), dir_ / "allow", ContentChecker::ShippedLanguages());
    EXPECT_TRUE(Mentions(checker.Problems(), "TR: 2 classic levels, fewer than the 1000"))
        << All(checker.Problems());
    EXPECT_TRUE(Mentions(checker.Problems(), "EN: 1 daily puzzles, fewer than the 365"))
        << All(checker.Problems());
}
