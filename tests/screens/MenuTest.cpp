/*
 * Loads whole scenes into a GameHarness, mostly the main menu, then presses buttons by name, moves
 * time forward by hand and compares widgets, stored keys and the active scene with what is
 * expected. Stored keys are seeded before the load, so the scene starts from them. After a press
 * or a load, time has to be advanced before a slide, fade or scene change can be seen to have
 * ended. The resource root, the game mode and the award-count hook are static and outlast a
 * harness, so the tests that change them put them back in destructors, which also run when an
 * assertion ends a test early.
 */
#include "screens/MenuController.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/data/Localization.h"
#include "platform/data/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ChangeScene.h"
#include "services/MusicManager.h"
#include "support/TempDir.h"
#include "support/game/GameHarness.h"

using engine::PlayerPrefs;

namespace {

// The result of Find is used unchecked, so the name must belong to an object in the loaded scene.
engine::Vec3 PanelAt(GameHarness& game, const char* name) {
    return game.Find(name)->GetTransform().GetPosition();
}

// A panel counts as open when it stands within 0.001 of the origin in both x and y. One that is
// still sliding counts as closed, so callers advance past the slide before they expect true.
bool IsOpen(GameHarness& game, const char* name) {
    const engine::Vec3 p = PanelAt(game, name);
    return std::abs(p.x) < 1e-3f && std::abs(p.y) < 1e-3f;
}

}  // namespace

// One row holds the stored keys to start from and the state of the daily button they must lead to.
struct DailyCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Stored as Tutorial, DailyGameUserLevel and DailyTargetUserLevel. With the lessons done,
    // level 2 against target 5 is an open run, and 5 against 5 is a finished one.
    int tutorial, level, target;
    bool interactable, warning, ok;
    const char* icon;     // what the button's icon shows
    const char* caption;  // the phrase of its caption
};

class DailyButton : public testing::TestWithParam<DailyCase> {};

TEST_P(DailyButton, FollowsTheLessonsAndTodaysRun) {
    const DailyCase& c = GetParam();
    GameHarness game;
    game.Prefs().SetInt("Tutorial", c.tutorial);
    game.Prefs().SetInt("DailyGameUserLevel", c.level);
    game.Prefs().SetInt("DailyTargetUserLevel", c.target);
    game.Load("MainMenuScene");
    game.Frames(2);
    auto* menu = game.Get<MenuController>();
    // An assertion and not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->dailyButton->interactable, c.interactable);
    EXPECT_EQ(menu->dailyWarning->ActiveSelf(), c.warning);
    EXPECT_EQ(menu->dailyOK->ActiveSelf(), c.ok);
    // Not by colour alone: each state has its own icon and caption.
    EXPECT_EQ(menu->dailyButtonIcon->sprite, c.icon);
    EXPECT_EQ(menu->dailyButtonText->text, engine::Localization::Get(c.caption));
}

// The lesson stage outranks the run: with Tutorial at 2 the button is locked although 0 is below
// 5. In the last row level and target are equal, as in a finished run, yet stage 0 still gives the
// lock and no tick.
INSTANTIATE_TEST_SUITE_P(
    Menu, DailyButton,
    testing::Values(DailyCase{"PuzzlesWaiting", 3, 2, 5, true, true, false, "IconCalendar", "UI/Daily"},
                    DailyCase{"RunFinished", 3, 5, 5, false, false, true, "IconCheck", "UI/DailyDone"},
                    // Lessons not done: locked, and neither marker is touched.
                    DailyCase{"LessonsPending", 2, 0, 5, false, false, false, "IconLock", "UI/DailyLocked"},
                    DailyCase{"NothingStored", 0, 0, 0, false, false, false, "IconLock", "UI/DailyLocked"}),
    [](const testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

// A content folder with two classic levels and no daily puzzles at all.
class WithoutDailyContent : public testing::Test {
protected:
    // Members are built in the order of their declaration, so the temporary folder and the harness
    // exist already when the old root is read here. The body then writes the files before it
    // points the resources at them, and no scene is loaded until a test does so.
    WithoutDailyContent() : previousRoot_(engine::Resources::Root()) {
        // The level count of 2 matches the two word categories written below, with indices 0 and
        // 1.
        Write(
            "LevelInfos/TR.json",
            R"({"levelInfo":[{"titleName":"Titles/Beginner","innerLevel":[{"innerTitleName":"B1","innerLevelCount":2}]}]})");
        Write("Words.json", R"({"wordList":[
            {"categoryIndex":0,"categoryName":"RENKLER","categoryList":[{"innerCategoryList":["MOR","ALA"]}]},
            {"categoryIndex":1,"categoryName":"SAYILAR","categoryList":[{"innerCategoryList":["BİR","İKİ"]}]}]})");
        engine::Resources::SetRoot(dir_.Path());
        // Stage 3 rules out the lock for pending lessons, which leaves the lack of puzzles as the
        // cause of a locked button.
        game_.Prefs().SetInt("Tutorial", 3);
        game_.Prefs().SetInt("UserLevel", 1);
        game_.Prefs().SetInt("DailyGameUserLevel", 2);
        game_.Prefs().SetInt("DailyTargetUserLevel", 5);  // a run is open, but there is nothing to play
    }
    // The body runs before the members are destroyed, so the root is moved back while the
    // temporary folder object is still alive. The mode is reset because one of the tests switches
    // it to the daily game.
    ~WithoutDailyContent() override {
        engine::Resources::SetRoot(previousRoot_);
        GameController::gameMode = GameMode::Classic;
    }
    // An output stream does not create folders, so the parent comes first. The stream is a
    // temporary that closes at the end of its statement, which puts the whole text on disk before
    // the root is switched. Binary mode keeps line ends as written.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }

    test::TempDir dir_;
    GameHarness game_;

private:
    std::filesystem::path previousRoot_;
};

