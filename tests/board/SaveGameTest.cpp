/*
 * Checks how a board's progress becomes a JSON record in the preferences and returns to a newly
 * built board. A case opens a level, marks words or single cells by hand, and triggers a write
 * with SaveGame::saveCurrentGame or an application pause. Opening the scene again builds clean
 * words, so whatever is solved after LoadSavedLevel came from the record. LoadSavedLevel works on
 * the board that is open when it is called, so it follows Open. The replay cases set their
 * LevelManager flags after Play, because the scene build is what adds that manager.
 */
#include "board/SaveGame.h"

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "board/SmallBoard.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/LevelManager.h"

namespace {

// Lengths are 2, 3, 3, 4 and 5, so ELMA has cells 0 to 3. The names are UTF-16 here and UTF-8 in
// the stored record, and the non-ASCII letters exercise that conversion.
const std::vector<std::u16string> kFive{u"AY", u"GÖL", u"KUŞ", u"ELMA", u"GÜNEŞ"};

class Saving : public SmallBoardTest {
public:
    // The stored level is 6 in every case, which gives the temporaryLevel values their meaning: 1
    // or 2 is an earlier level, 6 is the player's own and 7 lies past it.
    void Play(std::vector<std::u16string> words = kFive) {
        Prefs().SetInt(Constants::userLevel, 6);
        Open(std::move(words));
    }
    // What the player has done to a word: found it, or had letters revealed by the letter hint.
    void Found(const std::u16string& w) {
        // State is written straight onto the word, without the input or the completion side, so
        // marking the last word does not by itself finish the level.
        Word(w).isSave = true;
        Word(w).AllSolved();
    }
    // The cell numbers count from zero and must lie inside the word, since they index the list
    // unchecked.
    void Revealed(const std::u16string& w, std::vector<int> cells) {
        Word(w).isSave = true;
        Word(w).hintUsage = true;
        for (int i : cells) Word(w).containerWordCellsList[static_cast<std::size_t>(i)]->isSolved = true;
    }
    // Returns the indices in ascending order, whatever order the cells were revealed in, so they
    // compare directly with a literal vector.
    std::vector<int> SolvedCells(const std::u16string& w) {
        std::vector<int> out;
        const auto& cells = Word(w).containerWordCellsList;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->isSolved) out.push_back(static_cast<int>(i));
        return out;
    }
    // Looks the instance up at each call, because every build of the scene adds a new
    // LevelManager. It needs an open scene.
    static LevelManager& levels() { return *LevelManager::instance; }
    // A key that was not written reads as an empty string, which ResumingWritesNothing relies on.
    std::string Stored(const std::string& key) { return Prefs().GetString(key); }
};

// ELMA is touched before GÖL but is written after it, because the grid decides the order. The
// found word has an empty letterIndexList: single cells are listed for the unfound word only.
TEST_F(Saving, WritesTheTouchedWordsInGridOrderWithTheirFlags) {
    Play();
    Revealed(u"ELMA", {0, 3});
    Found(u"GÖL");
    SaveGame::saveCurrentGame.Raise();
    EXPECT_EQ(
        Stored(Constants::lastSave),
        R"({"savedContainers":[)"
        R"({"containerName":"GÖL","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]},)"
        R"({"containerName":"ELMA","isContainerSolved":false,"hintUsage":true,"letterIndexList":[0,3]}]})");
}

TEST_F(Saving, AMenuVisitAfterTwoOfFiveWordsComesBackWithThoseTwoFound) {
    Play();
    Found(u"AY");
    Found(u"KUŞ");
    SaveGame::saveCurrentGame.Raise();  // what the menu raises on its way out
    Open(kFive);
    Controller().LoadSavedLevel();
    for (const auto& w : kFive) {
        const bool found = w == u"AY" || w == u"KUŞ";
        EXPECT_EQ(Word(w).isSolved, found);
        EXPECT_EQ(Word(w).isSave, found);
        // The three flags travel together: AY and KUŞ get all of them back, and the other three
        // words get none.
        EXPECT_EQ(Word(w).isHint, found);
    }
}

TEST_F(Saving, ARevealedLetterComesBackAloneOnAnUnfoundWord) {
    Play({u"AY", u"KELIME"});
    Revealed(u"KELIME", {3});
    // A pause writes the record too, without the menu's event. AY was not touched, so it has no
    // entry.
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(Stored(Constants::lastSave),
              R"({"savedContainers":[{"containerName":"KELIME","isContainerSolved":false,"hintUsage":true,)"
              R"("letterIndexList":[3]}]})");
    Open({u"AY", u"KELIME"});
    Controller().LoadSavedLevel();
    // One restored cell out of six must not count as finding the word, and hintUsage returns
    // separately from the cells.
    EXPECT_FALSE(Word(u"KELIME").isSolved);
    EXPECT_TRUE(Word(u"KELIME").hintUsage);
    EXPECT_EQ(SolvedCells(u"KELIME"), std::vector<int>{3});
}

