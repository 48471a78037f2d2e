/*
 * Loads a game scene with real content files and stored preferences, then checks what the
 * controller makes of them. Each test writes its preferences and the game mode first, because the
 * load is what reads them, and afterwards looks at the board's words, the visible panels and the
 * stored progress. The cases cover pending lessons, classic and daily play, a finished game,
 * replays, and saved boards that are partly solved, fully solved or damaged. Some tests also run a
 * few frames or seconds, since a skipped level, a fade or the first lesson finishes after the
 * load.
 */
#include "board/GameController.h"

#include <gtest/gtest.h>

#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/StartAnimations.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/ContentFixture.h"
#include "content/GameDataController.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/Tutorial.h"

using engine::PlayerPrefs;

namespace {

// Three classic levels, three daily puzzles; the level system holds the three classic levels.
const char* kWords = R"({"wordList":[
  {"categoryIndex":0,"categoryName":"ZERO","categoryList":[{"innerCategoryList":["BIR","IKI"]},{"innerCategoryList":["UC"]}]},
  {"categoryIndex":1,"categoryName":"ONE","categoryList":[{"innerCategoryList":["DORT","BES"]}]},
  {"categoryIndex":2,"categoryName":"TWO","categoryList":[{"innerCategoryList":["ALTI"]}]}]})";
// Each puzzle has different words, so the words on the board tell which puzzle was picked and that
// they did not come from the classic list.
const char* kDaily = R"({"wordList":[
  {"categoryIndex":0,"categoryName":"D0","categoryList":[{"innerCategoryList":["PAZAR"]}]},
  {"categoryIndex":1,"categoryName":"D1","categoryList":[{"innerCategoryList":["SALI","CUMA"]}]},
  {"categoryIndex":2,"categoryName":"D2","categoryList":[{"innerCategoryList":["EKIM","MART","MAYIS"]}]}]})";
// One inner level with a count of 3 makes levels 0 to 2 playable, so a stored level of 3 means
// that every level is done.
const char* kLevelSystem =
    R"({"levelInfo":[{"titleName":"T","innerLevel":[{"innerTitleName":"I","innerLevelCount":3}]}]})";

// Builds the scene without the templates, canvas and event system of the board fixture, since
// these tests look at state and not at taps. The word container, grid and bubbles must be created
// before the controller that refers to them.
void BuildGameScene(engine::Scene& s) {
    // The long-lived ones first, as the game scene holds them.
    s.Create("Levels").Add<LevelManager>();
    s.Create("Content").Add<WordGameData>();
    s.Create("Remote").Add<GameDataController>();
    s.Create("Difficulty").Add<GameDifficultyLevel>();
    s.Create("Pool").Add<GameObjectPool>();

    auto& words = s.Create("Words").Add<CurrentWordsContainer>();
    auto& grid = s.Create("Grid").Add<CreateWordObjects>();
    grid.currentWordContainer = &words;
    auto& bubbles = s.Create("BubblePanel").Add<CreateCircleWordObjects>();
    bubbles.currentWordContainer = &words;
    bubbles.createWordObjects = &grid;
    auto& input = s.Create("Input").Add<InputManager>();
    input.sendNotify = true;  // scene-authored; the controller decides outside the lessons

    auto& popup = s.Create("GameOverPopup");
    // Starts fully transparent, so a test can tell that the popup has faded in as well as been
    // switched on.
    popup.Add<engine::CanvasGroup>().alpha = 0;
    popup.SetActive(false);
    // Both info panels start inactive, so one found active after a load was switched on during
    // that load.
    auto& upper = s.Create("UpperInfoPanel");
    upper.SetActive(false);
    auto& dailyUpper = s.Create("DailyUpperInfoPanel");
    dailyUpper.SetActive(false);
    auto& particles = s.Create("Particles");
    particles.SetActive(false);

    auto& controller = s.Create("Controller").Add<GameController>();
    controller.currentWordContainer = &words;
    controller.createWordObjects = &grid;
    controller.createCircleWordObjects = &bubbles;
    controller.startAnimations = &s.Create("Animations").Add<StartAnimations>();
    controller.tutorial = &s.Create("Tutorial").Add<Tutorial>();
    controller.inputManager = &input;
    controller.gameOverPopup = &popup;
    controller.upperInfoPanel = &upper;
    controller.dailyUpperInfoPanel = &dailyUpper;
    controller.particles = &particles;
}

