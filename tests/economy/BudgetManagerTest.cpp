/*
 * Checks the gem balance and its display. The true amount is targetBudget, stored as soon as it
 * changes, while budget is the number on show, which counts towards it over time and is sent as
 * text through the static updateBudgetText. Tests store a balance, load a scene, call Earn or
 * TryToSpend, and advance the harness clock to see the display follow.
 */
#include "economy/BudgetManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/Constants.h"
#include "economy/BudgetText.h"
#include "platform/ui/Text.h"
#include "support/EngineHarness.h"

namespace {

// A scene with the manager and one gem display, as every scene of the game holds them.
void BuildBudgetScene(engine::Scene& scene) {
    scene.Create("BudgetManager").Add<BudgetManager>();
    auto& display = scene.Create("Gems");
    auto& text = display.Add<engine::Text>();
    display.Add<BudgetText>().budgetText = &text;
}

class Budget : public testing::Test, public test::EngineHarness {
public:
    Budget() {
        Runtime().RegisterScene("Menu", &BuildBudgetScene);
        // Both names build the same scene, so loading Game after Menu brings in a second manager
        // and a fresh display.
        Runtime().RegisterScene("Game", &BuildBudgetScene);
    }
    ~Budget() override {
        // The event is static and outlives the test. A recorder left in it would write to heard_
        // after this object is gone.
        BudgetManager::updateBudgetText.Remove(this);
        ShutDown();
    }

    void StartWith(int gems) {
        // Stored before Load, because the manager reads its balance when the scene starts.
        Prefs().SetInt(Constants::totalBudget, gems);
        Load("Menu");
    }
    BudgetManager& Manager() { return *BudgetManager::instance; }
    std::string Shown() { return Find("Gems")->Get<engine::Text>()->text; }

