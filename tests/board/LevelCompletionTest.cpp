/*
 * Plays a two-word board to its end and checks what the completion leaves behind: stored level,
 * gems, popups, logged events, scene loads and the difficulty score. A test opens the board in
 * classic or daily mode, adjusts the level manager's fields, solves one or both words, then
 * advances the clock past the delayed steps and reads the results. The managers are single
 * instances shared by the cases, so opening a board also resets their counters and flags. Replay
 * flags must therefore be set after the board is opened, or that reset wipes them out.
 */
#include "board/LevelCompletion.h"

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "board/InputManager.h"
#include "board/SmallBoard.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/data/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "services/AdController.h"
#include "services/EventManager.h"
#include "support/SentEvents.h"

namespace {

// Two words; the tests set the level's place in the level system themselves.
class Completion : public SmallBoardTest {
public:
    // The preferences are written before Open so that the scene starts from them, and the level
    // manager's fields after it, so that the test's values replace whatever the load put there.
    // The stored balance is rewritten on each call, so an award paid in one case does not carry
    // into the next.
    void Classic(int userLevel, PackageInfo info, int gems = 500) {
        Prefs().SetInt(Constants::userLevel, userLevel);
        Prefs().SetInt(Constants::totalBudget, gems);
        Prefs().SetInt(Constants::tutorial, 0);
        Open({u"AY", u"GÜNEŞ"});
        levels().currentUserLevel = userLevel;
        levels().packageInfo = info;
        Fresh();
    }
    // Sets a static game mode that Classic does not set back, so a test that mixes both modes must
    // restore it between cases. A level one below the target is the last puzzle of the run: 9 with
    // target 10 ends it, 7 with target 10 does not.
    void Daily(int level, int target) {
        GameController::gameMode = GameMode::DailyGame;
        Prefs().SetInt(Constants::dailyGameLevel, level);
        Prefs().SetInt(Constants::dailyTargetLevel, target);
        Prefs().SetInt(Constants::totalBudget, 500);
        Open({u"AY", u"GÜNEŞ"});
        levels().currentUserLevel = level;
        Fresh();
    }
    // The single instances outlive the loads of one test: each case starts them from the same place.
    void Fresh() {
        // Both in-memory balances are taken from the stored one, so the manager and the
        // preferences agree before an award is added.
        BudgetManager::instance->targetBudget = BudgetManager::instance->budget = Gems();
        // A score of 0 and a word count of 2 are what LevelUps relies on when it turns the score
        // back into a number of level-ups.
        GameDifficultyLevel::instance->difficultyPoint = 0;
        GameDifficultyLevel::instance->wordCount = 2;
        events_.Clear();
        AdController::instance->interstitialDecisions = 0;
        AchievementsManager::instance->calls.Clear();
        levels().isTemporary = levels().isSaveable = levels().isGameOver = false;
    }
    // GÜNEŞ is the word that completes the level; after AY alone the board is still open.
    void FindAll() {
        Solve(u"AY");
        Solve(u"GÜNEŞ");
    }
    static LevelManager& levels() { return *LevelManager::instance; }
    const test::SentEvents& Events() const { return events_; }
    static int Interstitials() { return AdController::instance->interstitialDecisions; }
    static const CallLog& Achievements() { return AchievementsManager::instance->calls; }
    // Two words a level: each level-up adds 2 to the score, from 0.
    static int LevelUps() { return static_cast<int>(GameDifficultyLevel::instance->difficultyPoint / 2.0f); }
    // The result of Find is used without a null check, so the name must exist in the scene even
    // while the object is hidden.
    bool Shown(const char* name) { return Find(name)->ActiveSelf(); }
    int Gems() { return Prefs().GetInt(Constants::totalBudget); }
    test::SentEvents events_;
};

// Index 1 of 5 is in the middle of an inner category and 100 levels is far above the levels played
// here, so neither an award nor the game over applies. Tests that need another ending change
// single fields of this value.
PackageInfo Ordinary() {
    PackageInfo info;
    info.titleName = "Titles/Beginner";
    info.levelCount = 100;
    info.currentIndexAtInnerCategory = 1;
    info.totalLevelCountInInnerCategory = 5;
    info.totalInnerCategoryCount = 3;
    return info;
}

// Index 4 is the last of the five levels, counted from 0. The finished flags are set by hand to
// match it. The solved count selects the award and is also stored as infoIndexer, which the popup
// test expects to find as InfoManager's currentInfo.
PackageInfo InnerFinished(int solvedInnerCategories, bool titleFinished) {
    PackageInfo info = Ordinary();
    info.currentIndexAtInnerCategory = 4;
    info.isInnerCategoryFinished = true;
    info.isCategoryFinished = titleFinished;
    info.solvedInnerCategoryCount = solvedInnerCategories;
    info.infoIndexer = solvedInnerCategories;
    info.currentCategoryIndex = 1;
    return info;
}

TEST_F(Completion, AWordThatIsNotTheLastColoursItAndReleasesTheInput) {
    Classic(3, Ordinary());
    // Raised by hand, so that the false checked below can only come from the handling of the
    // solved word.
    Input().isAnimationPlay = true;
    Solve(u"GÜNEŞ");
    const WordContainerData& word = Word(u"GÜNEŞ");
    EXPECT_TRUE(word.isSolved);
    for (const WordCellData* cell : word.containerWordCellsList) EXPECT_TRUE(cell->isSolved);
    EXPECT_FALSE(Input().isAnimationPlay);
    EXPECT_TRUE(Input().currentTextBuilder.empty());
    EXPECT_FALSE(Shown("InputField"));
    // A finished level loads the next one at 3 s, so after 5 s an unchanged level and load count
    // show that nothing was scheduled.
    Advance(5);
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 3);
    EXPECT_EQ(SmallBoard::loads, 1);
    EXPECT_EQ(LevelUps(), 0);
    EXPECT_EQ(Interstitials(), 0);
}

