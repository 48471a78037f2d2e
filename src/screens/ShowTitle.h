#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

// A label with the current title's name.
class ShowTitle : public engine::Component {
public:
    engine::Text* titleText = nullptr;  // set by the scene builder

    void Start() override;
};
