#pragma once
#include <string>
#include <vector>

#include "content/Constants.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

// "MainMenuScene": play and daily buttons, the gems, the bar of the current inner category, the
// buttons of the side panels with their markers, and the panels themselves (level map,
// achievements, options, wheel) resting off screen, plus the info card.
class MainMenuSceneBuilder {
public:
    MainMenuSceneBuilder() = delete;
    static inline const std::string& sceneName = Constants::mainSceneName;
    static void Build(engine::Scene& scene);

    // The colour of each title of the level map, in title order.
    static const std::vector<engine::Color>& TitlePalette();
    // Where the side panels rest, off the top of the screen (world units).
    static constexpr engine::Vec2 panelRest{0, 20};
};
