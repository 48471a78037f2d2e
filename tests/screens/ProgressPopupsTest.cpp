// The progress panels and popups as the game scene authors them, over a small level system:
// title "Titles/Beginner" with inner categories of 5, 3 and 2 levels, then "Titles/Apprentice" with 4.
#include <gtest/gtest.h>

#include <fstream>

#include "app/SimulatedInput.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "platform/data/Localization.h"
#include "platform/data/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/UiTweens.h"
#include "scenes/GameScenePopups.h"
#include "scenes/SingleInstances.h"
#include "screens/CategoryPopup.h"
#include "screens/InnerCategoryPopup.h"
#include "screens/LevelText.h"
#include "screens/ShowTitle.h"
#include "support/EngineHarness.h"

namespace {

// Stored levels count from 0 across all titles: B1 covers 0 to 4, B2 5 to 7, B3 8 and 9, and A1 10
// to 13. Level 14 therefore means that everything is solved. The levels and labels expected below
// follow from these sizes, so changing one shifts them.
constexpr const char* kLevelSystem = R"({"levelInfo":[
  {"titleName":"Titles/Beginner","innerLevel":[{"innerTitleName":"B1","innerLevelCount":5},
     {"innerTitleName":"B2","innerLevelCount":3},{"innerTitleName":"B3","innerLevelCount":2}]},
  {"titleName":"Titles/Apprentice","innerLevel":[{"innerTitleName":"A1","innerLevelCount":4}]}]})";

struct Scene {
    // Counts the builds of the scene, which is how the tests see that a popup went on to a new
    // level. It is static and keeps its value between tests, so the fixture sets it to 0.
    static inline int loads = 0;

    // Two bars like the game scene's, the screens, and the managers they read.
    static void Build(engine::Scene& scene) {
        ++loads;
        BuildBudget(scene);
        BuildSingleInstances(scene);
        scene.Create("GameObjectPool").Add<GameObjectPool>();
        scene.Create("EventSystem").Add<engine::UIDispatcher>();
        auto& classic = scene.Create("UpperInfoPanel");
        auto& daily = scene.Create("DailyUpperInfoPanel");
        // The two panels are created first because their addresses are handed over here to be
        // filled.
        BuildGameScenePopups(scene, {nullptr, nullptr, &classic, &daily});
        auto& label = scene.Create("Labels");
        // The right side of an assignment is evaluated first, so the Text is on the object before
        // ShowTitle is added.
        label.Add<ShowTitle>().titleText = &label.Add<engine::Text>();
        auto& number = scene.Create("Number");
        number.Add<LevelText>().levelText = &number.Add<engine::Text>();
    }
};

class Progress : public testing::Test, public test::EngineHarness {
public:
    // The harness base is built first and provides the data folder. The level file is written
    // before the resources point at it, and its name matches the language set below. The scene is
    // merely registered here; At loads it.
    Progress() : oldRoot_(engine::Resources::Root()) {
        std::filesystem::create_directories(DataDir() / "Resources/LevelInfos");
        std::ofstream(DataDir() / "Resources/LevelInfos/TR.json") << kLevelSystem;
        engine::Resources::SetRoot(DataDir() / "Resources");
        engine::Localization::SetLanguage("TR");
        Runtime().RegisterScene(Constants::gameSceneName, &Scene::Build);
        Scene::loads = 0;
        GameController::gameMode = GameMode::Classic;
    }
    // The engine is shut down while the test's own content is still the resource root, and the
    // static root and mode are put back afterwards.
    ~Progress() override {
        ShutDown();
        engine::Resources::SetRoot(oldRoot_);
        GameController::gameMode = GameMode::Classic;
    }

    // Opens the scene on a classic level, as the game scene's controller would have set it.
    void At(int level) {
        // The level is stored for the scene to read. Before the first load there may be no
        // LevelManager, but one left from an earlier load holds its own copy of the level, which
        // has to change as well.
        Prefs().SetInt(Constants::userLevel, level);
        if (LevelManager::instance) LevelManager::instance->currentUserLevel = level;
        Load(Constants::gameSceneName);
    }
    std::string TextOf(const std::string& path) { return Find(path)->Get<engine::Text>()->text; }
    float Bar(const std::string& path) { return Find(path)->Get<engine::Slider>()->Value(); }
    // Reads the object's own flag and ignores its parents, so a child can count as shown inside a
    // closed popup.
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    engine::SceneObject* Inner() { return Find("CelebrationCanvas/InnerCategoryPopup"); }
    // The popup as level completion opens it, for the level just finished.
    void OpenInnerPopup(int level) {
        // The order matters. The first load creates the manager, so the level is set on it again
        // afterwards; GetCategoryInfo then works out the finished flags, and activating the popup
        // comes last because it uses them up. Level 7, for example, marks the second inner
        // category as finished.
        Prefs().SetInt(Constants::totalBudget, 500);
        At(level);
        LevelManager::instance->currentUserLevel = level;
        LevelManager::instance->GetCategoryInfo();
        Inner()->SetActive(true);
        engine::DOFade(*Inner()->Get<engine::CanvasGroup>(), 1, 0.5f);
    }
    // Asks for the children anew on each call, so a marker is judged by its present state.
    std::vector<engine::SceneObject*> Markers() {
        return Children("CelebrationCanvas/InnerCategoryPopup/Card/InnerCategory/LevelObjects");
    }
    // Sprite and colour must both match; a star in another tint is not a finished one.
    static bool Finished(engine::SceneObject* marker) {
        return marker->Get<engine::Image>()->sprite == "Star" &&
               marker->Get<engine::Image>()->color == engine::Color::White();
    }

private:
    std::filesystem::path oldRoot_;
};