TEST_F(Saving, NothingTouchedKeepsTheEarlierRecord) {
    Play();
    // X is not a word of this board, so finding the text unchanged shows that neither the pause
    // nor the quit wrote anything, not even an empty list.
    Prefs().SetString(Constants::lastSave, R"({"savedContainers":[{"containerName":"X"}]})");
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationQuit();
    EXPECT_EQ(Stored(Constants::lastSave), R"({"savedContainers":[{"containerName":"X"}]})");
}

TEST_F(Saving, ResumingWritesNothing) {
    Play();
    // Gives the board something worth saving, so the empty record below is due to the resume and
    // not to an untouched board.
    Found(u"AY");
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(Stored(Constants::lastSave), "");
}

TEST_F(Saving, ClassicAndDailyRecordsStayApart) {
    Prefs().SetString(Constants::lastSave, "classic");
    // The mode is static and outlives the scene, so it is chosen before each open. It decides
    // which of the two keys is written and read.
    GameController::gameMode = GameMode::DailyGame;
    Play();
    Found(u"AY");
    SaveGame::saveCurrentGame.Raise();
    EXPECT_EQ(Stored(Constants::lastSave), "classic");
    EXPECT_NE(Stored(Constants::lastDailySave).find("\"AY\""), std::string::npos);

    GameController::gameMode = GameMode::Classic;
    Open(kFive);
    Controller().LoadSavedLevel();  // reads the classic record: nothing of the daily one
    // The classic text is not JSON and restores nothing; AY would come back solved if the daily
    // record were read.
    EXPECT_FALSE(Word(u"AY").isSolved);
}

// Entries are matched by text and not by position: GÖL is second in the saved level and first in
// the new one. The entry for AY finds no word here and is passed over.
TEST_F(Saving, ARecordOfAnotherLevelRestoresOnlyTheWordsItShares) {
    Play({u"AY", u"GÖL"});
    Found(u"AY");
    Found(u"GÖL");
    SaveGame::saveCurrentGame.Raise();
    Open({u"GÖL", u"DENİZ"});
    Controller().LoadSavedLevel();
    EXPECT_TRUE(Word(u"GÖL").isSolved);
    EXPECT_FALSE(Word(u"DENİZ").isSolved);
    EXPECT_FALSE(Word(u"DENİZ").isSave);
}

TEST_F(Saving, AReplayOfAnEarlierLevelKeepsNothingAndEndsTheReplay) {
    Prefs().SetString(Constants::lastSave,
                      R"({"savedContainers":[{"containerName":"AY","isContainerSolved":true}]})");
    Play();
    // Level 2 is behind the stored 6 and isSaveable is left alone, so the record is neither read
    // nor overwritten.
    levels().isTemporary = true;
    levels().temporaryLevel = 2;
    Controller().LoadSavedLevel();
    EXPECT_FALSE(Word(u"AY").isSolved);  // starts clean
    Found(u"GÖL");
    SaveGame::saveCurrentGame.Raise();
    EXPECT_EQ(Stored(Constants::lastSave),
              R"({"savedContainers":[{"containerName":"AY","isContainerSolved":true}]})");
    // The save event ends the replay even though it wrote nothing.
    EXPECT_FALSE(levels().isTemporary);
}

TEST_F(Saving, AReplayThatCaughtUpIsSavedLikeNormalPlay) {
    Play();
    levels().isTemporary = true;
    levels().isSaveable = true;
    // Level 7 is past the stored 6. Together with isSaveable this lets the replay write its
    // record, and the same event then clears both flags.
    levels().temporaryLevel = 7;
    Found(u"GÖL");
    SaveGame::saveCurrentGame.Raise();
    EXPECT_NE(Stored(Constants::lastSave).find("GÖL"), std::string::npos);
    EXPECT_FALSE(levels().isTemporary);
    EXPECT_FALSE(levels().isSaveable);
}

