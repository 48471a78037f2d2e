#include "economy/BudgetManager.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"

using engine::PlayerPrefs;

void BudgetManager::Awake() {
    if (!engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent)) return;
    // Read at creation, not at start: gem displays of the same scene show the balance when they
    // are enabled, which comes before any start.
    ReadBalance();
}

void BudgetManager::Start() {
    if (instance == this) ReadBalance();
}

void BudgetManager::ReadBalance() {
    targetBudget = PlayerPrefs::GetInt(Constants::totalBudget);
    budget = targetBudget;
}

void BudgetManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

int BudgetManager::GetCategoryAward(int index) const {
    const int last = static_cast<int>(awardsForPerCategoryFinishing.size()) - 1;
    // Callers pass a solved count, never negative; past the table the award stays at its top.
    return awardsForPerCategoryFinishing[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

namespace {

// The balance saturates at the int limits instead of wrapping round to a debt.
int Saturated(long long balance) {
    return static_cast<int>(
        std::clamp<long long>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool BudgetManager::TryToSpend(int amount) {
    if (targetBudget < amount) return false;
    StoreBalance(Saturated(static_cast<long long>(targetBudget) - amount));
    UpdateBudgetText();
    return true;
}

void BudgetManager::Earn(int amount) {
    StoreBalance(Saturated(static_cast<long long>(amount) + targetBudget));
    UpdateBudgetText();
    spdlog::debug("budget: earned {} gems, balance {}", amount, targetBudget);
}

void BudgetManager::StoreBalance(int balance) {
    PlayerPrefs::SetInt(Constants::totalBudget, balance);
    targetBudget = PlayerPrefs::GetInt(Constants::totalBudget);
}

void BudgetManager::UpdateBudgetText() {
    // Earlier count-ups keep running: the newest one started last, so it writes last and the
    // display ends at the newest balance.
    engine::TweenManager::Of(GetRuntime())
        .To(
            &Owner(), &budget, [this] { return budget; }, [this](int v) { budget = v; }, targetBudget,
            countUpSeconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] {
            if (updateBudgetText.Count() > 0) updateBudgetText.Raise(std::to_string(budget));
        });
}
