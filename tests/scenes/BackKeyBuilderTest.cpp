// The back key on every kind of screen, through the handlers the scene builders wire: what the
// input router does with Escape or a phone's back.
#include "scenes/BackKeyBuilder.h"

#include <string>

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "content/Constants.h"
#include "platform/input/BackHandler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIDispatcher.h"
#include "screens/ChangeScene.h"
#include "screens/MenuController.h"
#include "support/game/GameHarness.h"

namespace {

// Root path of the quit question; the tests append the card's buttons to it.
constexpr const char* kQuestion = "DialogCanvas/QuitConfirmPopup";

class BackKey : public testing::Test {
protected:
    void OpenMenu() {
        // The stored value 3 means the lessons are over. It is written before the load, so the
        // menu is built with it in place.
        game.Prefs().SetInt("Tutorial", 3);
        game.Load("MainMenuScene");
        game.Advance(0.5);
    }
    bool Back() { return engine::BackHandler::HandleBack(game.Runtime()); }
    // Stricter than being active: a popup halfway through its fade, at alpha 0.5, does not count.
    // A missing object counts as not shown.
    bool Shown(const char* path) {
        engine::SceneObject* o = game.Find(path);
        return o && o->ActiveInHierarchy() && engine::CanvasGroup::EffectiveAlpha(*o) > 0.99f;
    }
    // Looked up on each call, so it belongs to the scene now loaded; that scene's Canvas must
    // carry a ChangeScene.
    ChangeScene& Nav() { return *game.Runtime().FindObject("Canvas")->Get<ChangeScene>(); }
    GameHarness game;
};

TEST_F(BackKey, OnTheMenuItAsksBeforeQuittingAndASecondBackPutsTheQuestionAway) {
    OpenMenu();
    EXPECT_FALSE(Shown(kQuestion));
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    EXPECT_TRUE(Shown(kQuestion));
    EXPECT_FALSE(game.Runtime().QuitRequested());

    ASSERT_TRUE(Back());
    game.Advance(0.5);
    // Asks for inactive, not just for not shown, which a popup stuck halfway through its fade
    // would satisfy too.
    EXPECT_FALSE(game.Find(kQuestion)->ActiveInHierarchy());
    EXPECT_FALSE(game.Runtime().QuitRequested());

    // The question is opened twice more, once for each of its buttons: staying closes it, quitting
    // sets the runtime's quit request.
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(std::string(kQuestion) + "/Card/StayButton"));
    game.Advance(0.5);
    EXPECT_FALSE(game.Find(kQuestion)->ActiveInHierarchy());

    ASSERT_TRUE(Back());
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(std::string(kQuestion) + "/Card/QuitButton"));
    EXPECT_TRUE(game.Runtime().QuitRequested());
}

struct PanelCase {
    const char* button;
    const char* panel;
};

// gtest finds this by argument type and prints the panel's name in failure messages instead of raw
// bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.panel;
}

// Takes the menu helpers from BackKey and adds the parameter, so each panel runs as a test of its
// own.
class BackOnAPanel : public BackKey, public testing::WithParamInterface<PanelCase> {};

TEST_P(BackOnAPanel, SlidesItOutAsItsCloseButtonDoesAndTheNextBackAsks) {
    OpenMenu();
    ASSERT_TRUE(game.Press(GetParam().button));
    game.Advance(0.5);
    engine::SceneObject* panel = game.Find(std::string("PanelCanvas/") + GetParam().panel);
    ASSERT_TRUE(Nav().IsPanelOpen(panel));
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    EXPECT_FALSE(Nav().IsPanelOpen(panel));
    // The panel must really be back at its resting height, not merely be marked closed.
    EXPECT_FLOAT_EQ(panel->GetTransform().GetPosition().y, Nav().originalPosition.y);
    EXPECT_FALSE(Shown(kQuestion)) << "the same back does not also ask";
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    EXPECT_TRUE(Shown(kQuestion));
}

