#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

// The player's gems: one balance in "TotalBudget", mirrored here. Every earning and spending goes
// through this manager; the number on screen counts toward the new balance and every gem display
// hears it through updateBudgetText. One instance for the whole run: a later copy removes only
// its component.
class BudgetManager : public engine::Component {
public:
    static inline BudgetManager* instance = nullptr;
    // Gem displays register here; raised with the displayed balance as decimal digits.
    static inline engine::EventSlot<const std::string&> updateBudgetText;

    int targetBudget = 0;             // the true balance, always as last read back from the store
    int budget = 0;                   // the balance as displayed; follows targetBudget by tween
    bool isDailyWheelShowed = false;  // start-up and the menu use these; the manager never does
    bool firstEnter = false;
    // Gems for finishing an inner category, by the number of inner categories solved before it.
    const std::array<int, 11> awardsForPerCategoryFinishing{50,  50,  100, 100, 150, 150,
                                                            200, 200, 250, 250, 300};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetCategoryAward(int index) const;
    bool TryToSpend(int amount);
    void Earn(int amount);
    void UpdateBudgetText();

    nlohmann::ordered_json Describe() const override {
        return {{"targetBudget", targetBudget}, {"budget", budget}};
    }

    static constexpr float countUpSeconds = 0.25f;

private:
    void ReadBalance();
    void StoreBalance(int balance);
};