// Each pass opens a new board and clears the achievement log, so the counts belong to that pass
// alone: one of the two calls is made once and the other not at all.
TEST_F(Completion, TheHintFlagPicksTheAchievement) {
    for (bool hinted : {true, false}) {
        Classic(3, Ordinary());
        Word(u"AY").hintUsage = hinted;
        Solve(u"AY");
        EXPECT_EQ(Achievements().Count("SolvingWord"), hinted ? 1 : 0) << hinted;
        EXPECT_EQ(Achievements().Count("SolvingWordWithoutHint"), hinted ? 0 : 1) << hinted;
    }
}

TEST_F(Completion, AnOrdinaryLevelCongratulatesAndLoadsTheNextOnTime) {
    Classic(3, Ordinary());
    FindAll();
    // Stops just short of the 1 s step, to show that the last word neither stores the level nor
    // opens the popup at once.
    Advance(0.95);
    EXPECT_FALSE(Shown("CongratsPopup"));
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 3);
    Advance(0.1);  // NextLevel at 1 s
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 4);
    EXPECT_EQ(levels().currentUserLevel, 4);
    EXPECT_TRUE(Shown("CongratsPopup"));
    EXPECT_EQ(Events().Last("SendLevelUpLog"), std::vector<int>{4});
    // The level picks one of five messages, so the test accepts any of them instead of a fixed
    // text.
    const std::string message = Find("CongratsText")->Get<engine::Text>()->text;
    bool known = false;
    for (int n = 1; n <= 5; ++n)
        known |= message == engine::Localization::Get("LevelFinishMessage/" + std::to_string(n));
    EXPECT_TRUE(known) << message;
    Advance(1.0);  // the bubble has grown
    EXPECT_NEAR(Find("CongratsBubble")->GetTransform().localScale.x, 1.0f, 1e-4);
    Advance(0.85);  // the overlay fades out from 2.5 s and the next level loads at 3 s
    EXPECT_EQ(SmallBoard::loads, 1);
    // The clock stands at 0.95 + 0.1 + 1.0 + 0.85 = 2.9 s before this step and at 3.1 s after it,
    // so the two load checks enclose the 3 s mark.
    Advance(0.2);
    EXPECT_EQ(SmallBoard::loads, 2);
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(LevelUps(), 1);
    EXPECT_EQ(Interstitials(), 1);
}

