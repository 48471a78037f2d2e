/*
 * Runs LevelManager on small level descriptions and checks the PackageInfo it works out for a
 * level number, counted from 0. Some tests build a manager directly, set currentUserLevel and call
 * GetCategoryInfo; others store a level, load a scene and look at what activation left in
 * LevelManager::instance. Files, stored preferences and the game mode have to be in place before
 * the call or scene load that reads them. The LevelSystemRead tests go straight to ReadLevelSystem
 * with text, and hold it against engine::FromJson or against a description read earlier.
 */
#include "content/LevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineHarness.h"

using engine::PlayerPrefs;

namespace {

// Title "A" of 3 + 2 levels, title "B" of 4: nine levels.
const char* kLevelSystem = R"({"levelInfo":[
  {"titleName":"A","innerLevel":[{"innerTitleName":"A1","innerLevelCount":3},
                                 {"innerTitleName":"A2","innerLevelCount":2}]},
  {"titleName":"B","innerLevel":[{"innerTitleName":"B1","innerLevelCount":4}]}]})";

class LevelManagerTest : public ContentFixture {
protected:
    // This override hides the fixture's SetUp, so it is called by hand: it points the resources
    // root at the temporary folder, without which the file written here would not be the one read.
    // TR is the language read while no LangCode is stored.
    void SetUp() override {
        ContentFixture::SetUp();
        Write("LevelInfos/TR.json", kLevelSystem);
    }
    // The level is stored before the scene loads because activation picks it up. ASSERT_NE needs a
    // void function, so callers reach the manager through LevelManager::instance and not through a
    // return value.
    void StartWithStoredLevel(int stored) {
        PlayerPrefs::SetInt("UserLevel", stored);
        harness_.Runtime().RegisterScene("S",
                                         [](engine::Scene& s) { s.Create("Levels").Add<LevelManager>(); });
        harness_.Load("S");
        ASSERT_NE(LevelManager::instance, nullptr);
    }
};

// Builds an expected record for kLevelSystem only, as the level count is fixed at 9. One argument,
// solved, fills both solvedInnerCategoryCount and infoIndexer, so the two are expected to be
// equal.
PackageInfo Info(std::string title, std::string next, int category, int solved, int inner, int inners,
                 bool innerDone, int position, int innerLevels, bool titleDone) {
    PackageInfo p;
    p.titleName = std::move(title);
    p.nextTitle = std::move(next);
    p.levelCount = 9;
    p.currentCategoryIndex = category;
    p.solvedInnerCategoryCount = solved;
    p.infoIndexer = solved;
    p.innerCategoryIndex = inner;
    p.totalInnerCategoryCount = inners;
    p.isInnerCategoryFinished = innerDone;
    p.currentIndexAtInnerCategory = position;
    p.totalLevelCountInInnerCategory = innerLevels;
    p.isCategoryFinished = titleDone;
    return p;
}

TEST_F(LevelManagerTest, PackageInfoPlacesEachLevelInItsTitleAndInnerCategory) {
    struct Case {
        int level;
        PackageInfo expected;
    };
    // A1 holds levels 0 to 2, A2 3 and 4, B1 5 to 8. Level 4 is therefore at position 4 - 3 = 1 of
    // A2's two, which ends both the inner category and title A. At level 5 the inner index starts
    // again at 0, while the solved count runs on across titles and is 2.
    const Case cases[] = {
        {0, Info("A", "B", 0, 0, 0, 2, false, 0, 3, false)},
        {2, Info("A", "B", 0, 0, 0, 2, true, 2, 3, false)},
        {4, Info("A", "B", 0, 1, 1, 2, true, 1, 2, true)},
        {5, Info("B", "", 1, 2, 0, 1, false, 0, 4, false)},
        {8, Info("B", "", 1, 2, 0, 1, true, 3, 4, true)},
    };
    // One manager serves all cases, so a field that GetCategoryInfo failed to rewrite would show:
    // the finished flags set at level 4 have to be false again at level 5.
    LevelManager levels;
    for (const Case& c : cases) {
        levels.currentUserLevel = c.level;
        levels.GetCategoryInfo();
        EXPECT_EQ(levels.packageInfo, c.expected) << "level " << c.level;
    }
}

TEST_F(LevelManagerTest, LevelPastTheSystemGivesTheResetInfoWithTheLevelCount) {
    LevelManager levels;
    // Levels run from 0 to 8, so 9 is the first number past them.
    levels.currentUserLevel = 9;
    levels.GetCategoryInfo();
    PackageInfo expected;
    expected.levelCount = 9;
    EXPECT_EQ(levels.packageInfo, expected);
}