// Supplies the content files, registers the scene and counts scene loads. A test sets its own
// preferences on top and then loads the scene itself, so the accessors below are meant for use
// after that load.
class GameControllerTest : public ContentFixture {
protected:
    // The base set-up comes first, because the files and the harness used here belong to it.
    void SetUp() override {
        ContentFixture::SetUp();
        Write("Words.json", kWords);
        Write("DailyWords.json", kDaily);
        Write("LevelInfos/TR.json", kLevelSystem);
        harness_.Runtime().RegisterScene("GameScene", BuildGameScene);
        // Counting loads lets a test tell a level that was skipped, which takes two loads, from
        // one that was simply opened.
        harness_.Runtime().sceneLoaded.Add(this, [this](const std::string&) { ++loads_; });
        // Stages 0 to 2 each have a lesson pending, so 3 gives ordinary play. Tests about lessons
        // lower it again.
        PlayerPrefs::SetInt("Tutorial", 3);
    }
    void TearDown() override {
        // The handler captures this object, so it is removed before the base class tears down what
        // it is attached to.
        harness_.Runtime().sceneLoaded.Remove(this);
        ContentFixture::TearDown();
    }
    GameController& Controller() const { return *harness_.Get<GameController>(); }
    // Returns the words in the grid's own order, shortest first, so tests compare order as well as
    // content.
    std::vector<std::u16string> BoardWords() const {
        std::vector<std::u16string> out;
        for (const auto& [word, container] : harness_.Get<CreateWordObjects>()->wordContainers)
            out.push_back(word);
        return out;
    }
    bool Active(const char* name) const { return harness_.Find(name)->ActiveSelf(); }

    int loads_ = 0;
};

// A pending lesson starts and builds the level itself: the first lesson only after it has shown the
// title, the other two at once. The controller builds nothing, and no lesson counts as taught before
// its end.
TEST_F(GameControllerTest, PendingLessonShowsThePanelAndTheLessonBuildsTheLevel) {
    for (int stage : {0, 1, 2}) {
        for (GameMode mode : {GameMode::Classic, GameMode::DailyGame}) {
            SCOPED_TRACE("stage " + std::to_string(stage) +
                         (mode == GameMode::Classic ? " classic" : " daily"));
            // The mode is static and not part of the scene, so it carries over from one load to
            // the next and has to be set before each one here.
            GameController::gameMode = mode;
            PlayerPrefs::SetInt("Tutorial", stage);
            harness_.Load("GameScene");
            // Right after the load, stage 0 is still showing its title and has no words, while
            // stages 1 and 2 have already built theirs.
            EXPECT_EQ(BoardWords().empty(), stage == 0);
            EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), stage) << "not taught yet";
            EXPECT_EQ(Active("UpperInfoPanel"), mode == GameMode::Classic);
            EXPECT_EQ(Active("DailyUpperInfoPanel"), mode == GameMode::DailyGame);
            // The value set in the scene survives during a lesson, even in daily mode, where
            // ordinary play would turn it off.
            EXPECT_TRUE(harness_.Get<InputManager>()->sendNotify);
        }
    }
}

// The stored level is 1, not 0, so the words prove that the lesson builds the player's own level
// and not simply the first one.
TEST_F(GameControllerTest, LessonBuildsItsLevelThroughTheSlot) {
    PlayerPrefs::SetInt("Tutorial", 0);
    PlayerPrefs::SetInt("UserLevel", 1);
    harness_.Load("GameScene");
    EXPECT_TRUE(BoardWords().empty());
    harness_.Advance(7.0);  // the first lesson builds its level after the title
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"BES", u"DORT"}));
}

