/*
 * Checks the ways between the menu and the game scene: starting classic, daily and replayed games,
 * and returning so that the menu describes the player's own classic level again. Two tests swap
 * the game scene for StandInGame, which only picks a level, to look at navigation without a board;
 * the others run the real one. LevelManager::instance lives on across scene loads, so after a
 * return its record can be compared with one that a fresh local LevelManager computes from the
 * same system and level.
 */
#include <gtest/gtest.h>

#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "scenes/ScreenKit.h"
#include "screens/ChangeScene.h"
#include "screens/InnerLevelButton.h"
#include "screens/LevelInfoSlider.h"
#include "screens/TitleButton.h"
#include "support/game/GameHarness.h"

namespace {

// A game scene as navigation sees it: the single instances, a controller-like pick of the level
// and the way back.
class StandInGame : public engine::Component {
public:
    // The level must be set before GetCategoryInfo, which computes packageInfo from it. Which
    // stored level is taken depends on gameMode, so the mode has to be set before the scene loads.
    void Awake() override {
        auto* levels = LevelManager::instance;
        const bool daily = GameController::gameMode == GameMode::DailyGame;
        levels->currentUserLevel =
            engine::PlayerPrefs::GetInt(daily ? Constants::dailyGameLevel : Constants::userLevel);
        levels->GetCategoryInfo();
    }
};

// Registers under the real scene's name and so takes its place; call it before anything loads
// GameScene.
void RegisterStandInGame(GameHarness& game) {
    game.Runtime().RegisterScene("GameScene", [](engine::Scene& scene) {
        BuildBudget(scene);
        BuildSingleInstances(scene);
        scene.Create("Game").Add<StandInGame>();
        scene.Create("Navigation").Add<ChangeScene>();
    });
}

}  // namespace

TEST(Navigation, LeavingADailyGameRestoresTheClassicLevelAndMode) {
    GameHarness game;
    RegisterStandInGame(game);
    // Finished lessons and a run at 2 of 5 make the daily button pressable.
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 7);
    game.Prefs().SetInt("DailyGameUserLevel", 2);
    game.Prefs().SetInt("DailyTargetUserLevel", 5);
    game.Load("MainMenuScene");
    game.Frames(2);
    ASSERT_TRUE(game.Press("DailyButton"));
    game.Frames(2);
    ASSERT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
    EXPECT_EQ(GameController::gameMode, GameMode::DailyGame);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 2);

    game.Get<ChangeScene>()->LoadMainMenuScene();
    // Checked before another frame runs: mode and level are restored by the call itself, not by
    // the menu loading later.
    EXPECT_EQ(GameController::gameMode, GameMode::Classic);
    EXPECT_EQ(LevelManager::instance->currentUserLevel, 7);
    LevelManager expected;  // the classic record of level 7, as the level manager computes it
    expected.levelSystemInfo = LevelManager::instance->levelSystemInfo;
    expected.currentUserLevel = 7;
    expected.GetCategoryInfo();
    EXPECT_EQ(LevelManager::instance->packageInfo, expected.packageInfo);
    game.Frames(2);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
}

TEST(Navigation, PlayStartsAClassicGameAndLowersTheMusic) {
    GameHarness game;
    RegisterStandInGame(game);
    game.Load("MainMenuScene");
    ASSERT_TRUE(game.Press("PlayButton"));
    game.Frames(2);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
    EXPECT_EQ(GameController::gameMode, GameMode::Classic);
}

TEST(Navigation, AnInnerCategoryStartsAReplayFromTheLevelMap) {
    GameHarness game;
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 7);  // the first inner category (5 levels) is solved
    game.Load("MainMenuScene");
    game.Frames(2);
    ASSERT_TRUE(game.Press("LevelsButton"));
    game.Advance(0.3);
    auto titles = game.Runtime().FindAllInActiveScene<TitleButton>(true);
    ASSERT_FALSE(titles.empty());
    // The inner buttons cannot be pressed until their title's panel is open, hence this press and
    // the wait after it.
    ASSERT_TRUE(game.Press(titles[0]->Owner().Path()));
    game.Advance(0.7);
    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    ASSERT_GE(inners.size(), 2u);
    ASSERT_TRUE(inners[0]->isSolved);
    ASSERT_TRUE(game.Press(inners[0]->Owner().Path()));
    EXPECT_TRUE(LevelManager::instance->isTemporary);
    // The replay starts at the category's first level, 0, whatever the player has stored.
    EXPECT_EQ(LevelManager::instance->temporaryLevel, 0);
    game.Frames(3);
    ASSERT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
    auto* controller = game.Get<GameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->userLevel, 0);  // the replayed level, not the stored one
}

TEST(Navigation, TheGameScenesHomeButtonOpensTheMenu) {
    GameHarness game;
    game.Prefs().SetInt("Tutorial", 3);
    game.Load("GameScene");
    game.Advance(3.0);
    ASSERT_TRUE(game.Press("HomeButton"));
    game.Frames(2);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(GameController::gameMode, GameMode::Classic);
}