constexpr const char* kClassic = "UpperInfoPanel/CategoryInfo";

TEST_F(Progress, TheClassicPanelShowsTheLevelsSolvedInTheInnerCategory) {
    struct Case {
        int level;
        std::string label;
        // The bar starts one level back and moves to the present share. At level 3, 3 of 5 are
        // solved, so it jumps to 2/5 and ends at 3/5. Level 6 is the second level of B2: 6 - 5 = 1
        // solved, from 0 to 1/3.
        float jumpTo, end;
        std::string title;
    };
    for (const Case& c :
         {Case{0, "0/5", 0.0f, 0.0f, "Titles/Beginner"}, Case{3, "3/5", 0.4f, 0.6f, "Titles/Beginner"},
          Case{6, "1/3", 0.0f, 1.0f / 3.0f, "Titles/Beginner"},
          Case{11, "1/4", 0.0f, 0.25f, "Titles/Apprentice"},
          // every level done: no inner category, and no division by its size
          Case{14, "0/0", 0.0f, 0.0f, ""}}) {
        SCOPED_TRACE(c.level);
        At(c.level);
        EXPECT_EQ(TextOf(std::string(kClassic) + "/InnerLevelInfo"), c.label);
        EXPECT_EQ(TextOf(std::string(kClassic) + "/TitleName"),
                  c.title.empty() ? "" : engine::Localization::Get(c.title));
        // The tween may already have moved by the time the load returns, so the value is held
        // between the two ends here and compared exactly after 0.3 seconds.
        const float now = Bar(std::string(kClassic) + "/LevelProgressBar");
        EXPECT_GE(now, c.jumpTo - 1e-4f);  // from where the last level left it
        EXPECT_LE(now, c.end + 1e-4f);
        Advance(0.3);
        EXPECT_NEAR(Bar(std::string(kClassic) + "/LevelProgressBar"), c.end, 1e-4);
    }
}

TEST_F(Progress, AtThirdOfFiveTheBarJumpsToTwoFifthsFirst) {
    At(3);
    // The jump happened at start; one frame of a quarter-second tween later it is only just past it.
    EXPECT_NEAR(Bar(std::string(kClassic) + "/LevelProgressBar"), 0.4f, 0.05f);
}

// The run covers the five puzzles before the target, here 4 to 8. Level 6 gives (6 - 4) / 5 = 0.4,
// and level 9 has reached the target and fills the bar. The number shown is the level plus one.
// The mode is still Classic, so the daily panel is filled whatever the mode.
TEST_F(Progress, TheDailyPanelShowsThePuzzleNumberAndTheRun) {
    struct Case {
        int level;
        std::string number;
        float fill;
    };
    for (const Case& c : {Case{4, "5", 0.0f}, Case{6, "7", 0.4f}, Case{9, "10", 1.0f}}) {
        SCOPED_TRACE(c.level);
        Prefs().SetInt(Constants::dailyTargetLevel, 9);
        Prefs().SetInt(Constants::dailyGameLevel, c.level);
        At(0);
        EXPECT_EQ(TextOf("DailyUpperInfoPanel/DailyInfo/PuzzleNumber"), c.number);
        EXPECT_NEAR(
            Find("DailyUpperInfoPanel/DailyInfo/DailyProgressBar/Fill")->Get<engine::Image>()->fillAmount,
            c.fill, 1e-4);
    }
    auto ticks = Children("DailyUpperInfoPanel/DailyInfo/DailyProgressBar/Ticks");
    // There is one tick for each of the five puzzles. The first has its image disabled while its
    // object remains, so Enabled is checked and not the active flag.
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_FALSE(ticks[0]->Get<engine::Image>()->Enabled());
    EXPECT_TRUE(ticks[1]->Get<engine::Image>()->Enabled());
}

