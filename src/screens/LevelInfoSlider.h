#pragma once
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace engine {
class Slider;
}

// A bar of the current inner category: one tick per level, filled up to the level being played.
class LevelInfoSlider : public engine::Component {
public:
    // Set by the scene builder.
    engine::Slider* levelInfoSlider = nullptr;
    engine::Transform* borderPanel = nullptr;
    engine::Prefab sliderBorder;  // one tick

    void Start() override;
};