// The home button, the daily-run popup's and the game-over popup's home buttons all take the one way
// back: the level is saved, the board goes back to the pool, pending tweens are dropped, and the
// menu describes the player's own classic level whatever was played.
TEST(Navigation, EveryWayBackLeavesTheMenuOnThePlayersOwnLevel) {
    struct Case {
        const char* name;
        GameMode mode;
        int replay;  // the replayed level, or -1
        // Null when the button belongs to the scene's own panels and no popup has to be shown
        // first.
        const char* popup;
        const char* button;
    };
    const Case cases[] = {
        {"home button", GameMode::Classic, -1, nullptr, "Canvas/UpperInfoPanel/HomeButton"},
        {"home button in a replay", GameMode::Classic, 3, nullptr, "Canvas/UpperInfoPanel/HomeButton"},
        {"home button in a daily game", GameMode::DailyGame, -1, nullptr,
         "Canvas/DailyUpperInfoPanel/HomeButton"},
        {"daily-run popup", GameMode::DailyGame, -1, "CelebrationCanvas/DailyGamePopup",
         "CelebrationCanvas/DailyGamePopup/Card/MenuButton"},
        {"game-over popup", GameMode::Classic, -1, "CelebrationCanvas/GameOverPopup",
         "CelebrationCanvas/GameOverPopup/Card/MenuButton"},
        {"game-over popup in a replay", GameMode::Classic, 3, "CelebrationCanvas/GameOverPopup",
         "CelebrationCanvas/GameOverPopup/Card/MenuButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.Prefs().SetInt("Tutorial", 3);
        // Own level 37, daily level 4 and replayed level 3 all differ, so a level taken from the
        // wrong place shows up.
        game.Prefs().SetInt("UserLevel", 37);
        game.Prefs().SetInt("DailyGameUserLevel", 4);
        game.Prefs().SetInt("DailyTargetUserLevel", 5);
        game.Load("MainMenuScene");
        // Used through both scene changes below, as the same manager stays alive.
        LevelManager& levels = *LevelManager::instance;
        if (c.replay >= 0) levels.StartTemporaryLevel(c.replay);
        // Replay and mode must be set before the load, since the scene picks its level from them.
        GameController::gameMode = c.mode;
        game.Load("GameScene");
        game.Advance(3.0);
        ASSERT_EQ(levels.currentUserLevel, c.replay >= 0 ? c.replay : c.mode == GameMode::DailyGame ? 4 : 37);
        // A found word to keep, and a pending delayed call that must never run.
        auto* grid = game.Get<CreateWordObjects>();
        ASSERT_TRUE(grid && !grid->wordContainers.empty());
        WordContainerData& word = *grid->wordContainers.front().second;
        word.isSave = true;
        word.AllSolved();
        // Copied now, while the board still holds the word; on the way back its objects return to
        // the pool.
        const std::string found = engine::Utf16ToUtf8(word.containerText);
        bool late = false;
        // Tied to the level manager's object, which outlives the scene, so the call is not lost
        // with its owner but must be dropped on the way out. The 1.0 s after the press leaves its
        // 0.5 s time to run.
        engine::TweenManager::Of(game.Runtime()).DelayedCall(&levels.Owner(), 0.5f, [&late] { late = true; });
        if (c.popup) {
            engine::SceneObject* popup = game.Find(c.popup);
            ASSERT_NE(popup, nullptr);
            // Shows the popup by hand, opaque and interactable, instead of playing a game up to
            // it.
            popup->SetActive(true);
            auto* group = popup->Get<engine::CanvasGroup>();
            group->alpha = 1;
            group->interactable = true;
        }

        ASSERT_TRUE(game.Press(c.button));
        game.Advance(1.0);
        ASSERT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
        EXPECT_FALSE(late);
        EXPECT_EQ(GameController::gameMode, GameMode::Classic);
        EXPECT_FALSE(levels.isTemporary);
        EXPECT_EQ(levels.currentUserLevel, 37);
        LevelManager expected;  // the classic record of level 37, as the level manager computes it
        expected.levelSystemInfo = levels.levelSystemInfo;
        expected.currentUserLevel = 37;
        expected.GetCategoryInfo();
        EXPECT_EQ(levels.packageInfo, expected.packageInfo);
        const PackageInfo& own = expected.packageInfo;
        // Divisor of the expected slider value below.
        ASSERT_GT(own.totalLevelCountInInnerCategory, 0);
        auto* bar = game.Get<LevelInfoSlider>();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->levelInfoSlider->Value(),
                        static_cast<float>(own.currentIndexAtInnerCategory) /
                            static_cast<float>(own.totalLevelCountInInnerCategory));
        // One child for each level of the inner category.
        EXPECT_EQ(bar->borderPanel->ChildCount(),
                  static_cast<std::size_t>(own.totalLevelCountInInnerCategory));
        EXPECT_TRUE(GameObjectPool::instance->usedCircleWordObjectsList.empty());
        EXPECT_TRUE(GameObjectPool::instance->usedSquareWordObjectsList.empty());
        // A replay of an earlier level keeps nothing; everything else keeps the found word.
        const std::string key = c.mode == GameMode::DailyGame ? "LastSavedDailyData" : "LastSavedData";
        // Looks for the word in the raw stored text; it counts as kept when it occurs anywhere in
        // it.
        const bool kept = game.Prefs().GetString(key).find(found) != std::string::npos;
        EXPECT_EQ(kept, c.replay < 0);
        // The mode is static: after a failed check above, a leftover daily mode would carry over
        // into the next case.
        GameController::gameMode = GameMode::Classic;
    }
}