// Level 9 of 10 is the last one: completing it brings the stored level to 10, the level count.
// Waiting 6 s, twice the usual delay before a load, shows that the popup stays and no further
// scene is opened.
TEST_F(Completion, TheLastLevelOfTheGameShowsTheGameOverPopupAndStays) {
    PackageInfo info = Ordinary();
    info.levelCount = 10;
    info.currentCategoryIndex = 5;
    Classic(9, info);
    FindAll();
    Advance(6);
    EXPECT_TRUE(Shown("GameOverPopup"));
    EXPECT_FLOAT_EQ(Find("GameOverPopup")->Get<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(Shown("Particles"));
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 10);
    EXPECT_TRUE(levels().isGameOver);
    EXPECT_EQ(Events().Last("SendGameCompleteLog"), std::vector<int>{5});
    EXPECT_EQ(Events().Last("SendLevelUpLog"), std::vector<int>{10});
    EXPECT_FALSE(Input().isAnimationPlay);
    EXPECT_EQ(SmallBoard::loads, 1);
}

// The last level of the game ends the same way whoever plays it, but only the player's own progress
// moves the stored level (never past the level count) and pays the inner category it finishes.
TEST_F(Completion, TheLastLevelAdvancesAndPaysOnlyTheFirstTime) {
    struct Case {
        const char* name;
        int userLevel;
        int temporaryLevel;  // -1: not a replay
        int userLevelAfter;
        int gemsAfter;
        int levelUpEvents;
    };
    // Ten levels; the last finishes the fifth inner category (index 4, 150 gems).
    PackageInfo last = InnerFinished(4, true);
    last.levelCount = 10;
    const Case cases[] = {
        {"played for the first time", 9, -1, 10, 650, 1},
        {"a replay that caught up with it", 9, 9, 10, 650, 1},
        {"replayed once the game is done", 10, 9, 10, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Classic(c.userLevel, last);
        // Classic has just cleared isTemporary and set currentUserLevel to the player's level, so
        // a replay has to overwrite both here.
        if (c.temporaryLevel >= 0) {
            levels().isTemporary = true;
            levels().temporaryLevel = levels().currentUserLevel = c.temporaryLevel;
        }
        FindAll();
        Advance(2);
        EXPECT_TRUE(Shown("GameOverPopup"));
        EXPECT_TRUE(levels().isGameOver);
        EXPECT_EQ(Prefs().GetInt(Constants::userLevel), c.userLevelAfter);
        EXPECT_EQ(levels().currentUserLevel, c.userLevelAfter);
        EXPECT_EQ(Gems(), c.gemsAfter);
        // The manager's own balance must match the stored one: 500 + 150 = 650 when the award is
        // paid, 500 when it is not.
        EXPECT_EQ(BudgetManager::instance->targetBudget, c.gemsAfter);
        EXPECT_EQ(Events().Count("SendLevelUpLog"), c.levelUpEvents);
        EXPECT_EQ(LevelUps(), 1);
        EXPECT_EQ(Interstitials(), 1);
        EXPECT_FALSE(Input().isAnimationPlay);
    }
}

// A pause on a phone is any app switch: it saves the board but the level opened as a replay still
// completes as one.
TEST_F(Completion, APauseDuringAReplayKeepsItAReplay) {
    struct Case {
        const char* name;
        int temporaryLevel;
        int userLevelAfter;
        int gemsAfter;
    };
    // Both cases finish an inner category with index 3, worth 100 gems. Level 24 is behind the
    // player's 30, so nothing is stored or paid; level 30 has caught up, so the player moves to 31
    // and gets 500 + 100 = 600.
    const Case cases[] = {
        {"behind the player's level", 24, 30, 500},
        {"at the player's own level", 30, 31, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Classic(30, InnerFinished(3, false));
        levels().isTemporary = true;
        levels().temporaryLevel = levels().currentUserLevel = c.temporaryLevel;
        Solve(u"AY");
        // The pause falls between the two words, when the board is half solved and the level still
        // has to be completed.
        Runtime().SendApplicationPause(true);
        Frames(1);
        Runtime().SendApplicationPause(false);
        EXPECT_TRUE(levels().isTemporary);
        Solve(u"GÜNEŞ");
        Advance(2);
        EXPECT_EQ(Prefs().GetInt(Constants::userLevel), c.userLevelAfter);
        EXPECT_EQ(Gems(), c.gemsAfter);
        // The replay counter moves on in both cases, to 25 and to 31, whether or not the player's
        // own level does.
        EXPECT_EQ(levels().temporaryLevel, c.temporaryLevel + 1);
    }
}

TEST_F(Completion, AReplayBehindMovesToTheNextReplayedLevelWithoutProgress) {
    Classic(9, Ordinary());
    levels().isTemporary = true;
    levels().temporaryLevel = 4;
    levels().currentUserLevel = 4;
    FindAll();
    Advance(6);
    EXPECT_EQ(levels().temporaryLevel, 5);
    EXPECT_TRUE(levels().isTemporary);
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 9);
    EXPECT_EQ(Events().Count("SendLevelUpLog"), 0);
    EXPECT_EQ(Gems(), 500);
    // The second load is the next replayed level. Nobody solves that board, so the count stays at
    // 2 for the rest of the 6 s.
    EXPECT_EQ(SmallBoard::loads, 2);
    EXPECT_EQ(Controller().userLevel, 5);  // the next scene plays level 5 as a replay
}

TEST_F(Completion, AReplayThatCaughtUpBecomesNormalProgress) {
    Classic(9, Ordinary());
    levels().isTemporary = true;
    levels().temporaryLevel = 9;
    levels().currentUserLevel = 9;
    FindAll();
    // Just past the 1 s step and well before the load at 3 s, so the values read below were left
    // by the completion and not by a new scene.
    Advance(1.05);
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 10);
    EXPECT_TRUE(levels().isSaveable);
    EXPECT_EQ(levels().currentUserLevel, 10);
    EXPECT_EQ(levels().temporaryLevel, 10);
    EXPECT_EQ(Events().Last("SendLevelUpLog"), std::vector<int>{10});
}

