#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One inner category on the level map: plays (or replays) its levels, and offers the info card
// of a solved one.
class InnerLevelButton : public engine::Component {
public:
    bool isOpen = false;
    bool isSolved = false;
    int startLevel = 0;
    int endLevel = 0;  // the inner category's level count
    int index = 0;     // in the list of all inner categories: its info card

    // Set by the scene builder.
    engine::Button* infoButton = nullptr;
    std::string playAgainImg, playNormalImg;  // the play picture of a solved and of an open category
    engine::Image* playImage = nullptr;       // where that picture shows
    engine::Button* button = nullptr;
    engine::SceneObject* levelText = nullptr;
    engine::Color disableColor{0.78f, 0.79f, 0.82f, 1};
    engine::Color lockedTextColor{0.5f, 0.5f, 0.5f, 1};  // the solved count of a locked category
    engine::Image* backgroundImg = nullptr;

    void Start() override;

    void SetLevels(int start, int end, int infoIndex);
    void OpenThisLevel();
    void ShowInfo();
    void SetBackgroundColor(engine::Color color);

    nlohmann::ordered_json Describe() const override;
};
