/*
 * Checks how the achievement panel turns achievement state into ordered rows and what pressing a
 * row's collect button changes. SetUp loads a scene with the managers, five achievements of three
 * stars each and a row template built in code. Tests then alter achievements or raise events and
 * call CreateAchievementObjects, which builds the rows below achievementParent. Rows refer to the
 * manager's own Achievement objects, so collecting through a row also changes the state, budget
 * and analytics the tests read. Row order changes only with the next rebuild.
 */
#include "rewards/AchievementsPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BudgetManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementObject.h"
#include "rewards/AchievementsManager.h"
#include "services/EventManager.h"
#include "support/EngineHarness.h"
#include "support/SentEvents.h"

namespace {

// The menu's managers and a panel whose row template carries just what a row shows.
class Panel : public testing::Test, public test::EngineHarness {
protected:
    void SetUp() override {
        Runtime().RegisterScene("Panel", [](engine::Scene& scene) {
            scene.Create("BudgetManager").Add<BudgetManager>();
            scene.Create("EventManager").Add<EventManager>();
            auto& manager = scene.Create("AchievementsManager").Add<AchievementsManager>();
            // All five share one type, so a word solved through the manager advances all of them.
            // Tests that need a single one to move work on it through Nth().
            for (const char* id : {"A", "B", "C", "D", "E"})
                manager.achievementsList.push_back(
                    {AchievementType::SolvingWord,
                     id,
                     std::string(id) + "/Desc",
                     {std::string(id) + "/T0", std::string(id) + "/T1", std::string(id) + "/T2"},
                     {10, 50, 100},
                     {50, 100, 200}});
            auto& panel = scene.Create("AchievementsPanel");
            auto& list = scene.Create("List", panel);
            auto& p = panel.Add<AchievementsPanel>();
            p.achievementParent = &list.GetTransform();
            // The row's widgets are plain pointers assigned here by hand. A widget that
            // AchievementObject starts to use has to be created and assigned here as well.
            p.rowTemplate = [](engine::Scene& s, engine::Transform* parent) -> engine::SceneObject& {
                auto& row = s.Create("Row", parent);
                auto& r = row.Add<AchievementObject>();
                r.title = &s.Create("Title", row).Add<engine::Text>();
                r.desc = &s.Create("Desc", row).Add<engine::Text>();
                r.award = &s.Create("Award", row).Add<engine::Text>();
                r.progressText = &s.Create("ProgressText", row).Add<engine::Text>();
                r.progress = &s.Create("Bar", row).Add<engine::Image>();
                r.starTransform = &s.Create("Stars", row).GetTransform();
                // The object names "Lit" and "Unlit" are what Stars() reads back, so they must
                // match the lists expected by the tests.
                r.litStar = [](engine::Scene& s2, engine::Transform* p2) -> engine::SceneObject& {
                    return s2.Create("Lit", p2);
                };
                r.unlitStar = [](engine::Scene& s2, engine::Transform* p2) -> engine::SceneObject& {
                    return s2.Create("Unlit", p2);
                };
                auto& button = s.Create("CollectButton", row);
                r.collectButton = &button.Add<engine::Button>();
                r.collectButtonImage = &button.Add<engine::Image>();
                r.collectButtonText = &s.Create("Label", button).Add<engine::Text>();
                r.textShadow = &s.Create("Shadow", button);
                r.collectButtonOn = "On";
                r.collectButtonOff = "Off";
                // Any colour but white would do: the look tests tell an enabled label from a
                // disabled one by it.
                r.collectButtonOffTextColor = engine::Color::Hex(0x808080);
                return row;
            };
        });
        // Stored before the scene loads, so the managers start with them. The 12 comes back in the
        // claim log, and the budget of 0 lets the tests compare plain sums of awards.
        engine::PlayerPrefs::SetInt("UserLevel", 12);
        engine::PlayerPrefs::SetInt("TotalBudget", 0);
        Load("Panel");
    }
    AchievementsManager& Manager() { return *AchievementsManager::instance; }
    // Index 0 is A and 4 is E, the order in which SetUp added them; sorting the rows does not
    // change it.
    Achievement& Nth(std::size_t i) { return *Manager().currentAchievementsList[i]; }
    AchievementsPanel& P() { return *Get<AchievementsPanel>(); }
    // Child order under the list is the display order. Fetch the rows again after a rebuild,
    // because it replaces them and older pointers must not be used.
    std::vector<AchievementObject*> Rows() {
        std::vector<AchievementObject*> rows;
        for (auto* child : P().achievementParent->Children())
            rows.push_back(child->Owner().Get<AchievementObject>());
        return rows;
    }
    // As a fallback for an unknown id it records a failure and returns the first row, so at least
    // one row must exist.
    AchievementObject& RowOf(const std::string& id) {
        for (auto* r : Rows())
            if (r->achievement->achievementInfo->id == id) return *r;
        ADD_FAILURE() << id;
        return *Rows().front();
    }
    static std::vector<std::string> Stars(const AchievementObject& row) {
        std::vector<std::string> stars;
        for (auto* s : row.starTransform->Children()) stars.push_back(s->Owner().Name());
        return stars;
    }
    const test::SentEvents& Analytics() const { return analytics_; }
    test::SentEvents analytics_;
};

}  // namespace

