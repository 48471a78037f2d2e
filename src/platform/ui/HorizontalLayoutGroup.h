#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children left to right (right to left with reverseArrangement).
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    bool IsVertical() const override { return false; }
};

}  // namespace engine
