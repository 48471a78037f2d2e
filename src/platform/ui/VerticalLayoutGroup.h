#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children top to bottom (bottom to top with reverseArrangement).
class VerticalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return true; }
};

}  // namespace engine
