#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

// A label with the current level's number, counted from 1.
class LevelText : public engine::Component {
public:
    engine::Text* levelText = nullptr;  // set by the scene builder

    void Start() override;
};
