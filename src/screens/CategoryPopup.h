#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}

// The title-complete popup: names the title just finished.
class CategoryPopup : public engine::Component {
public:
    engine::Text* title = nullptr;  // set by the scene builder

    void OnEnable() override;
};
