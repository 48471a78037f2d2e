#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Text;
}

// A gem display: shows the balance as plain digits, following the budget's count-up.
class BudgetText : public engine::Component {
public:
    engine::Text* budgetText = nullptr;  // set by the scene builder

    void OnEnable() override;
    void OnDisable() override;

    void RefreshBudgetText(const std::string& amount);
};
