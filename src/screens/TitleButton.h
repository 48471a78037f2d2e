#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A title's header on the level map: opens and closes the panel of its inner categories.
class TitleButton : public engine::Component {
public:
    static constexpr float panelSeconds = 0.6f;
    static constexpr float arrowSeconds = 0.2f;
    static constexpr float innerSpacing = 20;  // between two inner buttons of the panel

    // Set by the scene builder.
    engine::RectTransform* innerLevelsPanel = nullptr;
    engine::Text* titleText = nullptr;
    engine::Image* lineImage = nullptr;
    engine::Image* arrowImage = nullptr;
    engine::Color disableColor{0.55f, 0.57f, 0.62f, 1};
    // A title the player has not reached shows this picture (a lock) where the arrow would be, so
    // locked reads without telling the dimmed colour apart.
    std::string lockedArrowImg;

    bool isLevelOpen = false;  // set by the level map
    bool isClicked = false;    // the panel is open
    engine::Vec2 panelSize;

    void Start() override;

    void ShowInnerLevels();
    void SetColors(engine::Color color);

    nlohmann::ordered_json Describe() const override {
        return {{"isLevelOpen", isLevelOpen}, {"isClicked", isClicked}};
    }

private:
    void ResizePanel(engine::Vec2 size);
};