TEST_F(GameControllerTest, ClassicPlayBuildsTheStoredLevel) {
    PlayerPrefs::SetInt("UserLevel", 1);
    harness_.Load("GameScene");
    EXPECT_EQ(Controller().userLevel, 1);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 1);
    // The content lists DORT before BES; the shorter word comes first on the board.
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"BES", u"DORT"}));
    EXPECT_TRUE(Active("UpperInfoPanel"));
    EXPECT_FALSE(Active("GameOverPopup"));
    EXPECT_TRUE(harness_.Get<InputManager>()->sendNotify);
    EXPECT_EQ(GameDifficultyLevel::instance->wordCount, 2);
}

// The stored level equals the number of levels, so nothing is left to play: the popup appears and
// the board stays empty. A replay has to get past that state although the stored level is still 3.
TEST_F(GameControllerTest, EveryLevelDoneShowsTheGameOverPopupAndAReplayStillPlays) {
    PlayerPrefs::SetInt("UserLevel", 3);
    harness_.Load("GameScene");
    EXPECT_TRUE(LevelManager::instance->isGameOver);
    EXPECT_TRUE(Active("GameOverPopup"));
    EXPECT_TRUE(Active("Particles"));
    EXPECT_TRUE(BoardWords().empty());
    // Long enough for the popup's fade from 0 to 1 to finish.
    harness_.Advance(0.6);
    EXPECT_FLOAT_EQ(harness_.Find("GameOverPopup")->Get<engine::CanvasGroup>()->alpha, 1.0f);

    // A finished level picked on the map: the replayed level, not the stored one.
    LevelManager::instance->StartTemporaryLevel(1);
    harness_.Load("GameScene");
    // The controller takes the temporary level 1 over the stored 3, which is also what keeps the
    // popup closed.
    EXPECT_EQ(Controller().userLevel, 1);
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"BES", u"DORT"}));
    EXPECT_FALSE(Active("GameOverPopup"));
    EXPECT_TRUE(Active("UpperInfoPanel"));
}

// There are three puzzles, so the stored number wraps around: 8 mod 3 = 2 selects the third one.
// The controller still reports 8, so progress itself is not wrapped.
TEST_F(GameControllerTest, DailyPlayBuildsTheStoredDailyPuzzle) {
    GameController::gameMode = GameMode::DailyGame;
    PlayerPrefs::SetInt("UserLevel", 3);  // classic play is over; daily play is not blocked by it
    PlayerPrefs::SetInt("DailyGameUserLevel", 8);
    harness_.Load("GameScene");
    EXPECT_EQ(Controller().userLevel, 8);
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"EKIM", u"MART", u"MAYIS"}));
    EXPECT_TRUE(Active("DailyUpperInfoPanel"));
    EXPECT_FALSE(Active("UpperInfoPanel"));
    EXPECT_FALSE(Active("GameOverPopup"));
    EXPECT_FALSE(harness_.Get<InputManager>()->sendNotify);
}