// The scene stays open through a pause, so the level it opened as a replay is still one: only
// leaving the scene ends the replay. The pause still keeps the board when the replay may be saved.
TEST_F(Saving, PausingDuringAReplaySavesWhatItMayAndKeepsTheReplay) {
    struct Case {
        const char* name;
        int temporaryLevel;
        bool saveable;
        bool written;
    };
    // The second case is written although isSaveable is false, because level 6 equals the stored
    // level.
    const Case cases[] = {
        {"an earlier level", 1, false, false},
        {"the player's own level", 6, false, true},
        {"a replay that caught up", 7, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record so that a write from an earlier case cannot pass for one from this
        // case.
        Prefs().SetString(Constants::lastSave, "");
        Play();
        levels().isTemporary = true;
        levels().temporaryLevel = c.temporaryLevel;
        levels().isSaveable = c.saveable;
        Found(u"GÖL");
        Runtime().SendApplicationPause(true);
        Runtime().SendApplicationPause(false);
        EXPECT_EQ(Stored(Constants::lastSave).find("GÖL") != std::string::npos, c.written);
        EXPECT_TRUE(levels().isTemporary);
        EXPECT_EQ(levels().temporaryLevel, c.temporaryLevel);
        EXPECT_EQ(levels().isSaveable, c.saveable);
        EXPECT_EQ(Runtime().ActiveSceneName(), Constants::gameSceneName);
    }
}

TEST_F(Saving, AReplayAtThePlayersOwnLevelRestoresItsRecord) {
    // The entry has no hintUsage or letterIndexList, so absent fields are accepted, unlike fields
    // of the wrong type.
    Prefs().SetString(Constants::lastSave,
                      R"({"savedContainers":[{"containerName":"AY","isContainerSolved":true}]})");
    Play();
    levels().isTemporary = true;
    levels().temporaryLevel = 6;  // the stored level
    Controller().LoadSavedLevel();
    EXPECT_TRUE(Word(u"AY").isSolved);
}

// A damaged record never blocks the level: it restores nothing and the level plays from clean.
TEST_F(Saving, ADamagedRecordReadsAsEmpty) {
    // The first four have no usable list of entries. The last two name a real word but give a
    // field the wrong type: the string "0" must not reveal cell 0, and "yes" must not count as
    // true.
    const char* damaged[] = {
        "not json at all",
        "[]",
        "null",
        R"({"savedContainers":5})",
        R"({"savedContainers":[{"containerName":"ELMA","letterIndexList":"0"}]})",
        R"({"savedContainers":[{"containerName":"ELMA","isContainerSolved":"yes"}]})",
    };
    for (const char* record : damaged) {
        SCOPED_TRACE(record);
        Prefs().SetString(Constants::lastSave, record);
        Play();
        Controller().LoadSavedLevel();
        for (const auto& w : kFive) {
            EXPECT_FALSE(Word(w).isSolved);
            EXPECT_FALSE(Word(w).isSave);
            EXPECT_TRUE(SolvedCells(w).empty());
        }
    }
}

// Every record is written for a word of the same text, so an index outside its cells was damaged in
// the store: that letter is dropped (with a log line), the rest of the record still counts.
// Indices that do not fit the word mean the record is not this level's: it is treated as empty.
TEST_F(Saving, ALetterOutsideItsWordEmptiesTheRecord) {
    // ELMA has cells 0 to 3, so 1 fits while -1, 4 and 99 do not. One bad index voids everything:
    // the fitting index 1 is not applied, and neither is the valid entry for AY.
    Prefs().SetString(Constants::lastSave,
                      R"({"savedContainers":[{"containerName":"AY","isContainerSolved":true},)"
                      R"({"containerName":"ELMA","letterIndexList":[-1,1,4,99]}]})");
    Play();
    Controller().LoadSavedLevel();
    EXPECT_FALSE(Word(u"AY").isSolved);
    EXPECT_FALSE(Word(u"AY").isSave);
    EXPECT_FALSE(Word(u"ELMA").isSolved);
    EXPECT_EQ(SolvedCells(u"ELMA"), std::vector<int>{});

    // The first index past the last cell, on its own.
    Prefs().SetString(Constants::lastSave,
                      R"({"savedContainers":[{"containerName":"AY","isContainerSolved":true},)"
                      R"({"containerName":"ELMA","letterIndexList":[4]}]})");
    Play();
    Controller().LoadSavedLevel();
    EXPECT_FALSE(Word(u"AY").isSolved);
    EXPECT_EQ(SolvedCells(u"ELMA"), std::vector<int>{});
}

TEST_F(Saving, ARecordWithEveryWordFoundSkipsTheLevel) {
    Prefs().SetInt(Constants::tutorial, 0);
    Play({u"AY", u"GÖL"});
    Found(u"AY");
    Found(u"GÖL");
    SaveGame::saveCurrentGame.Raise();
    Open({u"AY", u"GÖL"});
    Controller().LoadSavedLevel();
    // The restore leaves every word solved, and this check then completes the level: the stored
    // level goes from 6 to 7 and the record becomes an empty list.
    Controller().CheckForUpdate();
    Frames(2);
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 7);
    EXPECT_EQ(Stored(Constants::lastSave), R"({"savedContainers":[]})");
    // Two opens plus the reload that completing the level caused.
    EXPECT_EQ(SmallBoard::loads, 3);
}

}  // namespace
