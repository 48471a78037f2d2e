#pragma once
// A scene that shows what the drawing can do, for screenshots and the drawing tests: letter
// bubbles in the world, rows of letter cells, Turkish text, a half-filled bar, a radial timer and a
// button, with the sound and music managers. A tap on a bubble pops a sound and recolours it; the
// button fills the bar a little more.
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

class RenderTestScene : public engine::Component {
public:
    static constexpr const char* sceneName = "RenderTestScene";
    static void Build(engine::Scene& scene);

    engine::Image* barFill = nullptr;
    engine::Text* barLabel = nullptr;

    int presses = 0;
    int bubbleTaps = 0;

    void OnButtonPressed();
    // Keeps the count, so a run can show that closing the window ran the quit hooks and saved.
    void OnApplicationQuit() override;
    void OnBubbleTapped(engine::SpriteRenderer& bubble);
    nlohmann::ordered_json Describe() const override;
};

// On a bubble: passes its taps to the scene's behaviour.
class RenderTestBubble : public engine::Component {
public:
    RenderTestScene* scene = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    void OnTap() override {
        if (scene && sprite) scene->OnBubbleTapped(*sprite);
    }
};