TEST_F(WithoutDailyContent, TheDailyButtonStaysLocked) {
    game_.Load("MainMenuScene");
    game_.Frames(2);
    auto* menu = game_.Get<MenuController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->dailyButton->interactable);
    // Locked for want of puzzles: the lock, but not the lessons' caption.
    EXPECT_EQ(menu->dailyButtonIcon->sprite, "IconLock");
    EXPECT_EQ(menu->dailyButtonText->text, engine::Localization::Get("UI/Daily"));
    // Neither "puzzles waiting" nor "today's run done": there is no run to speak of.
    EXPECT_FALSE(menu->dailyWarning->ActiveSelf());
    EXPECT_FALSE(menu->dailyOK->ActiveSelf());
    // Press reports false for the locked button. The half second after it gives a scene change
    // time to happen, so the check of the scene name means something.
    EXPECT_FALSE(game_.Press("DailyButton"));
    game_.Advance(0.5);
    EXPECT_EQ(game_.Runtime().ActiveSceneName(), "MainMenuScene");
}

// The mode is set before the load so that the scene starts with a request it cannot meet. It must
// fall back by itself: the mode turns Classic and the level comes from UserLevel, which the
// fixture stored as 1.
TEST_F(WithoutDailyContent, AGameSceneAskedForADailyGameOpensTheClassicLevel) {
    GameController::gameMode = GameMode::DailyGame;
    game_.Load("GameScene");
    game_.Advance(1.0);
    EXPECT_EQ(GameController::gameMode, GameMode::Classic);
    auto* controller = game_.Get<GameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->userLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyGameUserLevel"), 2);  // the daily progress is left alone
    EXPECT_FALSE(game_.Children("BubblePanel").empty());      // and the board is playable
}

// The count of 1 shows that a spin is there to be used, so the closed panel is due to the first
// run and not to an empty count.
TEST(Menu, TheWheelNeverOpensByItselfOnTheFirstRun) {
    GameHarness game;
    game.Load("LoadingScene");  // a fresh store: the very first run
    game.Advance(5.0);
    ASSERT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 1);
    game.Advance(0.5);
    EXPECT_FALSE(IsOpen(game, "WheelPanel"));
    EXPECT_FALSE(BudgetManager::instance->isDailyWheelShowed);
}

// The first visit opens the wheel and sets isDailyWheelShowed. The second load uses the same
// harness, so that mark is still known and the wheel stays closed.
TEST(Menu, TheWheelOpensByItselfOncePerRun) {
    GameHarness game;
    game.Prefs().SetInt("FirstEnter", 1);  // a later run
    game.Prefs().SetInt("DailyWheelCount", 1);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    EXPECT_TRUE(IsOpen(game, "WheelPanel"));
    EXPECT_TRUE(BudgetManager::instance->isDailyWheelShowed);

    game.Load("MainMenuScene");  // back to the menu in the same run, a spin still left
    game.Advance(0.5);
    EXPECT_FALSE(IsOpen(game, "WheelPanel"));
}

// Differs from the later-run case above in the spin count alone. The mark must stay false too,
// because nothing was shown.
TEST(Menu, NoSpinLeftKeepsTheWheelClosed) {
    GameHarness game;
    game.Prefs().SetInt("FirstEnter", 1);
    game.Prefs().SetInt("DailyWheelCount", 0);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    EXPECT_FALSE(IsOpen(game, "WheelPanel"));
    EXPECT_FALSE(BudgetManager::instance->isDailyWheelShowed);
}

// The waits of 0.27 seconds are the quarter second plus a small margin. The four buttons are
// pressed with no time in between, so the panels slide together and one opening must not cancel
// another.
TEST(Menu, PanelsSlideInAndOutInAQuarterSecond) {
    GameHarness game;
    game.Load("MainMenuScene");
    for (const char* button : {"LevelsButton", "OptionsButton", "AchievementsButton", "WheelButton"})
        ASSERT_TRUE(game.Press(button)) << button;
    game.Advance(0.27);
    for (const char* panel : {"LevelPanel", "OptionsPanel", "AchievementsPanel", "WheelPanel"})
        EXPECT_TRUE(IsOpen(game, panel)) << panel;
    // The full path is needed because more than one panel has a CloseButton.
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/TitleBar/CloseButton"));
    game.Advance(0.27);
    // A closed panel rests at x 0 and at the height ChangeScene keeps in originalPosition, so it
    // leaves the screen vertically.
    const engine::Vec3 rest = PanelAt(game, "OptionsPanel");
    EXPECT_NEAR(rest.x, 0, 1e-4);
    EXPECT_NEAR(rest.y, game.Get<ChangeScene>()->originalPosition.y, 1e-4);
}

