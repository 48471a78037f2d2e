/*
 * Builds the fixed table of stops that a walk test runs through, each pairing a name with a
 * function that takes a fresh harness to one screen. The helpers share one order: write the saved
 * progress, load the scene so that it starts with those values, then advance the game until the
 * screen holds still. Menu stops build on Menu and OpenPanel, board stops on Game, which
 * GameInPlay and ShowPopup take further. Failures are reported through gtest's EXPECT and ASSERT
 * macros, not return values.
 */
#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/GameController.h"
#include "board/LevelCompletion.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ChangeScene.h"
#include "screens/InnerLevelButton.h"
#include "screens/TitleButton.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneWalk.h"

namespace test {
namespace {

constexpr double kSettle = 1.5;  // every fade and slide of a panel or popup is over by then

// The default tutorial value 3 lies past the three lessons, which the last stops open with 0, 1
// and 2.
void Menu(GameHarness& game, int tutorial = 3) {
    game.Prefs().SetInt(Constants::tutorial, tutorial);
    game.Prefs().SetInt(Constants::userLevel, 7);
    game.Prefs().SetInt(Constants::dailyGameLevel, 1);
    // Daily level 1 is still short of target 5, so the menu shows the daily game as unfinished.
    game.Prefs().SetInt(Constants::dailyTargetLevel, 5);
    game.Load(Constants::mainSceneName);
    game.Advance(kSettle);
}

void OpenPanel(GameHarness& game, void (ChangeScene::*open)()) {
    Menu(game);
    ChangeScene* nav = game.Get<ChangeScene>();
    // ASSERT_NE returns from this helper alone, so the calling lambda still runs its remaining
    // lines.
    ASSERT_NE(nav, nullptr);
    (nav->*open)();
    game.Advance(kSettle);
}

void Game(GameHarness& game, int tutorial = 3, GameMode mode = GameMode::Classic) {
    game.Prefs().SetInt(Constants::tutorial, tutorial);
    game.Prefs().SetInt(Constants::userLevel, 4);
    game.Prefs().SetInt(Constants::totalBudget, 2000);
    game.Prefs().SetInt(Constants::dailyGameLevel, 1);
    game.Prefs().SetInt(Constants::dailyTargetLevel, 5);
    // gameMode is static and outlives a harness, so each call writes it, Classic included;
    // otherwise a daily stop would leak its mode into the next one.
    GameController::gameMode = mode;
    // Seeding before the load makes random choices during scene start repeatable too.
    game.Seed(7);
    game.Load(Constants::gameSceneName);
    game.Advance(6);
}

// A found word (the word hint plays one out) and a bubble picked for the next one.
void GameInPlay(GameHarness& game, GameMode mode) {
    Game(game, 3, mode);
    EXPECT_TRUE(game.Press("TakeAWordButton"));
    game.Advance(4);
    for (CircleWordObjectOnClick* bubble : game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>()) {
        // Passes over bubbles already clicked or without a middlePoint. The break below follows
        // the first tap whether it succeeds or not, so at most one bubble is tapped.
        if (bubble->isClicked || !bubble->middlePoint) continue;
        EXPECT_TRUE(SimulatedInput::Tap(game.Runtime(), bubble->Owner()).ok);
        break;
    }
    game.Advance(0.5);
}

void ShowPopup(GameHarness& game, const char* path) {
    Game(game);
    engine::SceneObject* popup = game.Find(path);
    ASSERT_NE(popup, nullptr) << path;
    popup->SetActive(true);
    // Opacity comes from the canvas groups above a picture, so a single group left at 0 would keep
    // its part of the popup invisible.
    for (auto* group : popup->GetAllInChildren<engine::CanvasGroup>(true)) group->alpha = 1;
    // The particles are optional: if they aren't found, the popup is still shown.
    if (engine::SceneObject* particles = game.Find("CelebrationCanvas/Particles")) particles->SetActive(true);
    game.Advance(kSettle);
}

}  // namespace

const std::vector<WalkStop>& WalkStops() {
    // Built once, on the first call. The lambdas capture nothing, so stops can run in any order,
    // each on its own harness.
    static const std::vector<WalkStop> stops{
        {"Splash",
         [](GameHarness& game) {
             game.Load("SplashScene");
             game.Advance(1.2);
         }},
        {"Loading",
         [](GameHarness& game) {
             game.Load("LoadingScene");
             game.Frames(3);
         }},
        {"Menu", [](GameHarness& game) { Menu(game); }},
        {"MenuDailyDoneToday",
         [](GameHarness& game) {
             // Doesn't go through Menu, which would set the daily level back to 1.
             game.Prefs().SetInt(Constants::dailyGameLevel, 5);
             game.Prefs().SetInt(Constants::tutorial, 3);
             game.Load(Constants::mainSceneName);
             game.Advance(kSettle);
         }},
        {"MenuBeforeTheLessons", [](GameHarness& game) { Menu(game, 1); }},
        {"LevelMap",
         [](GameHarness& game) {
             OpenPanel(game, &ChangeScene::OpenLevelCanvas);
             // The first two titles open: one finished row, the row in play and rows still locked.
             auto titles = game.Runtime().FindAllInActiveScene<TitleButton>();
             for (std::size_t i = 0; i < titles.size() && i < 2; ++i) titles[i]->ShowInnerLevels();
             // The rows open after OpenPanel has done its waiting, so they need a settling time of
             // their own.
             game.Advance(kSettle);
         }},
        {"InfoCard",
         [](GameHarness& game) {
             OpenPanel(game, &ChangeScene::OpenLevelCanvas);
             for (InnerLevelButton* inner : game.Runtime().FindAllInActiveScene<InnerLevelButton>(true))
                 if (inner->isSolved) {
                     inner->ShowInfo();
                     // One card is enough; going on would call ShowInfo for every solved button.
                     break;
                 }
             game.Advance(kSettle);
         }},
        {"Achievements", [](GameHarness& game) { OpenPanel(game, &ChangeScene::OpenAchievements); }},
        {"Wheel", [](GameHarness& game) { OpenPanel(game, &ChangeScene::OpenDailyRewardWheel); }},
        {"Options", [](GameHarness& game) { OpenPanel(game, &ChangeScene::OpenOptions); }},
        {"Game", [](GameHarness& game) { GameInPlay(game, GameMode::Classic); }},
        {"DailyGame", [](GameHarness& game) { GameInPlay(game, GameMode::DailyGame); }},
        {"InnerCategoryPopup",
         [](GameHarness& game) { ShowPopup(game, "CelebrationCanvas/InnerCategoryPopup"); }},
        {"CategoryPopup", [](GameHarness& game) { ShowPopup(game, "CelebrationCanvas/CategoryPopup"); }},
        {"GameOverPopup", [](GameHarness& game) { ShowPopup(game, "CelebrationCanvas/GameOverPopup"); }},
        {"DailyGamePopup", [](GameHarness& game) { ShowPopup(game, "CelebrationCanvas/DailyGamePopup"); }},
        {"Congratulation",
         [](GameHarness& game) {
             Game(game);
             engine::SceneObject* overlay = game.Find("CelebrationCanvas/CongratsPopup");
             ASSERT_NE(overlay, nullptr);
             overlay->SetActive(true);
             overlay->Get<engine::CanvasGroup>()->alpha = 1;
             engine::SceneObject* bubble = game.Find("CelebrationCanvas/CongratsPopup/CongratsBubble");
             ASSERT_NE(bubble, nullptr);
             // Text height includes scales, so a bubble left at scale 0 would give letters of no
             // height.
             bubble->GetTransform().localScale = {1, 1, 1};
             game.Get<LevelCompletion>()->SetCongratsBubbleMessage(&bubble->GetTransform());
             game.Advance(0.2);
         }},
        {"FirstLesson", [](GameHarness& game) { Game(game, 0); }},
        {"SecondLesson", [](GameHarness& game) { Game(game, 1); }},
        {"ThirdLesson", [](GameHarness& game) { Game(game, 2); }},
    };
    return stops;
}

}  // namespace test
