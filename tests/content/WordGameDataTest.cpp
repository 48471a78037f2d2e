/*
 * Checks how puzzle words get into WordGameData: from JSON files for the language code TR and from
 * XML files for other codes, both ending in the same structure of items, sets and words. Tests
 * write the files and the stored language, load, and then look at loadedGameData for classic play
 * or loadedDailyGameData for daily play. GetCategory and GetCategoryName choose between the two by
 * the static GameController::gameMode, so it has to be set before they are called. A load that
 * fails returns false and leaves the content already held.
 */
#include "content/WordGameData.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "content/ContentFixture.h"
#include "content/ContentLanguage.h"
#include "content/XmlParser.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// Makes one item for each name, with its position as the index and a single set of the words AB
// and CD. Names go in without escaping, so one with a quote or a backslash would break the JSON.
std::string JsonItems(const std::vector<std::string>& names) {
    std::string items;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) items += ",";
        items += R"({"categoryIndex":)" + std::to_string(i) + R"(,"categoryName":")" + names[i] +
                 R"(","categoryList":[{"innerCategoryList":["AB","CD"]}]})";
    }
    return R"({"wordList":[)" + items + "]}";
}

// All four set elements are written even when they are empty, because a file whose item lacks set4
// is among those refused further down. Texts go in as given, so the caller writes an ampersand as
// an entity.
std::string XmlItem(const std::string& category, const std::string& set1, const std::string& set2 = "",
                    const std::string& set3 = "", const std::string& set4 = "") {
    return "<item><category>" + category + "</category><set1>" + set1 + "</set1><set2>" + set2 +
           "</set2><set3>" + set3 + "</set3><set4>" + set4 + "</set4></item>";
}

std::string XmlFile(const std::string& items) {
    return "<?xml version=\"1.0\"?><puzzles>" + items + "</puzzles>";
}

