#pragma once
#include <vector>

#include "content/LevelSystemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

// The level map: one collapsible row per title with one button per inner category, showing what
// the player has reached and solved. Built once, the first time the map is active.
class LevelSystem : public engine::Component {
public:
    LevelSystemInfo levelSystemInfo;           // the level manager's, taken at creation
    static inline float titleInnerHeight = 0;  // one inner button's height, from its template

    // Set by the scene builder.
    engine::Transform* panelTransform = nullptr;
    // One title row: child 0 the header ("Text", "InnerCountText", a Button and a TitleButton),
    // child 1 the panel for the inner buttons.
    engine::Prefab titleTemplate;
    // One inner button: an InnerLevelButton with text children "Text" and "LevelText".
    engine::Prefab titleInnerTemplate;
    engine::Vec2 titleInnerTemplateSize;  // the inner template's RectTransform size
    std::vector<engine::Color> colorPalette;

    void Awake() override;
    void OnEnable() override;

    void CreateTitles();

private:
    bool created_ = false;
};
