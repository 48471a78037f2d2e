// The daily button, tapped while it is locked, says why: the lessons come first, or today's run is
// done and the next one opens at midnight, counted on the runtime's clock.
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Localization.h"
#include "platform/ui/Text.h"
#include "screens/MenuController.h"
#include "support/game/GameHarness.h"

namespace {

struct ReasonCase {
    const char* name;
    const char* lang;
    int tutorial, level, target;
    int secondsOfDay;
    const char* says;  // "" when the tap plays instead
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.name;
}

// The menu reads the phrase table already loaded (the loading scene loads the stored language), so
// each case loads its own and puts Turkish back after.
class DailyReason : public testing::TestWithParam<ReasonCase> {
protected:
    void TearDown() override { engine::Localization::SetLanguage("TR"); }
};

TEST_P(DailyReason, ATapOnTheLockedButtonSaysWhy) {
    const ReasonCase& c = GetParam();
    GameHarness game;
    game.Prefs().SetString("LangCode", c.lang);
    ASSERT_TRUE(engine::Localization::SetLanguage(c.lang));
    game.Prefs().SetInt("Tutorial", c.tutorial);
    game.Prefs().SetInt("DailyGameUserLevel", c.level);
    game.Prefs().SetInt("DailyTargetUserLevel", c.target);
    game.Clock().SetSecondsOfDay(c.secondsOfDay);
    game.Load("MainMenuScene");
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("DailyButton"));
    game.Advance(0.5);
    if (*c.says == 0) {
        EXPECT_EQ(game.Runtime().ActiveSceneName(), "GameScene");
        return;
    }
    engine::SceneObject* notice = game.Find("DialogCanvas/DailyReasonPopup");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_EQ(game.Runtime().ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(notice->Find("Card/Message")->Get<engine::Text>()->text, c.says);
    ASSERT_TRUE(game.Tap("DialogCanvas/DailyReasonPopup/Card/CloseButton"));
    game.Advance(0.5);
    EXPECT_FALSE(notice->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, DailyReason,
    testing::Values(ReasonCase{"LessonsFirst", "EN", 2, 0, 5, 12 * 3600,
                               "The daily puzzles open once the three lessons are done."},
                    ReasonCase{"LessonsFirstInTurkish", "TR", 0, 0, 0, 12 * 3600,
                               "Günlük bulmacalar üç ders bitince açılır."},
                    ReasonCase{"DoneLateInTheEvening", "EN", 3, 5, 5, 22 * 3600 + 29 * 60 + 30,
                               "Today's puzzles are done! The next ones open in 01:31."},
                    ReasonCase{"DoneJustAfterMidnight", "TR", 3, 5, 5, 5 * 60,
                               "Bugünün bulmacaları bitti! Yenileri 23:55 sonra açılır."},
                    ReasonCase{"DoneInTheLastMinute", "EN", 3, 5, 5, 86399,
                               "Today's puzzles are done! The next ones open in 00:01."},
                    ReasonCase{"PuzzlesWaitingPlays", "EN", 3, 2, 5, 12 * 3600, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