// Collects what is logged while it lives.
class LogCapture {
public:
    // The ring buffer keeps the last 32 messages, so an older line is lost if a test logs more
    // than that. The list of sinks is changed without a lock, so no other thread may be logging at
    // that moment.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    // The default logger outlives the test and shares ownership of the sink, so without this step
    // it would go on collecting. Only this object's sink is equal to sink_, so the others stay.
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    std::string Text() const {
        std::string all;
        for (const auto& line : sink_->last_formatted()) all += line;
        return all;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

std::vector<std::string> Words(const WordContainer& item, std::size_t set) {
    // A set that is not there makes at() throw, which fails the test instead of reading past the
    // end.
    return item.categoryList.at(set).innerCategoryList;
}

using WordGameDataTest = ContentFixture;

TEST_F(WordGameDataTest, DefaultLanguageReadsTheJsonFilesAsStored) {
    Write("Words.json", JsonItems({"Meyve", "  Hayvan "}));
    Write("DailyWords.json", JsonItems({"Günlük"}));
    WordGameData data;
    ASSERT_TRUE(data.LoadFromJson(ContentLanguage::Code()));
    ASSERT_TRUE(data.LoadDailyGameFromJson(ContentLanguage::Code()));
    ASSERT_EQ(data.loadedGameData.wordList.size(), 2u);
    // The spaces around the name survive: the JSON names are not trimmed.
    EXPECT_EQ(data.loadedGameData.wordList[1].categoryName, "  Hayvan ");
    EXPECT_EQ(Words(data.loadedGameData.wordList[0], 0), (std::vector<std::string>{"AB", "CD"}));
    EXPECT_EQ(data.loadedDailyGameData.wordList.at(0).categoryName, "Günlük");
}

TEST_F(WordGameDataTest, OtherLanguagesReadTheirXmlPaths) {
    Write("LocalizedLevels/EN_Levels.xml", XmlFile(XmlItem("Classic", "ab")));
    Write("DailyPuzzles/DailyPuzzles_EN.xml", XmlFile(XmlItem("Daily", "cd")));
    // The code is stored as well as passed to the loaders, since XmlParser::PuzzleList takes no
    // language and goes by the stored one.
    PlayerPrefs::SetString("LangCode", "EN");
    WordGameData data;
    ASSERT_TRUE(data.LoadFromJson("EN"));
    ASSERT_TRUE(data.LoadDailyGameFromJson("EN"));
    EXPECT_EQ(data.loadedGameData.wordList.at(0).categoryName, "Classic");
    EXPECT_EQ(data.loadedDailyGameData.wordList.at(0).categoryName, "Daily");
}

TEST_F(WordGameDataTest, LowerCaseTrIsNotTheDefaultLanguage) {
    // Both files are present and each names its category after its own format, so the name shows
    // which one was read. The code is compared with its case: tr is accepted as a code, but leads
    // to the XML path.
    Write("Words.json", JsonItems({"json"}));
    Write("LocalizedLevels/tr_Levels.xml", XmlFile(XmlItem("xml", "ab")));
    PlayerPrefs::SetString("LangCode", "tr");
    WordGameData data;
    ASSERT_TRUE(data.LoadFromJson(ContentLanguage::Code()));
    EXPECT_EQ(data.loadedGameData.wordList.at(0).categoryName, "xml");
}

TEST_F(WordGameDataTest, XmlSetsLoseSpacesSplitAtEveryCommaAndAreUpperCased) {
    // In set2 the spaces go first, also inside a word, so "ab, cd ,e f" becomes "ab,cd,ef" and
    // then AB, CD and EF. The category name is treated differently: it keeps its spaces and even
    // its entity as written in the file.
    Write("LocalizedLevels/EN_Levels.xml", XmlFile(XmlItem("Fruit &amp; Veg", "x", "ab, cd ,e f", "", "") +
                                                   XmlItem("Two", "a,,b,", "i", "", "")));
    PlayerPrefs::SetString("LangCode", "EN");
    const auto read = XmlParser::PuzzleList(false);
    ASSERT_TRUE(read);
    const auto& first = read->wordList.at(0);
    EXPECT_EQ(first.categoryName, "Fruit &amp; Veg");
    EXPECT_EQ(first.categoryIndex, 0);
    ASSERT_EQ(first.categoryList.size(), 2u);  // the empty set3 and set4 give no sets
    EXPECT_EQ(Words(first, 1), (std::vector<std::string>{"AB", "CD", "EF"}));
    const auto& second = read->wordList.at(1);
    EXPECT_EQ(second.categoryIndex, 1);
    EXPECT_EQ(Words(second, 0), (std::vector<std::string>{"A", "B"}));  // empty words are left out
    EXPECT_EQ(Words(second, 1), (std::vector<std::string>{"I"}));       // en-US: no dotted capital
}

// An empty word would match the empty input and lock the board: both readers leave it out and
// say so in one line.
TEST_F(WordGameDataTest, EmptyWordsAreLeftOutWithALogLine) {
    // The second set of item a holds nothing but an empty word, to show what becomes of a set that
    // loses all its words.
    Write("Words.json",
          R"({"wordList":[{"categoryName":"a","categoryList":[{"innerCategoryList":["AB",""]},)"
          R"({"innerCategoryList":[""]}]},{"categoryName":"b","categoryList":[{"innerCategoryList":[)"
          R"("","CD",""]}]}]})");
    Write("LocalizedLevels/EN_Levels.xml", XmlFile(XmlItem("c", "ab,,cd", ",") + XmlItem("d", "ef,")));
    struct Case {
        const char* lang;
        std::vector<std::vector<std::vector<std::string>>> items;  // the words of each set of each item
    };
    // The readers differ here: JSON keeps the emptied set as an empty list, so later sets keep
    // their positions, while XML drops it and later sets would move up.
    const Case cases[] = {
        {"TR", {{{"AB"}, {}}, {{"CD"}}}},
        {"EN", {{{"AB", "CD"}}, {{"EF"}}}},  // a set with no word left gives no set
    };
    for (const Case& c : cases) {
        // The capture is made anew for each language, so a line logged by the JSON reader cannot
        // satisfy the check for the XML reader.
        LogCapture log;
        PlayerPrefs::SetString("LangCode", c.lang);
        WordGameData data;
        ASSERT_TRUE(data.LoadFromJson(c.lang)) << c.lang;
        ASSERT_EQ(data.loadedGameData.wordList.size(), c.items.size()) << c.lang;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const auto& sets = data.loadedGameData.wordList[i].categoryList;
            ASSERT_EQ(sets.size(), c.items[i].size()) << c.lang << " item " << i;
            for (std::size_t k = 0; k < sets.size(); ++k)
                EXPECT_EQ(sets[k].innerCategoryList, c.items[i][k]) << c.lang;
        }
        EXPECT_NE(log.Text().find("empty word"), std::string::npos) << c.lang << ": " << log.Text();
    }
}

TEST_F(WordGameDataTest, XmlWordsFollowTheStoredCulture) {
    Write("LocalizedLevels/EN_Levels.xml", XmlFile(XmlItem("c", "iz,kış")));
    PlayerPrefs::SetString("LangCode", "EN");
    // Turkish casing turns i into the dotted capital and the dotless ı into plain I. With the
    // default culture en-US, "iz" would begin with a plain I.
    PlayerPrefs::SetString("CultureInfo", "tr-TR");
    const auto read = XmlParser::PuzzleList(false);
    ASSERT_TRUE(read);
    EXPECT_EQ(Words(read->wordList.at(0), 0), (std::vector<std::string>{"İZ", "KIŞ"}));
}

TEST_F(WordGameDataTest, MissingOrMalformedFileKeepsThePreviousContent) {
    Write("Words.json", JsonItems({"kept"}));
    WordGameData data;
    // This one good load is what every case below must leave alone; the same object goes through
    // all of them.
    ASSERT_TRUE(data.LoadFromJson("TR"));
    struct Case {
        const char* lang;
        const char* file;
        std::string text;  // empty: no file at all
    };
    // Each language gets broken content and an absent file. The broken ones are a name of the
    // wrong type and JSON cut short, then XML with elements left open, an item without a category
    // and an item without set4.
    const Case cases[] = {
        {"TR", "Words.json", "{\"wordList\": [ {\"categoryName\": 5} ]}"},
        {"TR", "Words.json", "{\"wordList\": ["},
        {"TR", "Words.json", ""},
        {"EN", "LocalizedLevels/EN_Levels.xml", "<puzzles><item><category>x</category>"},
        {"EN", "LocalizedLevels/EN_Levels.xml", XmlFile("<item><set1/><set2/><set3/><set4/></item>")},
        {"EN", "LocalizedLevels/EN_Levels.xml",
         XmlFile("<item><category>x</category><set1/><set2/><set3/></item>")},
        {"EN", "LocalizedLevels/EN_Levels.xml", ""},
    };
    for (const Case& c : cases) {
        // Removing the file first makes an empty text mean an absent file, and keeps one case from
        // reading what the case before it wrote.
        Remove(c.file);
        if (!c.text.empty()) Write(c.file, c.text);
        PlayerPrefs::SetString("LangCode", c.lang);
        EXPECT_FALSE(data.LoadFromJson(c.lang)) << c.file << ": " << c.text;
        ASSERT_EQ(data.loadedGameData.wordList.size(), 1u);
        EXPECT_EQ(data.loadedGameData.wordList[0].categoryName, "kept");
    }
}

TEST_F(WordGameDataTest, FailedClassicLoadAtStartAlsoSkipsTheDaily) {
    // Words.json is not written, so the classic load fails. The daily file is good, so daily
    // content can be absent only because it was never loaded.
    Write("DailyWords.json", JsonItems({"daily"}));
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) { s.Create("Data").Add<WordGameData>(); });
    harness_.Load("S");
    ASSERT_NE(WordGameData::instance, nullptr);
    EXPECT_FALSE(WordGameData::instance->HasDailyContent());
}