    // Every text the displays are sent, from now on.
    std::vector<std::string>& Record() {
        BudgetManager::updateBudgetText.Add(this, [this](const std::string& s) { heard_.push_back(s); });
        return heard_;
    }

private:
    std::vector<std::string> heard_;
};

TEST_F(Budget, ReadsTheStoredBalanceAndShowsIt) {
    StartWith(730);
    EXPECT_EQ(Manager().targetBudget, 730);
    EXPECT_EQ(Manager().budget, 730);
    EXPECT_EQ(Shown(), "730");
}

TEST_F(Budget, AnAbsentBalanceIsZero) {
    Load("Menu");
    EXPECT_EQ(Manager().targetBudget, 0);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(Budget, SpendingNeedsTheWholeAmount) {
    StartWith(0);
    struct Case {
        int balance, cost;
        bool spent;
        int left;
    };
    for (Case c :
         {Case{100, 100, true, 0}, {100, 101, false, 100}, {500, 300, true, 200}, {0, 1, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.cost));
        Prefs().SetInt(Constants::totalBudget, c.balance);
        // The manager read the store at load, so a new starting balance has to be set in both
        // places.
        Manager().targetBudget = c.balance;
        EXPECT_EQ(Manager().TryToSpend(c.cost), c.spent);
        EXPECT_EQ(Manager().targetBudget, c.left);
        EXPECT_EQ(Prefs().GetInt(Constants::totalBudget), c.left);
    }
}

TEST_F(Budget, ARefusedSpendShowsNothing) {
    StartWith(100);
    auto& heard = Record();
    EXPECT_FALSE(Manager().TryToSpend(101));
    Advance(0.5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Budget, CategoryAwardsGrowAndStayAtTheTop) {
    StartWith(0);
    // The award grows by 50 every second category and stops at 300: index 4 gives 50 * (4 / 2 + 1)
    // = 150, index 10 reaches 300, and index 12 would give 350 without the limit.
    const int expected[] = {50, 50, 100, 100, 150, 150, 200, 200, 250, 250, 300, 300, 300};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(Manager().GetCategoryAward(i), expected[i]) << i;
    EXPECT_EQ(Manager().GetCategoryAward(25), 300);
}

TEST_F(Budget, EarningCountsTheDisplayUpWithinAQuarterSecond) {
    StartWith(500);
    auto& heard = Record();
    Manager().Earn(150);
    EXPECT_EQ(Prefs().GetInt(Constants::totalBudget), 650);  // stored at once, before the count-up
    Advance(0.3);
    // At least three texts show a gradual count and not one jump; equal neighbours are allowed.
    ASSERT_GE(heard.size(), 3u);
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_LE(std::stoi(heard[i - 1]), std::stoi(heard[i]));
    EXPECT_GE(std::stoi(heard.front()), 500);
    EXPECT_EQ(heard.back(), "650");
    EXPECT_EQ(Shown(), "650");
    EXPECT_EQ(Manager().budget, 650);
}

TEST_F(Budget, TwoQuickChangesEndAtTheNewerBalance) {
    StartWith(500);
    Manager().Earn(150);
    Advance(0.1);
    // The count-up to 650 is still running here. The spend must redirect it to 500 + 150 - 300 =
    // 350, and the older count may not finish later and show 650.
    EXPECT_TRUE(Manager().TryToSpend(300));
    Advance(0.5);
    EXPECT_EQ(Shown(), "350");
    EXPECT_EQ(Manager().budget, 350);
}

TEST_F(Budget, ADisplayEnabledMidwayShowsTheNewBalanceThenTheRestOfTheCountUp) {
    StartWith(500);
    auto* display = Find("Gems");
    display->SetActive(false);
    Manager().Earn(100);
    Advance(0.1);
    display->SetActive(true);
    EXPECT_EQ(Shown(), "600");  // at once, from the true balance
    Frames(1);
    EXPECT_LT(std::stoi(Shown()), 600);  // the count-up still runs below it
    Advance(0.3);
    EXPECT_EQ(Shown(), "600");
}

TEST_F(Budget, ADisabledDisplayHearsNothing) {
    StartWith(500);
    auto* display = Find("Gems");
    display->SetActive(false);
    Manager().Earn(100);
    Advance(0.5);
    // The text stays at the old balance, since a display is sent numbers only while it is active.
    EXPECT_EQ(display->Get<engine::Text>()->text, "500");
}

TEST_F(Budget, ASecondManagerRemovesItselfAndTheFirstKeepsItsBalanceAndDisplays) {
    StartWith(500);
    // Kept from before the scene change, to show that the first manager survives it and that the
    // one in the new scene gives way.
    BudgetManager* first = &Manager();
    Manager().Earn(50);
    Load("Game");
    EXPECT_EQ(BudgetManager::instance, first);
    EXPECT_EQ(Manager().targetBudget, 550);
    Manager().Earn(50);
    Advance(0.5);
    EXPECT_EQ(Shown(), "600");  // the new scene's display is registered with the first manager
    EXPECT_EQ(Runtime().FindAllInActiveScene<BudgetManager>().size(), 1u);
}

}  // namespace

namespace {

// Near the int limit an award used to wrap round to a debt of two billion gems.
TEST_F(Budget, TheBalanceSaturatesAtTheIntLimit) {
    // Starting 40 below the limit, the award has to be at least 40 for the balance to reach it.
    StartWith(std::numeric_limits<int>::max() - 40);
    Manager().Earn(Constants::rewardedVideoAward);
    EXPECT_EQ(Manager().targetBudget, std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs().GetInt(Constants::totalBudget), std::numeric_limits<int>::max());
    // Spending from the limit takes off the exact cost, so the gems cut off by the limit are not
    // remembered.
    EXPECT_TRUE(Manager().TryToSpend(Constants::takeAWordCost));
    EXPECT_EQ(Manager().targetBudget, std::numeric_limits<int>::max() - Constants::takeAWordCost);
}

}  // namespace
