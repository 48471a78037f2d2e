#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

// Shows the name of the level's difficulty mode.
class DifficultyText : public engine::Component {
public:
    engine::Text* difficultyText = nullptr;  // set by the scene builder

    void Start() override;

    static const char* ModeName();
};