TEST_F(WordGameDataTest, StartLoadsBothSetsOfTheStoredLanguage) {
    Write("Words.json", JsonItems({"c0", "c1"}));
    Write("DailyWords.json", JsonItems({"d0"}));
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) { s.Create("Data").Add<WordGameData>(); });
    harness_.Load("S");
    ASSERT_NE(WordGameData::instance, nullptr);
    EXPECT_EQ(WordGameData::instance->loadedGameData.wordList.size(), 2u);
    EXPECT_TRUE(WordGameData::instance->HasDailyContent());
}

TEST_F(WordGameDataTest, DailyItemIsTheIndexModuloTheDailyCount) {
    Write("Words.json", JsonItems({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11",
                                   "c12", "c13", "c14", "c15"}));
    // With 7 daily items, index 15 gives 15 % 7 = 1 and so d1, and index 7 wraps round to d0. The
    // 16 classic items are enough for index 15 to be used there as it is.
    Write("DailyWords.json", JsonItems({"d0", "d1", "d2", "d3", "d4", "d5", "d6"}));
    WordGameData data;
    ASSERT_TRUE(data.LoadFromJson("TR"));
    ASSERT_TRUE(data.LoadDailyGameFromJson("TR"));
    GameController::gameMode = GameMode::DailyGame;
    EXPECT_EQ(data.GetCategoryName(15), "d1");
    EXPECT_EQ(data.GetCategoryName(7), "d0");
    // Comparing addresses shows that the returned list is the loaded one itself and not a copy.
    EXPECT_EQ(&data.GetCategory(15), &data.loadedDailyGameData.wordList[1].categoryList);
    GameController::gameMode = GameMode::Classic;
    EXPECT_EQ(data.GetCategoryName(15), "c15");
}