TEST_F(LevelManagerTest, InnerCategoryWithoutLevelsIsNeverCurrentButCountsAsPassed) {
    Write("LevelInfos/TR.json", R"({"levelInfo":[{"titleName":"A","innerLevel":[
        {"innerTitleName":"empty","innerLevelCount":0},{"innerTitleName":"A2","innerLevelCount":2}]}]})");
    LevelManager levels;
    // An inner category of 0 levels covers no level number, so the first level already falls in
    // index 1. The empty one lies before it and is counted as solved.
    levels.GetCategoryInfo();
    EXPECT_EQ(levels.packageInfo.innerCategoryIndex, 1);
    EXPECT_EQ(levels.packageInfo.solvedInnerCategoryCount, 1);
}

TEST_F(LevelManagerTest, FirstActivationEndsTheGameWhenEveryClassicLevelIsDone) {
    // The stored number equals the level count, meaning levels 0 to 8 are behind the player. It is
    // kept as 9, not pulled back to the last level.
    StartWithStoredLevel(9);
    EXPECT_TRUE(LevelManager::instance->isGameOver);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 9);
}

TEST_F(LevelManagerTest, FirstActivationOnTheLastLevelKeepsPlaying) {
    // Level 8 is still to be played. With the test above this fixes the limit: the game ends at
    // the count, not at the count less one.
    StartWithStoredLevel(8);
    EXPECT_FALSE(LevelManager::instance->isGameOver);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 8);
}

TEST_F(LevelManagerTest, FirstActivationLeavesTheRecordOfThePlayersOwnLevel) {
    // The menu reads this record before any game scene has run.
    StartWithStoredLevel(4);
    // GetCategoryInfo is not called here, so activation itself must have filled the record.
    EXPECT_EQ(LevelManager::instance->packageInfo, Info("A", "B", 0, 1, 1, 2, true, 1, 2, true));
}

TEST_F(LevelManagerTest, FirstActivationInDailyPlayTakesTheDailyLevelAndNeverEndsTheGame) {
    GameController::gameMode = GameMode::DailyGame;
    // Both counters are stored to tell them apart: 9 would end a classic game. The daily 12 is
    // past the nine levels too, and still must not end the game.
    PlayerPrefs::SetInt("UserLevel", 9);
    PlayerPrefs::SetInt("DailyGameUserLevel", 12);
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) { s.Create("Levels").Add<LevelManager>(); });
    harness_.Load("S");
    EXPECT_FALSE(LevelManager::instance->isGameOver);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 12);
}

TEST_F(LevelManagerTest, MissingOrBrokenLevelSystemMeansNoLevelsAndNoCrash) {
    // Three ways to fail: no file at all (the empty text stands for that), JSON with a number
    // where the title should be, and text that is not JSON.
    for (const char* text : {"", "{\"levelInfo\": [ {\"titleName\": 3 } ]}", "not json"}) {
        if (*text)
            Write("LevelInfos/TR.json", text);
        else
            Remove("LevelInfos/TR.json");
        LevelManager levels;
        EXPECT_FALSE(levels.LoadLevelSystem());
        levels.GetCategoryInfo();
        // Even levelCount is back at its default here, unlike a level past a readable system,
        // which keeps the count.
        EXPECT_EQ(levels.packageInfo, PackageInfo{});
        EXPECT_TRUE(levels.levelSystemInfo.levelInfo.empty());
    }
}

TEST_F(LevelManagerTest, AChangedLevelSystemFileIsReadAgain) {
    LevelManager levels;
    // The three texts differ in one digit and have the same length, so a file size alone would not
    // reveal the change. The manager is the same one throughout and must not hold on to its first
    // reading.
    for (int count : {7, 9, 7}) {
        Write("LevelInfos/TR.json",
              R"({"levelInfo":[{"titleName":"T","innerLevel":[{"innerTitleName":"T1","innerLevelCount":)" +
                  std::to_string(count) + "}]}]}");
        levels.GetCategoryInfo();
        EXPECT_EQ(levels.packageInfo.levelCount, count);
    }
}

TEST_F(LevelManagerTest, LevelSystemPathFollowsTheLanguageAndRefusesAnUnsafeCode) {
    Write("LevelInfos/EN.json",
          R"({"levelInfo":[{"titleName":"E","innerLevel":[{"innerTitleName":"E1","innerLevelCount":7}]}]})");
    LevelManager levels;
    // The code changes on a manager that already exists, so the path has to be worked out again at
    // the next call.
    PlayerPrefs::SetString("LangCode", "EN");
    levels.GetCategoryInfo();
    EXPECT_EQ(levels.packageInfo.levelCount, 7);
    // A stored value that would climb out of the resources folder reads the default language.
    PlayerPrefs::SetString("LangCode", "../EN");
    // The TR file has 9 levels and EN 7, so the count tells the default language from EN and from
    // the result of the previous call.
    levels.GetCategoryInfo();
    EXPECT_EQ(levels.packageInfo.levelCount, 9);
}