// The last argument names each test after its panel, so panel names must stay unique and fit in a
// test name.
INSTANTIATE_TEST_SUITE_P(Menu, BackOnAPanel,
                         testing::Values(PanelCase{"LevelsButton", "LevelPanel"},
                                         PanelCase{"OptionsButton", "OptionsPanel"},
                                         PanelCase{"AchievementsButton", "AchievementsPanel"},
                                         PanelCase{"WheelButton", "WheelPanel"}),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST_F(BackKey, TheInfoCardClosesBeforeTheLevelMapUnderIt) {
    OpenMenu();
    ASSERT_TRUE(game.Press("LevelsButton"));
    game.Advance(0.5);
    // Raises the event directly, so the card opens over the map without a level having to be
    // picked.
    MenuController::showInfoPanel.Raise();
    game.Advance(0.6);
    ASSERT_TRUE(Shown("InfoCanvas/InfoPanel"));
    engine::SceneObject* map = game.Find("PanelCanvas/LevelPanel");

    // One press closes one layer: the first takes the card and leaves the map open, the second
    // takes the map.
    ASSERT_TRUE(Back());
    game.Advance(0.6);
    EXPECT_FALSE(game.Find("InfoCanvas/InfoPanel")->ActiveInHierarchy());
    EXPECT_TRUE(Nav().IsPanelOpen(map));
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    EXPECT_FALSE(Nav().IsPanelOpen(map));
}

TEST_F(BackKey, TheLockedDailyButtonsNoticeClosesOnBack) {
    // OpenMenu is not used here because it stores 3, and the notice needs a player whose lessons
    // are unfinished.
    game.Prefs().SetInt("Tutorial", 1);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("DailyButton"));
    game.Advance(0.5);
    ASSERT_TRUE(Shown("DialogCanvas/DailyReasonPopup"));
    ASSERT_TRUE(Back());
    game.Advance(0.5);
    EXPECT_FALSE(game.Find("DialogCanvas/DailyReasonPopup")->ActiveInHierarchy());
    EXPECT_FALSE(Shown(kQuestion));
}

TEST_F(BackKey, InTheGameItGoesHomeAndTheBoardIsSaved) {
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 3);
    // Enough gems for the letter taken below.
    game.Prefs().SetInt(Constants::totalBudget, 1000);
    // A fixed seed, set before the load, keeps the run repeatable.
    game.Seed(11);
    game.Load("GameScene");
    game.Advance(6.0);
    ASSERT_TRUE(game.Press("TakeALetterButton"));  // a revealed letter is something to keep
    game.Advance(2.0);
    // Shows that the save found at the end was written on the way out and not by the hint itself.
    ASSERT_EQ(game.Prefs().GetString(Constants::lastSave), "") << "nothing is stored before leaving";

    ASSERT_TRUE(Back());
    game.Frames(3);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
    // Looks for one field in the stored text, so other fields may change without breaking the
    // test.
    EXPECT_NE(game.Prefs().GetString(Constants::lastSave).find(R"("hintUsage":true)"), std::string::npos)
        << game.Prefs().GetString(Constants::lastSave);
}

TEST_F(BackKey, OnAGamePopupItPressesThePopupsButton) {
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 1000000);  // past the last level: the all-levels-done popup
    game.Load("GameScene");
    game.Advance(1.0);
    ASSERT_TRUE(Shown("CelebrationCanvas/GameOverPopup"));
    // The popup is up, so the key must act as its button and lead to the menu.
    ASSERT_TRUE(Back());
    game.Frames(3);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
}

TEST_F(BackKey, WhileTheUiIsLockedTheGameStaysWhereItIs) {
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 3);
    game.Load("GameScene");
    game.Advance(6.0);
    engine::UIDispatcher::Current()->SetEnabled(false);  // as during a word's flight
    // The key still counts as handled, so the caller does not pass it on, yet no scene change
    // follows.
    ASSERT_TRUE(Back()) << "the game scene keeps the key";
    game.Frames(3);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
}

}  // namespace