TEST_F(WordGameDataTest, NoDailyItemsOrAClassicIndexPastTheContentGiveAnEmptyCategory) {
    Write("Words.json", JsonItems({"c0"}));
    // An empty list is a valid file, so the load succeeds, yet there is no count to divide by: the
    // modulo must be avoided and an empty category given. Classic indexes do not wrap; both 1,
    // just past the single item, and -1 give the empty category.
    Write("DailyWords.json", R"({"wordList":[]})");
    WordGameData data;
    ASSERT_TRUE(data.LoadFromJson("TR"));
    ASSERT_TRUE(data.LoadDailyGameFromJson("TR"));
    EXPECT_FALSE(data.HasDailyContent());
    GameController::gameMode = GameMode::DailyGame;
    EXPECT_EQ(data.GetCategoryName(3), "");
    EXPECT_TRUE(data.GetCategory(3).empty());
    GameController::gameMode = GameMode::Classic;
    EXPECT_EQ(data.GetCategoryName(1), "");
    EXPECT_TRUE(data.GetCategory(1).empty());
    EXPECT_TRUE(data.GetCategory(-1).empty());
}

TEST_F(WordGameDataTest, StoredLanguageCodeMustBeSafeForAPath) {
    // Hyphen and underscore are accepted and the code is used unchanged. A path part, a space or
    // an empty value is not repaired but replaced as a whole by TR.
    const std::pair<const char*, const char*> cases[] = {
        {"EN", "EN"},    {"pt-BR", "pt-BR"}, {"zh_Hant", "zh_Hant"}, {"../x", "TR"},
        {"EN/..", "TR"}, {"", "TR"},         {"E N", "TR"},
    };
    for (const auto& [stored, used] : cases) {
        PlayerPrefs::SetString("LangCode", stored);
        EXPECT_EQ(ContentLanguage::Code(), used) << '"' << stored << '"';
    }
}

TEST_F(WordGameDataTest, AbsentLanguageAndCultureReadTheDefaults) {
    // Tests that store nothing rely on these defaults: they read the TR files, and XML words are
    // upper-cased by the rules of en-US.
    EXPECT_EQ(ContentLanguage::Code(), "TR");
    EXPECT_EQ(ContentLanguage::Culture(), "en-US");
}

}  // namespace
