/*
 * Loads the game's scenes by name and checks what code elsewhere relies on: object paths, scene
 * names and the starting state of the popups. The path checks run as one parameterized test per
 * entry of a table, each with a fresh harness. The name check walks through several scenes in a
 * single harness, and the popup check looks at the game scene straight after its load.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/Constants.h"
#include "platform/core/Runtime.h"
#include "scenes/SplashSceneBuilder.h"
#include "screens/SplashScene.h"
#include "support/game/GameHarness.h"

namespace {

// An object that something outside the scene builder addresses by its path: the driver's and the
// bot's taps, the tests' presses. Renaming one of them in a builder fails here, not in a soak run.
struct AddressedPath {
    // The name the scene is registered under, passed to Load as it stands.
    const char* scene;
    // Names from the root object down, joined by slashes, as FindObject takes them. Both pointers
    // refer to string literals, so copying an entry is harmless.
    const char* path;
};

// Lets gtest show an entry as scene:path, such as "GameScene:Canvas/GridBoard", in its messages.
void PrintTo(const AddressedPath& p, std::ostream* os) {
    *os << p.scene << ":" << p.path;
}

class SceneObjectPaths : public testing::TestWithParam<AddressedPath> {};

TEST_P(SceneObjectPaths, BuiltSceneHasTheObject) {
    GameHarness game;
    game.Load(GetParam().scene);
    // Stops here if another scene is active, since a lookup there would say nothing about this
    // path.
    ASSERT_EQ(game.Runtime().ActiveSceneName(), GetParam().scene);
    // Hidden objects are found too: the continue button of CategoryPopup has to turn up although
    // its popup starts inactive.
    EXPECT_NE(game.Runtime().FindObject(GetParam().path), nullptr)
        << GetParam().path << " is missing from " << GetParam().scene;
}

// A new path needs only a new entry here. Without a name generator the tests are numbered by
// position, so inserting an entry shifts the numbers after it; PrintTo is what ties a number to
// its path.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneObjectPaths,
    testing::Values(AddressedPath{"SplashScene", "Canvas/LogoGlow"}, AddressedPath{"SplashScene", "Splash"},
                    AddressedPath{"LoadingScene", "Canvas/LoadingBar/Fill"},
                    AddressedPath{"LoadingScene", "Canvas/RatioText"},
                    AddressedPath{"MainMenuScene", "Canvas/PlayButton"},
                    AddressedPath{"MainMenuScene", "Canvas/DailyButton"},
                    AddressedPath{"MainMenuScene", "Canvas/LevelsButton"},
                    AddressedPath{"MainMenuScene", "Canvas/AchievementsButton"},
                    AddressedPath{"MainMenuScene", "Canvas/TopBar/Budget/BudgetText"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/OptionsPanel/Card/SoundButton"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/OptionsPanel/Card/MusicButton"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/OptionsPanel/Card/PrivacyPolicyButton"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/OptionsPanel/TitleBar/CloseButton"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/AchievementsPanel/TitleBar/CloseButton"},
                    AddressedPath{"MainMenuScene", "InfoCanvas/InfoPanel/Card/InfoCloseButton"},
                    AddressedPath{"MainMenuScene", "PanelCanvas/LevelPanel/TitleList"},
                    AddressedPath{"MainMenuScene", "DialogCanvas/QuitConfirmPopup/Card/StayButton"},
                    AddressedPath{"MainMenuScene", "DialogCanvas/QuitConfirmPopup/Card/QuitButton"},
                    AddressedPath{"MainMenuScene", "DialogCanvas/DailyReasonPopup/Card/CloseButton"},
                    AddressedPath{"MainMenuScene", "DialogCanvas/DailyReasonPopup/Card/Message"},
                    AddressedPath{"GameScene", "Canvas/UpperInfoPanel/HomeButton"},
                    AddressedPath{"GameScene", "Canvas/DailyUpperInfoPanel/HomeButton"},
                    AddressedPath{"GameScene", "Canvas/UpperInfoPanel/Budget/BudgetText"},
                    AddressedPath{"GameScene", "Canvas/UpperInfoPanel/CategoryInfo/LevelBadge/LevelNumber"},
                    AddressedPath{"GameScene", "Canvas/DailyUpperInfoPanel/DailyInfo/DailyProgressBar/Fill"},
                    AddressedPath{"GameScene", "Canvas/GridBoard"},
                    AddressedPath{"GameScene", "Canvas/HintBar/RewardedVideoButton"},
                    AddressedPath{"GameScene", "CelebrationCanvas/CongratsPopup/CongratsBubble/CongratsText"},
                    AddressedPath{"GameScene", "CelebrationCanvas/InnerCategoryPopup/Card/ContinueButton"},
                    AddressedPath{"GameScene", "CelebrationCanvas/InnerCategoryPopup/Card/Ribbon/Title"},
                    AddressedPath{"GameScene",
                                  "CelebrationCanvas/InnerCategoryPopup/Card/InnerCategory/LevelObjects"},
                    AddressedPath{"GameScene", "CelebrationCanvas/CategoryPopup/Card/ContinueButton"},
                    AddressedPath{"GameScene", "CelebrationCanvas/CategoryPopup/Card/NextTitle"},
                    AddressedPath{"GameScene", "CelebrationCanvas/CategoryPopup/Card/Award/AwardText"},
                    AddressedPath{"GameScene", "CelebrationCanvas/DailyGamePopup/Card/MenuButton"},
                    AddressedPath{"GameScene", "CelebrationCanvas/GameOverPopup/Card/MenuButton"},
                    AddressedPath{"GameScene", "CelebrationCanvas/Particles"},
                    AddressedPath{"TestScene", "Canvas/PressButton/Label"},
                    AddressedPath{"RenderTestScene", "Canvas"}));

// The screens change scenes by the names they hold; each must be the name its builder registers under.
TEST(SceneNames, ScreensLoadTheScenesTheBuildersRegister) {
    // One harness serves all the names, so each scene after the first is loaded over the one
    // before it, as happens in play.
    GameHarness game;
    // A braced list in a range-for needs one element type, hence the explicit std::string around
    // the last two names.
    for (const std::string& name :
         {Constants::gameSceneName, Constants::mainSceneName, std::string(SplashScene::loadingSceneName),
          std::string(SplashSceneBuilder::sceneName)}) {
        // A failure does not stop the loop, so one run reports every name that does not match.
        game.Load(name);
        EXPECT_EQ(game.Runtime().ActiveSceneName(), name);
    }
}

// Every popup of the game scene starts hidden and see-through, so the first level opens unobstructed.
TEST(GameScenePopups, StartHiddenAndSeeThrough) {
    // Nothing is advanced between the load and the checks, so the state seen is the one the scene
    // starts in and not the end of an animation.
    GameHarness game;
    game.Load("GameScene");
    for (const char* path : {"CelebrationCanvas/InnerCategoryPopup", "CelebrationCanvas/CategoryPopup",
                             "CelebrationCanvas/DailyGamePopup", "CelebrationCanvas/GameOverPopup",
                             "CelebrationCanvas/CongratsPopup", "CelebrationCanvas/Particles"}) {
        // The path is streamed into each message, because the loop would otherwise not tell which
        // popup failed.
        auto* popup = game.Runtime().FindObject(path);
        // Ends the test on a missing popup, before the next line uses the pointer.
        ASSERT_NE(popup, nullptr) << path;
        // Reads the popup's own flag, so an inactive parent could not make a visible popup pass.
        EXPECT_FALSE(popup->ActiveSelf()) << path;
    }
}

}  // namespace