TEST_F(Completion, FinishingAnInnerCategoryPaysItsAwardAndOpensThePopup) {
    struct Case {
        int solvedInnerCategories;
        bool titleFinished;
        int categoryEvents;
        int award;
    };
    // Awards come in pairs (50, 50, 100, 100, ...): indices 1 and 2 sit where the amount changes, so
    // an award read one place off shows.
    for (Case c :
         {Case{3, false, 0, 100}, Case{3, true, 1, 100}, Case{1, false, 0, 50}, Case{2, false, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.solvedInnerCategories << " " << c.titleFinished);
        Classic(14, InnerFinished(c.solvedInnerCategories, c.titleFinished));
        // Every case opens another board, so the test compares with the count after opening
        // instead of a fixed number.
        const int loads = SmallBoard::loads;
        FindAll();
        Advance(2);
        EXPECT_EQ(Gems(), 500 + c.award);
        EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 15);
        EXPECT_TRUE(Shown("InnerCategoryPopup"));
        EXPECT_FLOAT_EQ(Find("InnerCategoryPopup")->Get<engine::CanvasGroup>()->alpha, 1.0f);
        EXPECT_FLOAT_EQ(Find("InnerCategory")->Get<engine::CanvasGroup>()->alpha, 1.0f);
        EXPECT_TRUE(Shown("Particles"));
        EXPECT_FALSE(Input().isAnimationPlay);  // the popup's buttons must work
        EXPECT_EQ(InfoManager::instance->currentInfo, c.solvedInnerCategories);
        // The category event is expected only when the whole title is finished, while the
        // subcategory event comes with every finished inner category.
        EXPECT_EQ(Events().Count("SendCategoryCompleteLog"), c.categoryEvents);
        EXPECT_EQ(Events().Last("SendSubCategoryCompleteLog"), std::vector<int>{c.solvedInnerCategories});
        Advance(5);
        EXPECT_EQ(SmallBoard::loads, loads);  // the popup leads on, not the completion
        EXPECT_EQ(LevelUps(), 1);
        EXPECT_EQ(Interstitials(), 1);
    }
}