TEST(Menu, ClosingTheAchievementsRechecksTheWarning) {
    GameHarness game;
    // The hook captures this local by reference, so changing it later changes what the menu
    // counts.
    int waiting = 2;
    MenuController::waitingAwardCount = [&waiting] { return waiting; };
    // Declared after the counter and the harness, so it is destroyed first and the hook is cleared
    // before the variable it refers to goes away, even when an assertion returns early.
    struct Unplug {
        ~Unplug() { MenuController::waitingAwardCount = nullptr; }
    } unplug;
    game.Load("MainMenuScene");
    game.Frames(2);
    auto* menu = game.Get<MenuController>();
    EXPECT_TRUE(menu->achievementsWarningImage->ActiveSelf());
    ASSERT_TRUE(game.Press("AchievementsButton"));
    game.Advance(0.3);
    waiting = 0;  // the last award was collected
    ASSERT_TRUE(game.Press("PanelCanvas/AchievementsPanel/TitleBar/CloseButton"));
    // No time passes after the press, so the recheck must belong to the closing itself and not to
    // the end of the slide.
    EXPECT_FALSE(menu->achievementsWarningImage->ActiveSelf());
}

// The knob rests at local x 60 when music is on and at -60 when it is off. The key is checked
// right after the press and the knob 0.16 seconds later, because the value is stored at once while
// the knob still has to slide.
TEST(Menu, MusicSwitchSlidesItsKnobAndStoresTheKey) {
    GameHarness game;
    game.Prefs().SetInt("MusicVolume", 1);
    game.Load("MainMenuScene");
    game.Advance(0.2);
    auto* menu = game.Get<MenuController>();
    ASSERT_TRUE(MusicManager::instance->isVolumeOpen);
    EXPECT_NEAR(menu->musicButtonHandle->GetTransform().localPosition.x, 60, 1e-3);
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/Card/MusicButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume"), 0);
    game.Advance(0.16);
    EXPECT_NEAR(menu->musicButtonHandle->GetTransform().localPosition.x, -60, 1e-3);
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/Card/MusicButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume"), 1);
    game.Advance(0.16);
    EXPECT_NEAR(menu->musicButtonHandle->GetTransform().localPosition.x, 60, 1e-3);
}

// Starts from 1, so the 0 read after the press can come from the switch alone.
TEST(Menu, SoundSwitchStoresTheKey) {
    GameHarness game;
    game.Prefs().SetInt("SoundVolume", 1);
    game.Load("MainMenuScene");
    game.Advance(0.2);
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/Card/SoundButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume"), 0);
    game.Advance(0.16);
    EXPECT_NEAR(game.Get<MenuController>()->soundButtonHandle->GetTransform().localPosition.x, -60, 1e-3);
}

TEST(Menu, PrivacyPolicyOpensTheConfiguredAddress) {
    GameHarness game;
    game.Load("MainMenuScene");
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/Card/PrivacyPolicyButton"));
    // Checked by assertion because the next line reads the first entry. The count also rules out
    // opening the address twice.
    ASSERT_EQ(game.share.openedUrls.size(), 1u);
    EXPECT_EQ(game.share.openedUrls[0], Constants::privacyPolicy);
}

// Raising the event activates the panel at once. Closing works the other way round: the panel
// stays active while it fades and is switched off at the end, so it is still active right after
// the press.
TEST(Menu, InfoPanelFadesInAndOut) {
    GameHarness game;
    game.Load("MainMenuScene");
    auto* menu = game.Get<MenuController>();
    EXPECT_FALSE(menu->infoPanel->ActiveSelf());
    MenuController::showInfoPanel.Raise();
    EXPECT_TRUE(menu->infoPanel->ActiveSelf());
    game.Advance(0.52);
    EXPECT_TRUE(game.Press("InfoCloseButton"));
    EXPECT_TRUE(menu->infoPanel->ActiveSelf());
    game.Advance(0.52);
    EXPECT_FALSE(menu->infoPanel->ActiveSelf());
}

// The level map lists every title; with its panel closed the rows that hang below it must neither
// show over the menu nor take the tap meant for the play button.
TEST(Menu, TheClosedLevelMapLeavesThePlayButtonToTheTap) {
    GameHarness game;
    game.Prefs().SetInt("FirstEnter", 1);
    game.Prefs().SetInt("Tutorial", 3);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("PlayButton"));
    // The tap does not change the scene at once, so a second is allowed for it.
    game.Advance(1.0);
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
}
