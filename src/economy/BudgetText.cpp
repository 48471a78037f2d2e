/*
 * Keeps a gem label current by listening to the shared budget event while enabled; on enabling it
 * also shows the true balance at once, since the event reports only later changes.
 */
#include "economy/BudgetText.h"

#include "economy/BudgetManager.h"
#include "platform/ui/Text.h"

void BudgetText::OnEnable() {
    BudgetManager::updateBudgetText.Add(this,
                                        [this](const std::string& amount) { RefreshBudgetText(amount); });
    if (BudgetManager::instance) RefreshBudgetText(std::to_string(BudgetManager::instance->targetBudget));
}

void BudgetText::OnDisable() {
    BudgetManager::updateBudgetText.Remove(this);
}

void BudgetText::RefreshBudgetText(const std::string& amount) {
    if (budgetText) budgetText->SetText(amount);
}
