#include "scenes/AchievementsPanelBuilder.h"

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ui/Text.h"
#include "rewards/AchievementObject.h"
#include "rewards/AchievementsManager.h"
#include "rewards/AchievementsPanel.h"
#include "support/game/GameHarness.h"

namespace {

nlohmann::json Phrases(const char* language) {
    std::ifstream in(std::string(TESS_ASSETS_DIR) + "/Localization/" + language + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

// The shipped achievements: one at least of every type, three to five stars each with rising targets
// and awards, and every title and description translated in both languages.
TEST(AuthoredAchievements, CoverEveryTypeWithRisingStarsInBothLanguages) {
    const auto infos = AuthoredAchievements();
    ASSERT_GE(infos.size(), 7u);
    std::set<AchievementType> types;
    const nlohmann::json tr = Phrases("TR"), en = Phrases("EN");
    ASSERT_TRUE(tr.is_object() && en.is_object());
    for (const AchievementInfo& info : infos) {
        types.insert(info.type);
        EXPECT_GE(info.StarCount(), 3) << info.id;
        EXPECT_LE(info.StarCount(), 5) << info.id;
        for (int i = 1; i < info.StarCount(); ++i) {
            EXPECT_GT(info.targetPerLevel[i], info.targetPerLevel[i - 1]) << info.id;
            EXPECT_GT(info.awardPerLevel[i], info.awardPerLevel[i - 1]) << info.id;
        }
        std::vector<std::string> phrases = info.achievementTitle;
        phrases.push_back(info.achievementDesc);
        for (const std::string& phrase : phrases) {
            EXPECT_TRUE(tr.contains(phrase)) << phrase;
            EXPECT_TRUE(en.contains(phrase)) << phrase;
        }
    }
    EXPECT_EQ(types.size(), 7u);
}

// In the menu: a row per achievement with its translated title, and a waiting award collected through
// its row's button pays and moves on to the next star.
TEST(AchievementsPanelBuilder, ListsTheAchievementsAndCollects) {
    GameHarness game;
    game.Prefs().SetInt("TotalBudget", 10);
    game.Load("MainMenuScene");
    game.Frames(2);
    auto* manager = AchievementsManager::instance;
    ASSERT_NE(manager, nullptr);
    const auto rows = game.Children("PanelCanvas/AchievementsPanel/AchievementList");
    ASSERT_EQ(rows.size(), manager->currentAchievementsList.size());
    auto* first = rows.front()->Get<AchievementObject>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->title->text.empty());
    EXPECT_EQ(first->title->text.find("Achievements/"), std::string::npos) << first->title->text;

    // Enough words for the first star of the word achievement; the marker and the rows follow.
    Achievement& words = *manager->currentAchievementsList.front();
    for (int i = 0; i < words.CurrentTarget(); ++i) manager->SolvingWord(1);
    ASSERT_TRUE(game.Press("PanelCanvas/AchievementsPanel/TitleBar/CloseButton"));
    game.Frames(2);
    EXPECT_TRUE(game.Find("AchievementsWarning")->ActiveSelf());
    const auto again = game.Children("PanelCanvas/AchievementsPanel/AchievementList");
    auto* top = again.front()->Get<AchievementObject>();
    ASSERT_EQ(top->achievement, &words);
    const int award = top->awardAmount;
    ASSERT_TRUE(game.Press("PanelCanvas/AchievementsPanel/AchievementList/AchievementRow/CollectButton"));
    EXPECT_EQ(game.Prefs().GetInt("TotalBudget"), 10 + award);
    EXPECT_EQ(words.starLevel, 1);
    ASSERT_TRUE(game.Press("PanelCanvas/AchievementsPanel/TitleBar/CloseButton"));
    EXPECT_FALSE(game.Find("AchievementsWarning")->ActiveSelf());
}