TEST_F(Completion, ADailyPuzzleBeforeTheEndOfTheRunLoadsTheNextPuzzle) {
    Daily(7, 10);
    FindAll();
    EXPECT_EQ(Prefs().GetInt(Constants::dailyGameLevel), 8);  // stored with the last word
    Advance(0.3);
    // Level 8 is two puzzles short of the target 10, so 3 of the run's 5 parts are filled.
    EXPECT_NEAR(Find("DailyPanel")->Get<engine::Image>()->fillAmount, 3.0f / 5.0f, 1e-4);
    Advance(1.0);
    EXPECT_EQ(SmallBoard::loads, 2);
    EXPECT_EQ(Gems(), 500);
    // Daily play must leave classic progress alone; Daily never writes this key, so it still reads
    // 0.
    EXPECT_EQ(Prefs().GetInt(Constants::userLevel), 0);
    EXPECT_EQ(Controller().userLevel, 8);
}

TEST_F(Completion, TheLastDailyPuzzlePaysTheDailyAwardAndShowsThePopup) {
    Prefs().SetInt(Constants::completeDailyPuzzleCount, 4);
    Daily(9, 10);
    FindAll();
    EXPECT_EQ(Prefs().GetInt(Constants::dailyGameLevel), 10);
    // Read before the clock moves: the daily award is paid with the last word, 500 + 50, and does
    // not wait for the popup.
    EXPECT_EQ(Gems(), 550);
    EXPECT_EQ(Find("DailyAwardText")->Get<engine::Text>()->text, "+50");
    Advance(0.3);
    EXPECT_FLOAT_EQ(Find("DailyPanel")->Get<engine::Image>()->fillAmount, 1.0f);
    Advance(1.5);
    EXPECT_TRUE(Shown("DailyGamePopup"));
    EXPECT_TRUE(Find("DailyGamePopup")->Get<engine::CanvasGroup>()->interactable);
    // The stored count goes from 4 to 5, and the event below carries the new value, not the old
    // one.
    EXPECT_EQ(Prefs().GetInt(Constants::completeDailyPuzzleCount), 5);
    EXPECT_EQ(Events().Last("SendDailyCompleteLog"), std::vector<int>{5});
    EXPECT_EQ(Achievements().Count("DailyCrosswordSolve"), 1);
    EXPECT_FALSE(Input().isAnimationPlay);
    Advance(5);
    EXPECT_EQ(SmallBoard::loads, 1);
}

// Every way a level can end levels the difficulty up once and asks for one interstitial.
TEST_F(Completion, EveryPathLevelsUpOnceAndAsksForOneInterstitial) {
    struct Case {
        const char* path;
        std::function<void(Completion&)> open;
    };
    PackageInfo last = Ordinary();
    // With four levels, level 3 is the last, so the same Classic call that is ordinary elsewhere
    // ends the game here.
    last.levelCount = 4;
    const Case cases[] = {
        {"ordinary", [](Completion& t) { t.Classic(3, Ordinary()); }},
        {"last of the game", [last](Completion& t) { t.Classic(3, last); }},
        {"inner category", [](Completion& t) { t.Classic(3, InnerFinished(0, false)); }},
        {"title", [](Completion& t) { t.Classic(3, InnerFinished(1, true)); }},
        {"replay behind",
         [](Completion& t) {
             t.Classic(3, Ordinary());
             levels().isTemporary = true;
             levels().temporaryLevel = 1;
         }},
        {"replay caught up",
         [](Completion& t) {
             t.Classic(3, Ordinary());
             levels().isTemporary = true;
             levels().temporaryLevel = 3;
         }},
        {"daily", [](Completion& t) { t.Daily(2, 5); }},
        {"daily run", [](Completion& t) { t.Daily(4, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The case gets the fixture as an argument and opens its own board, which also resets the
        // score and the interstitial count, so the expected 1 holds for each path separately.
        c.open(*this);
        FindAll();
        // Four seconds take in the load at 3 s, so a second level-up or interstitial caused by the
        // next scene would be counted too.
        Advance(4);
        EXPECT_EQ(LevelUps(), 1);
        EXPECT_EQ(Interstitials(), 1);
        // The mode is static and only the daily cases change it; without this line it would stay
        // daily for whatever runs next.
        GameController::gameMode = GameMode::Classic;
    }
}

}  // namespace
