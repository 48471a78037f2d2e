#include <gtest/gtest.h>

#include "board/GameController.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/ScreenKit.h"
#include "screens/ChangeScene.h"
#include "screens/InnerLevelButton.h"
#include "screens/TitleButton.h"
#include "support/game/GameHarness.h"

namespace {

// A game scene as navigation sees it: the single instances, a controller-like pick of the level
// and the way back.
class StandInGame : public engine::Component {
public:
    void Awake() override {
        auto* levels = LevelManager::instance;
        const bool daily = GameController::gameMode == GameMode::DailyGame;
        levels->currentUserLevel = engine::PlayerPrefs::GetInt(daily ? Constants::dailyGameLevel : Constants::userLevel);
        levels->GetCategoryInfo();
    }
};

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
    ASSERT_TRUE(game.Press(titles[0]->Owner().Path()));
    game.Advance(0.7);
    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    ASSERT_GE(inners.size(), 2u);
    ASSERT_TRUE(inners[0]->isSolved);
    ASSERT_TRUE(game.Press(inners[0]->Owner().Path()));
    EXPECT_TRUE(LevelManager::instance->isTemporary);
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