// Waiting awards come first, collected ones last: A counting, B collected, C waiting, D counting and
// E waiting give E, C, A, B, D.
TEST_F(Panel, OrdersWaitingFirstAndCollectedLast) {
    // A collected achievement is represented with both flags set, the state that taking the last
    // star leaves behind.
    Nth(1).isFinished = Nth(1).isCollected = true;
    Nth(2).canCollect = true;
    Nth(4).canCollect = true;
    P().CreateAchievementObjects();
    std::vector<std::string> order;
    for (auto* r : Rows()) order.push_back(r->achievement->achievementInfo->id);
    // Of two waiting achievements the later one in the list stands first, E before C, while the
    // counting A and D keep their list order.
    EXPECT_EQ(order, (std::vector<std::string>{"E", "C", "A", "B", "D"}));
    P().CreateAchievementObjects();  // a rebuild leaves no row of the last one behind
    EXPECT_EQ(Rows().size(), 5u);
}

struct RowCase {
    const char* name;
    // The star level is a zero-based index that selects the title and the target: level 1 means
    // "/T1" and 50.
    int starLevel, progress;
    bool canCollect, finished;
    std::vector<std::string> stars;
    const char* title;
    const char* progressText;
    float fill;
    // Covers sprite, label colour and shadow together, as the three must switch as one.
    bool onLook;
};

class RowLook : public Panel, public testing::WithParamInterface<RowCase> {};

TEST_P(RowLook, ShowsStarsProgressAndButton) {
    const RowCase& c = GetParam();
    Achievement& a = Nth(0);
    a.starLevel = c.starLevel;
    a.progress = c.progress;
    a.canCollect = c.canCollect;
    a.isFinished = a.isCollected = c.finished;
    P().CreateAchievementObjects();
    const AchievementObject& row = RowOf("A");
    EXPECT_EQ(Stars(row), c.stars);
    EXPECT_EQ(row.title->text, c.title);  // the phrase name while the table has none
    EXPECT_EQ(row.progressText->text, c.progressText);
    EXPECT_FLOAT_EQ(row.progress->fillAmount, c.fill);
    EXPECT_EQ(row.collectButtonImage->sprite, c.onLook ? "On" : "Off");
    EXPECT_EQ(row.collectButtonText->color, c.onLook ? engine::Color::White() : engine::Color::Hex(0x808080));
    EXPECT_EQ(row.textShadow->ActiveSelf(), c.onLook);
}