TEST_F(LevelManagerTest, SecondCopyRemovesOnlyItsComponent) {
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) {
        s.Create("First").Add<LevelManager>();
        s.Create("Second").Add<LevelManager>();
    });
    harness_.Load("S");
    // A frame runs first, so that a removal put off until the frame's end would have happened too.
    harness_.Frames(1);
    auto* second = harness_.Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Get<LevelManager>(), nullptr);
    EXPECT_EQ(LevelManager::instance, harness_.Find("First")->Get<LevelManager>());
}

}  // namespace

namespace {

// Counts that cannot be levels, or that add up past any int, would overflow the sums over the
// description: the description is damaged and the one held stays.
TEST(LevelSystemRead, CountsThatCannotBeLevelsAreRefused) {
    // This is INT_MAX: it fits an int once, but two of them add up to 4294967294.
    const std::string big = R"({"innerTitleName":"X","innerLevelCount":2147483647})";
    for (const std::string& text :
         {std::string(R"({"levelInfo":[{"titleName":"A","innerLevel":[{"innerLevelCount":-1}]}]})"),
          std::string(R"({"levelInfo":[{"titleName":"A","innerLevel":[{"innerLevelCount":1e20}]}]})"),
          std::string(R"({"levelInfo":[{"titleName":"A","innerLevel":[)") + big + "," + big + "]}]}"}) {
        LevelSystemInfo held;
        // A good description is read in first, so that a refused text can be seen to leave its two
        // titles untouched.
        ASSERT_TRUE(LevelManager::ReadLevelSystem(kLevelSystem, held, "level system"));
        EXPECT_FALSE(LevelManager::ReadLevelSystem(text, held, "level system")) << text;
        EXPECT_EQ(held.levelInfo.size(), 2u) << text;
    }
}

// Whatever shape the text has, the level system read is the one the record reader reads, and a text
// the record reader refuses is refused.
TEST(LevelSystemRead, ReadsWhatTheRecordReaderReads) {
    // The list mixes texts to accept and to refuse without marking which: FromJson gives the
    // verdict in the loop below.
    std::vector<std::string> texts{
        kLevelSystem,
        R"({})",
        R"({"levelInfo":[]})",
        R"({"levelInfo":[{},{"innerLevel":[{}]}]})",
        " {\n\t\"levelInfo\" : [ { \"innerLevel\" : [ { \"innerLevelCount\" : 0 } ] , \"titleName\" : \"Ş\" "
        "} ] }\r\n",
        R"({"levelInfo":[{"titleName":"A","titleName":"B"}]})",
        R"({"levelInfo":[{"titleName":"A\u0042","innerLevel":[{"innerLevelCount":2.5}]}]})",
        R"({"levelInfo":[{"titleName":"A","innerLevel":[{"innerLevelCount":"2"}]}]})",
        R"({"levelInfo":[{"titleName":"A","innerLevel":[{"innerLevelCount":-0},{"innerLevelCount":999999}]}]})",
        R"({"levelInfo":[{"titleName":"A","innerLevel":[{"innerLevelCount":012}]}]})",
        R"({"levelInfo":[{"titleName":"A","extra":{"x":[1,2]}}],"version":2})",
        R"({"levelInfo":[{"titleName":null}]})",
        R"({"levelInfo":[{"titleName":"A"}]} x)",
        R"({"levelInfo":[{"titleName":"A"},]})",
        R"({"levelInfo":[{"titleName":"A})",
        "{\"levelInfo\":[{\"titleName\":\"\xC0\xAF\"}]}",
        "",
    };
    // No fixture is used here, so these names are looked up under the resources root in force, not
    // in a temporary folder.
    for (const char* name : {"LevelInfos/TR", "LevelInfos/EN"}) {
        const auto text = engine::Resources::LoadText(name);
        ASSERT_TRUE(text) << name;
        texts.push_back(*text);
    }
    for (const std::string& text : texts) {
        LevelSystemInfo expected;
        const bool recordOk = engine::FromJson(text, expected, "test level system");
        LevelSystemInfo read;
        ASSERT_EQ(LevelManager::ReadLevelSystem(text, read, "test level system"), recordOk) << text;
        // After a refusal the result must still equal a default LevelSystemInfo. It is not
        // compared with expected, which FromJson may have partly filled.
        EXPECT_EQ(engine::ToJson(read), engine::ToJson(recordOk ? expected : LevelSystemInfo{})) << text;
    }
}

}  // namespace
