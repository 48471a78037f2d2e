/*
 * Puts a level system of nine levels into the running LevelManager, reloads the menu and checks
 * the map built from it. The stored UserLevel acts as the number of levels solved, and all that
 * the map shows follows from comparing it with each category's first level and length. The
 * parameterised test checks that state at four stored levels; the others check the pictures, the
 * opening and closing of titles, and which buttons take a press. OpenMenuAt has to run before any
 * buttons are looked up, as it loads the scene anew.
 */
#include "screens/LevelSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "content/LevelManager.h"
#include "platform/data/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/InnerLevelButton.h"
#include "screens/TitleButton.h"
#include "support/game/GameHarness.h"

namespace {

// Title "A" with inner categories of 3 and 2 levels, title "B" with one of 4.
LevelSystemInfo SmallSystem() {
    // Levels are numbered from 0 straight through both titles: A1 holds 0 to 2, A2 holds 3 and 4,
    // B1 holds 5 to 8.
    LevelSystemInfo info;
    info.levelInfo = {Title{"A", {InnerTitle{"A1", 3}, InnerTitle{"A2", 2}}},
                      Title{"B", {InnerTitle{"B1", 4}}}};
    return info;
}

std::string TextOf(engine::SceneObject& object, const char* child) {
    return object.Find(child)->Get<engine::Text>()->text;
}

// The menu with the small level system and the stored level U.
void OpenMenuAt(GameHarness& game, int userLevel) {
    // LevelManager::instance is needed before its system can be replaced, hence the first load.
    // The second load builds the map again, now from the small system and the stored level.
    game.Load("MainMenuScene");  // the level manager comes to life with the shipped system
    LevelManager::instance->levelSystemInfo = SmallSystem();
    game.Prefs().SetInt("UserLevel", userLevel);
    game.Load("MainMenuScene");
    game.Frames(2);
}

}  // namespace

// What one inner button should show. start is the category's first level in the numbering that
// runs through all titles; count is solved over total, and info says whether the info button is
// there.
struct InnerWant {
    bool open, solved;
    int start;
    std::string count;  // "d/n"
    bool info;
};

// inner follows the order in which the buttons are found, and bReached speaks of title B alone,
// because title A is open in every case.
struct MapCase {
    int userLevel;
    std::vector<InnerWant> inner;  // A1, A2, B1
    bool bReached;
    std::string aCount, bCount;  // solved of the title's inner categories
};

class LevelMap : public testing::TestWithParam<MapCase> {};

TEST_P(LevelMap, ShowsWhatThePlayerReachedAndSolved) {
    const MapCase& c = GetParam();
    GameHarness game;
    OpenMenuAt(game, c.userLevel);

    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    ASSERT_EQ(inners.size(), 3u);
    // The expected labels come from the loaded phrase table, so the checks do not depend on the
    // wording of one language.
    const std::string stage = engine::Localization::Get("UI/Stage");
    const std::string stagesDone = engine::Localization::Get("UI/StagesDone");
    for (std::size_t i = 0; i < inners.size(); ++i) {
        SCOPED_TRACE("inner button " + std::to_string(i + 1));
        const InnerWant& w = c.inner[i];
        InnerLevelButton& b = *inners[i];
        EXPECT_EQ(TextOf(b.Owner(), "Text"), stage + " " + std::to_string(i + 1));
        EXPECT_EQ(b.isOpen, w.open);
        EXPECT_EQ(b.isSolved, w.solved);
        EXPECT_EQ(b.startLevel, w.start);
        // index and the stage number do not start again at each title: B1, first under title B,
        // has index 2 and is labelled stage 3.
        EXPECT_EQ(b.index, static_cast<int>(i));
        EXPECT_EQ(TextOf(b.Owner(), "LevelText"), w.count);
        EXPECT_EQ(b.button->interactable, w.open);
        EXPECT_EQ(b.infoButton->Owner().ActiveSelf(), w.info);
        // A solved category hides its count, but the text is still filled in, which is why "3/3"
        // could be compared above.
        EXPECT_EQ(b.levelText->ActiveSelf(), !w.solved);
    }
    auto titles = game.Runtime().FindAllInActiveScene<TitleButton>(true);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_TRUE(titles[0]->isLevelOpen);
    EXPECT_EQ(titles[1]->isLevelOpen, c.bReached);
    EXPECT_EQ(titles[1]->Get<engine::Button>()->interactable, c.bReached);
    EXPECT_EQ(TextOf(titles[0]->Owner(), "InnerCountText"), c.aCount + " " + stagesDone);
    EXPECT_EQ(TextOf(titles[1]->Owner(), "InnerCountText"), c.bCount + " " + stagesDone);
    EXPECT_EQ(TextOf(titles[0]->Owner(), "Text"), engine::Localization::Get("A"));
}