using S = std::vector<std::string>;
// The display is capped while the count is not: 13 of 10 shows "10/10" with a full bar. One star
// is lit per level already taken, so level 1 lights one and 20 / 50 fills 0.4. Finished stays at
// level 2 yet lights all three, because the last star does not raise the level.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RowLook,
    testing::Values(
        RowCase{"Counting", 0, 7, false, false, S{"Unlit", "Unlit", "Unlit"}, "A/T0", "7/10", 0.7f, false},
        RowCase{"SecondStar", 1, 20, false, false, S{"Lit", "Unlit", "Unlit"}, "A/T1", "20/50", 0.4f, false},
        RowCase{"Waiting", 0, 13, true, false, S{"Unlit", "Unlit", "Unlit"}, "A/T0", "10/10", 1.0f, true},
        RowCase{"Finished", 2, 100, false, true, S{"Lit", "Lit", "Lit"}, "A/T2", "100/100", 1.0f, false}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Collecting pays the star's award, shows the next star with the carried count and reports the claim;
// the last star leaves the row full, lit and off; a press that cannot collect changes nothing.
TEST_F(Panel, CollectsStarByStar) {
    Achievement& a = Nth(0);
    // Enough for the first star with 25 - 10 = 15 left over, which shows up as "15/50" after
    // collecting.
    for (int i = 0; i < 25; ++i) Manager().SolvingWord(1);
    P().CreateAchievementObjects();
    AchievementObject& row = RowOf("A");
    EXPECT_EQ(row.award->text, "50");
    row.CollectAward();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalBudget"), 50);
    EXPECT_EQ(a.starLevel, 1);
    // Collecting must clear this flag, otherwise reaching the next target would not be reported.
    EXPECT_FALSE(a.sendEvent);
    EXPECT_EQ(row.title->text, "A/T1");
    EXPECT_EQ(row.award->text, "100");
    EXPECT_EQ(row.progressText->text, "15/50");
    EXPECT_EQ(Stars(row), (S{"Lit", "Unlit", "Unlit"}));
    EXPECT_EQ(row.collectButtonImage->sprite, "Off");
    EXPECT_EQ(Analytics().Last("SendAchievementClaimLog"), (std::vector<int>{1, 12}));

    row.CollectAward();  // nothing waits
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalBudget"), 50);

    // Exactly the second target, so nothing is carried over; the count is then set by hand for the
    // last star.
    a.progress = 50;
    a.CheckProgress();
    row.CollectAward();
    a.progress = 100;
    a.CheckProgress();
    // CheckProgress changes only the achievement. The row still shows its old look until it is
    // drawn again, so this call is needed before the sprite is checked.
    row.ShowObjectInfo(a);
    EXPECT_EQ(row.collectButtonImage->sprite, "On");
    row.CollectAward();
    // The three stars pay 50 + 100 + 200 = 350.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalBudget"), 350);
    EXPECT_TRUE(a.isFinished);
    EXPECT_TRUE(a.isCollected);
    EXPECT_FALSE(a.canCollect);
    EXPECT_EQ(a.progress, 100);
    EXPECT_EQ(Stars(row), (S{"Lit", "Lit", "Lit"}));
    EXPECT_FLOAT_EQ(row.progress->fillAmount, 1.0f);
    EXPECT_EQ(row.collectButtonImage->sprite, "Off");
    // One claim for each star; the press made while nothing waited sent none.
    EXPECT_EQ(Analytics().Count("SendAchievementClaimLog"), 3);
    row.CollectAward();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalBudget"), 350);
    // Only A was collected, although the solved words left the other four waiting too, so the
    // manager's total equals the budget that began at 0.
    EXPECT_EQ(Manager().paidAwards, 350);
}

// After a collection the next rebuild moves the rows: a row still waiting goes to the top.
TEST_F(Panel, ARebuildAfterCollectingReorders) {
    // Notifying D directly leaves the other four at 0, so it is the only one waiting. Its count
    // runs past the target of 10 up to 60.
    for (int i = 0; i < 60; ++i) Nth(3).OnNotify(1);
    P().CreateAchievementObjects();
    EXPECT_EQ(Rows().front()->achievement, &Nth(3));
    Rows().front()->CollectAward();  // 50 carried over: the second star waits at once
    EXPECT_TRUE(Nth(3).canCollect);
    P().CreateAchievementObjects();
    // After the first star 60 - 10 = 50 meets the second target exactly, so D still waits and
    // keeps the top place after the rebuild.
    EXPECT_EQ(Rows().front()->achievement, &Nth(3));
    EXPECT_EQ(Rows().front()->progressText->text, "50/50");
}
