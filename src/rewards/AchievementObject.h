#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Achievement;

// One row of the achievements panel: the achievement's title for its star, description, award,
// progress, stars and the collect button.
class AchievementObject : public engine::Component {
public:
    int starLevel = 0;  // stars lit: the star level, plus one once finished
    int totalStarCount = 0;
    int awardAmount = 0;

    // Set by the row template.
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;
    engine::Text* award = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* progress = nullptr;  // the bar; its fill shows the share counted
    engine::Prefab litStar;
    engine::Prefab unlitStar;
    engine::Transform* starTransform = nullptr;
    engine::Button* collectButton = nullptr;
    engine::Image* collectButtonImage = nullptr;
    engine::Text* collectButtonText = nullptr;
    std::string collectButtonOn, collectButtonOff;  // sprites
    engine::Color collectButtonOnFace = engine::Color::White(), collectButtonOffFace = engine::Color::White();
    engine::Color collectButtonOffTextColor = engine::Color::Hex(0x9a9cb8);
    engine::SceneObject* textShadow = nullptr;  // the label's shadow, shown only when it can be collected

    Achievement* achievement = nullptr;

    void ShowObjectInfo(Achievement& _achievement);
    // The collect button: always pressable, it pays only a waiting award.
    void CollectAward();

    nlohmann::ordered_json Describe() const override;
};
