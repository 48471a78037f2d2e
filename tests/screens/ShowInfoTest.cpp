/*
 * Checks that the info card shown from the level map or from the inner category popup is the one
 * InfoManager holds for that category, and that its share button sends the card's text. The card
 * tests run on the shipped content in two languages, while the sharing tests replace the lists
 * with one short card. InfoManager is the shared state: its lists and currentInfo decide what the
 * panel shows, so they must be set before the panel opens.
 */
#include "screens/ShowInfo.h"

#include <string>

#include <gtest/gtest.h>

#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "screens/InnerCategoryPopup.h"
#include "screens/InnerLevelButton.h"
#include "screens/MenuController.h"
#include "screens/TitleButton.h"
#include "services/EventManager.h"
#include "support/game/GameHarness.h"

namespace {

constexpr const char* kCard = "InfoCanvas/InfoPanel/Card";

// Gives back a message with the path when the object or its Text is absent, so a failed comparison
// names the path instead of ending in a null dereference.
std::string TextAt(GameHarness& game, const std::string& path) {
    auto* object = game.Find(path);
    return object && object->Get<engine::Text>() ? object->Get<engine::Text>()->text
                                                 : "<no text at " + path + ">";
}

// The menu of a player who has finished the first two inner categories, with the first title open.
void OpenLevelMap(GameHarness& game, const char* language) {
    // The language and level are stored before the load, so the map is built from them.
    game.Prefs().SetString("LangCode", language);
    game.Prefs().SetInt("UserLevel", 12);
    game.Load("MainMenuScene");
    game.Runtime().FindAllInActiveScene<TitleButton>(true).at(0)->ShowInnerLevels();
    game.Advance(0.7);
}

class InfoPanel : public testing::TestWithParam<const char*> {};

// The shipped cards of each language: a solved inner category's info button shows its own card.
TEST_P(InfoPanel, TheLevelMapsInfoButtonShowsTheCardOfItsInnerCategory) {
    GameHarness game;
    OpenLevelMap(game, GetParam());
    auto inners = game.Runtime().FindAllInActiveScene<InnerLevelButton>(true);
    // Stops the test before index 1 is read from a list that is too short.
    ASSERT_GE(inners.size(), 3u);
    ASSERT_TRUE(inners[1]->isSolved);
    // The path is built from the row itself because a bare InfoButton would not say which row is
    // meant.
    ASSERT_TRUE(game.Press(inners[1]->Owner().Path() + "/InfoButton"));
    game.Advance(0.6);
    ASSERT_NE(InfoManager::instance, nullptr);
    // Cards count from 0, so the second inner category has card 1 in both lists.
    EXPECT_EQ(InfoManager::instance->currentInfo, 1);
    const std::string title = TextAt(game, std::string(kCard) + "/InfoTitle");
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title, InfoManager::instance->titleList.at(1));
    EXPECT_EQ(TextAt(game, std::string(kCard) + "/InfoText"), InfoManager::instance->infoList.at(1));
}

// The game's popup after the last level of the second inner category offers that category's card.
TEST_P(InfoPanel, TheInnerCategoryPopupShowsTheCardOfTheInnerCategoryJustFinished) {
    GameHarness game;
    game.Prefs().SetString("LangCode", GetParam());
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 9);
    game.Load("GameScene");
    auto* popup = game.Runtime().FindInActiveScene<InnerCategoryPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The flags must be worked out before the popup is activated, since it picks its card when it
    // opens. The assertion on the finished flag makes sure that there is a category to show.
    LevelManager::instance->currentUserLevel = 9;
    LevelManager::instance->GetCategoryInfo();
    ASSERT_TRUE(LevelManager::instance->packageInfo.isInnerCategoryFinished);
    popup->innerCategoryPopup->SetActive(true);
    game.Frames(1);
    ASSERT_NE(popup->info, nullptr);
    EXPECT_FALSE(popup->info->text.empty());
    EXPECT_EQ(popup->info->text, InfoManager::instance->infoList.at(1));
}

// Both tests of the suite run once per language code.
INSTANTIATE_TEST_SUITE_P(Languages, InfoPanel, testing::Values("TR", "EN"));

class InfoShare : public testing::Test {
protected:
    void SetUp() override {
        game_.Load("MainMenuScene");
        // The manager exists once the menu has loaded. Its lists, their counts and the index are
        // changed together so that they agree, and before the event is raised, because the panel
        // takes its text when it opens. The wait lets it fade in.
        auto& info = *InfoManager::instance;
        info.titleList = {"A"};
        info.infoList = {"B"};
        info.titleListCount = info.infoListCount = 1;
        info.currentInfo = 0;
        MenuController::showInfoPanel.Raise();
        game_.Advance(0.6);
    }
    GameHarness game_;
};

TEST_F(InfoShare, SharesTitleSpaceTextOnceAndSendsTheTitle) {
    const std::string button = std::string(kCard) + "/ShareButton";
    ASSERT_TRUE(game_.Press(button));
    ASSERT_EQ(game_.share.shared.size(), 1u);
    // Title and text are joined by one space, so "A" and "B" become "A B".
    EXPECT_EQ(game_.share.shared[0].text, "A B");
    using engine::AnalyticsEvent;
    EXPECT_EQ(game_.analytics.Count(AnalyticsEvent::kAppEvents, "InfoShared"), 1);
    ASSERT_NE(game_.analytics.Last(AnalyticsEvent::kAppEvents, "InfoShared"), nullptr);
    EXPECT_EQ(game_.analytics.Last(AnalyticsEvent::kAppEvents, "InfoShared")->Text("Title"), "A");
    EXPECT_TRUE(game_.Press(button));  // the same frame: the first share is still under way
    EXPECT_EQ(game_.share.shared.size(), 1u);
    // A phone's share sheet shows itself: no note about the clipboard.
    EXPECT_FALSE(game_.Find("InfoCanvas/InfoPanel/CopiedNote")->ActiveSelf());
}

TEST_F(InfoShare, ADesktopSaysTheTextIsOnTheClipboardForAMoment) {
    // Set before the press so that the share behaves as on a desktop.
    game_.share.copiesToClipboard = true;
    ASSERT_TRUE(game_.Press(std::string(kCard) + "/ShareButton"));
    auto* note = game_.Find("InfoCanvas/InfoPanel/CopiedNote");
    EXPECT_TRUE(note->ActiveSelf());
    EXPECT_FALSE(TextAt(game_, "InfoCanvas/InfoPanel/CopiedNote/Label").empty());
    // A tenth of a second past the time ShowInfo keeps the note up, so the check does not fall on
    // the very moment it disappears.
    game_.Advance(ShowInfo::copiedNoteSeconds + 0.1);
    EXPECT_FALSE(note->ActiveSelf());
}

}  // namespace