TEST_F(GameControllerTest, RestoredWordsAndLettersAreMarkedBeforeTheBubbles) {
    // The record holds a solved word, a word with its first and last letters open, and a word that
    // is not in this level. The last one must be passed over without disturbing the others.
    PlayerPrefs::SetString("LastSavedData", R"({"savedContainers":[
        {"containerName":"IKI","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]},
        {"containerName":"BIR","isContainerSolved":false,"hintUsage":true,"letterIndexList":[0,2]},
        {"containerName":"ELMA","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]}]})");
    harness_.Load("GameScene");
    const auto* grid = harness_.Get<CreateWordObjects>();
    const auto* iki = grid->FindWord(u"IKI");
    const auto* bir = grid->FindWord(u"BIR");
    ASSERT_TRUE(iki && bir);
    // A word restored as solved also gets the save and hint flags, although its record says that
    // no hint was used.
    EXPECT_TRUE(iki->isSolved && iki->isSave && iki->isHint);
    EXPECT_FALSE(bir->isSolved);
    EXPECT_TRUE(bir->hintUsage);
    ASSERT_EQ(bir->containerWordCellsList.size(), 3u);
    EXPECT_TRUE(bir->containerWordCellsList[0]->isSolved);
    EXPECT_FALSE(bir->containerWordCellsList[1]->isSolved);
    EXPECT_TRUE(bir->containerWordCellsList[2]->isSolved);
    // This word has no entry in the record, so it must stay unmarked.
    EXPECT_FALSE(grid->FindWord(u"UC")->isSave);
    // One solved word out of three does not finish the level, so progress stays where it was.
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 0);
}

// The record covers all three words of level 0, so nothing is left to solve. The controller moves
// on to level 1 by loading the scene again, and the emptied record keeps that second load from
// restoring the old words.
TEST_F(GameControllerTest, LevelRestoredFullySolvedIsSkippedOnce) {
    PlayerPrefs::SetString("LastSavedData", R"({"savedContainers":[
        {"containerName":"UC","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]},
        {"containerName":"BIR","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]},
        {"containerName":"IKI","isContainerSolved":true,"hintUsage":true,"letterIndexList":[]}]})");
    harness_.Load("GameScene");
    // The second load happens after the first has returned, so a few frames must pass before the
    // result can be checked.
    harness_.Frames(3);
    EXPECT_EQ(loads_, 2);  // the restored level, then the next one
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedData"), R"({"savedContainers":[]})");
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"BES", u"DORT"}));
    // BES and DORT need 3 + 4 = 7 cells. Level 0 used 2 + 3 + 3 = 8, so any of those still counted
    // as in use would change the number.
    EXPECT_TRUE(GameObjectPool::instance->usedSquareWordObjectsList.size() == 7u);  // level 1's cells only
}

// The classic record is also fully solved for its stored level, so a daily load that read or wrote
// the classic keys would change the values compared at the end.
TEST_F(GameControllerTest, DailyPuzzleRestoredFullySolvedMovesOnlyTheDailyProgress) {
    GameController::gameMode = GameMode::DailyGame;
    PlayerPrefs::SetInt("UserLevel", 2);
    const std::string classicRecord =
        R"({"savedContainers":[{"containerName":"ALTI","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]}]})";
    PlayerPrefs::SetString("LastSavedData", classicRecord);
    PlayerPrefs::SetString(
        "LastSavedDailyData",
        R"({"savedContainers":[{"containerName":"PAZAR","isContainerSolved":true,"hintUsage":false,"letterIndexList":[]}]})");
    harness_.Load("GameScene");
    harness_.Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedDailyData"), R"({"savedContainers":[]})");
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("LastSavedData"), classicRecord);
    EXPECT_EQ(BoardWords(), (std::vector<std::u16string>{u"SALI", u"CUMA"}));
}

// The level system now counts five levels, so 4 is a valid level, but the content ends at index 2
// and the board gets no words. A check that all words are solved holds trivially for an empty
// board, so without a separate rule the level would be skipped and progress would move to 5.
TEST_F(GameControllerTest, LevelWithoutContentIsNotTakenForASolvedOne) {
    Write("LevelInfos/TR.json",
          R"({"levelInfo":[{"titleName":"T","innerLevel":[{"innerTitleName":"I","innerLevelCount":5}]}]})");
    PlayerPrefs::SetInt("UserLevel", 4);  // inside the level system, past the content's three items
    harness_.Load("GameScene");
    harness_.Frames(3);
    EXPECT_TRUE(BoardWords().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 4);
}

// The record breaks off in the middle of an entry, so it cannot be parsed. The scene must still
// load, with no word marked and an empty set of saved containers.
TEST_F(GameControllerTest, DamagedRecordRestoresNothing) {
    PlayerPrefs::SetString("LastSavedData", "{\"savedContainers\": [ {\"containerName\": 4");
    harness_.Load("GameScene");
    for (const auto& [word, container] : harness_.Get<CreateWordObjects>()->wordContainers)
        EXPECT_FALSE(container->isSolved || container->isSave);
    EXPECT_TRUE(Controller().loadSavedGame.savedContainers.empty());
}

}  // namespace