// Follows the popup through its steps: the old state first, then the full bar with the new star
// and the handle moved on, then the award in place of the bar. Two inner categories count as
// finished once the bar is full, so the third marker must stay unlit.
TEST_F(Progress, FinishingTheSecondOfThreeInnerCategoriesShowsItsAwardAndGoesOn) {
    OpenInnerPopup(7);  // the last of the 3 levels of inner category 2
    const std::string body = "CelebrationCanvas/InnerCategoryPopup/Card/InnerCategory/";
    EXPECT_EQ(TextOf("CelebrationCanvas/InnerCategoryPopup/Card/Ribbon/Title"),
              engine::Localization::Get("Titles/Beginner"));
    EXPECT_EQ(TextOf(body + "InnerCategoryText"), engine::Localization::Get("UI/STAGE") + " 2/3");
    EXPECT_EQ(TextOf(body + "LevelProgress/InnerLevelIndex"), "3/3");
    ASSERT_EQ(Markers().size(), 3u);
    EXPECT_TRUE(Finished(Markers()[0]));
    EXPECT_FALSE(Finished(Markers()[1]));
    EXPECT_EQ(TextOf(body + "LevelProgress/Handle/HandleText"), "2");

    Advance(1.05);  // the bar has filled
    EXPECT_NEAR(Bar(body + "LevelProgress/LevelProgressBar"), 1.0f, 1e-4);
    EXPECT_TRUE(Finished(Markers()[1]));
    EXPECT_FALSE(Finished(Markers()[2]));
    EXPECT_EQ(TextOf(body + "LevelProgress/Handle/HandleText"), "3");
    EXPECT_FALSE(LevelManager::instance->packageInfo.isInnerCategoryFinished);  // used up
    EXPECT_FALSE(Shown(body + "AwardImg"));

    Advance(1.0);  // one second later the award shows
    EXPECT_TRUE(Shown(body + "AwardImg"));
    EXPECT_FALSE(Shown(body + "LevelProgress"));
    EXPECT_EQ(TextOf(body + "AwardImg/Award/AwardText"), "+50");

    // The popup closes before the level opens, hence the wait. The first load was made by the
    // helper, so a count of 2 means one reload.
    Inner()->Get<InnerCategoryPopup>()->OpenNewLevel();
    Advance(0.6);
    EXPECT_EQ(Scene::loads, 2);
}

TEST_F(Progress, FinishingATitleLeadsThroughTheTitlePopupWithTheNextTitleAndItsAward) {
    OpenInnerPopup(9);  // the last level of the last inner category of "Titles/Beginner"
    const std::string body = "CelebrationCanvas/InnerCategoryPopup/Card/InnerCategory/";
    // Longer than the 2.05 seconds after which the award shows in the test above, so its absence
    // is not a matter of waiting too briefly.
    Advance(3.0);
    EXPECT_FALSE(Shown(body + "AwardImg"));                            // no award display on the popup itself
    EXPECT_EQ(TextOf(body + "LevelProgress/Handle/HandleText"), "3");  // the handle stays on the last one

    // The same call as for an ordinary inner category, but with the title finished it leads to the
    // second popup, and the scene count stays at 1 until that one is continued.
    Inner()->Get<InnerCategoryPopup>()->OpenNewLevel();
    Advance(0.6);
    EXPECT_FALSE(Shown("CelebrationCanvas/InnerCategoryPopup"));
    EXPECT_TRUE(Shown("CelebrationCanvas/CategoryPopup"));
    EXPECT_EQ(TextOf("CelebrationCanvas/CategoryPopup/Card/Title"),
              engine::Localization::Get("Titles/Beginner"));
    EXPECT_EQ(TextOf("CelebrationCanvas/CategoryPopup/Card/NextTitle"),
              engine::Localization::Get("Titles/Apprentice"));
    EXPECT_EQ(TextOf("CelebrationCanvas/CategoryPopup/Card/Award/AwardText"), "+100");
    EXPECT_FALSE(LevelManager::instance->packageInfo.isCategoryFinished);  // used up by the popup
    EXPECT_EQ(Scene::loads, 1);

    // Lets the popup finish appearing before its button is pressed through the simulated input,
    // whose detail text explains a refused press.
    Advance(0.6);
    InputResult press = SimulatedInput::Press(*Find("CelebrationCanvas/CategoryPopup/Card/ContinueButton"));
    EXPECT_TRUE(press.ok) << press.detail;
    Advance(0.6);
    EXPECT_EQ(Scene::loads, 2);
}

// Levels are stored from 0 and shown from 1, so level 11 reads as 12 and the temporary level 1 as
// 2.
TEST_F(Progress, TheLabelsShowTheTitleAndTheLevelNumberOfTheMode) {
    Prefs().SetInt(Constants::dailyGameLevel, 2);
    At(11);
    EXPECT_EQ(TextOf("Number"), "12");
    EXPECT_EQ(TextOf("UpperInfoPanel/CategoryInfo/LevelBadge/LevelNumber"), "12");
    GameController::gameMode = GameMode::DailyGame;
    At(2);
    EXPECT_EQ(TextOf("Number"), "3");
    GameController::gameMode = GameMode::Classic;
    LevelManager::instance->currentUserLevel = 11;
    // Works out the title for level 11 before the scene loads again, so that the label has
    // Titles/Apprentice to show.
    LevelManager::instance->GetCategoryInfo();
    At(11);
    EXPECT_EQ(TextOf("Labels"), engine::Localization::Get("Titles/Apprentice"));
    // A replay of level 2 shows 2, whatever level the player has reached.
    LevelManager::instance->isTemporary = true;
    LevelManager::instance->temporaryLevel = 1;
    At(11);
    EXPECT_EQ(TextOf("Number"), "2");
    LevelManager::instance->isTemporary = false;
}

}  // namespace