// The cases sit at the edges of the numbering. At 4, A1 is full and A2 has 4 - 3 = 1 of 2. At 5,
// A2 is full, so title B and its first category open with 0/4. At 9, one past the last level,
// everything is solved and no category is left merely open.
INSTANTIATE_TEST_SUITE_P(
    Menu, LevelMap,
    testing::Values(
        MapCase{0,
                {{true, false, 0, "0/3", false},
                 {false, false, 3, "0/2", false},
                 {false, false, 5, "0/4", false}},
                false,
                "0/2",
                "0/1"},
        MapCase{
            4,
            {{true, true, 0, "3/3", true}, {true, false, 4, "1/2", false}, {false, false, 5, "0/4", false}},
            false,
            "1/2",
            "0/1"},
        MapCase{5,
                {{true, true, 0, "3/3", true}, {true, true, 3, "2/2", true}, {true, false, 5, "0/4", false}},
                true,
                "2/2",
                "0/1"},
        MapCase{9,
                {{true, true, 0, "3/3", true}, {true, true, 3, "2/2", true}, {true, true, 5, "4/4", true}},
                true,
                "2/2",
                "1/1"}),
    [](const testing::TestParamInfo<MapCase>& info) { return "U" + std::to_string(info.param.userLevel); });

TEST(LevelMap, RowsAndTitlesShowTheirStateByPictureNotOnlyByColour) {
    GameHarness game;
    OpenMenuAt(game, 4);  // A1 solved, A2 open, B1 locked; A reached, B locked
    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    ASSERT_EQ(inners.size(), 3u);
    const std::string solved = inners[0]->playImage->sprite, open = inners[1]->playImage->sprite,
                      locked = inners[2]->playImage->sprite;
    EXPECT_NE(solved, open);
    EXPECT_NE(solved, locked);
    EXPECT_NE(open, locked);
    EXPECT_NE(solved, "IconBack");  // play again, not "go back"
    auto titles = game.Runtime().FindAllInActiveScene<TitleButton>(true);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0]->arrowImage->sprite, titles[1]->arrowImage->sprite);
    EXPECT_EQ(titles[1]->arrowImage->sprite, locked);  // the same lock as a locked row's
}

TEST(LevelMap, AReachedTitleOpensAndClosesALockedOneDoesNothing) {
    GameHarness game;
    OpenMenuAt(game, 0);
    auto titles = game.Runtime().FindAllInActiveScene<TitleButton>(true);
    ASSERT_EQ(titles.size(), 2u);
    TitleButton& a = *titles[0];
    TitleButton& b = *titles[1];
    // Title A has two inner categories, so its open panel is two rows high, each row being
    // titleInnerHeight plus 20.
    EXPECT_EQ(a.panelSize.y, (LevelSystem::titleInnerHeight + 20) * 2);

    b.ShowInnerLevels();
    // Time for an opening to run its course, so that a panel still at height 0 means the locked
    // title ignored the call.
    game.Advance(0.65);
    EXPECT_FALSE(b.isClicked);
    EXPECT_EQ(b.innerLevelsPanel->size.y, 0);

    a.ShowInnerLevels();
    game.Advance(0.65);
    EXPECT_TRUE(a.isClicked);
    EXPECT_NEAR(a.innerLevelsPanel->size.y, a.panelSize.y, 1e-3);
    EXPECT_NEAR(a.arrowImage->GetTransform().localRotation, -90, 1e-3);
    // The same call closes an open title; height and arrow must return to where they began.
    a.ShowInnerLevels();
    game.Advance(0.65);
    EXPECT_FALSE(a.isClicked);
    EXPECT_NEAR(a.innerLevelsPanel->size.y, 0, 1e-3);
    EXPECT_NEAR(a.arrowImage->GetTransform().localRotation, 0, 1e-3);
}

TEST(LevelMap, AClosedPanelsButtonsCannotBePressedAnOpenOnesCan) {
    // At stored level 4 the button of A2 is itself open, so the first press can fail only because
    // its panel is closed. Opening title A is the one thing that changes before the second press.
    GameHarness game;
    OpenMenuAt(game, 4);
    auto titles = game.Runtime().FindAllInActiveScene<TitleButton>(true);
    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    ASSERT_EQ(inners[1]->Owner().Path(), "PanelCanvas/LevelPanel/TitleList/TitleRow1/InnerPanel/InnerLevel2");
    EXPECT_FALSE(game.Press(inners[1]->Owner().Path()));
    titles[0]->ShowInnerLevels();
    game.Advance(0.65);
    EXPECT_TRUE(game.Press(inners[1]->Owner().Path()));
}
