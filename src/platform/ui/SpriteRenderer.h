#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A sprite in the world (a letter bubble, say), centred on the object.
class SpriteRenderer final : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    Vec2 size{1, 1};       // world units, before the object's scale
    int sortingOrder = 0;  // higher draws on top

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override { return {{"sprite", sprite}, {"alpha", color.a}}; }
};

}  // namespace engine
