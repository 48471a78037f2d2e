#pragma once
// "GameScene": one level of play. The builder lays out the whole screen (title, answer grid, input
// field, bubble area, hint bar, upper panels, popups) and wires every board component to its parts.
#include <string>
#include <vector>

#include "board/CircleObjectPalette.h"
#include "content/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

class GameScene {
public:
    GameScene() = delete;

    static inline const std::string& sceneName = Constants::gameSceneName;
    static void Build(engine::Scene& scene);
    // Registers the scene and the board's hooks for the QA tools (the shuffle generator follows a
    // reseed; a bubble can be found by its piece).
    static void Register(engine::Runtime& runtime);

    // The level's selection colours: one is drawn per level.
    static const std::vector<CircleObjectPalette>& Palettes();

    // The board's templates (the pool's cell and bubble, the grid's row and word).
    static engine::SceneObject& MakeCell(engine::Scene& scene, engine::Transform* parent);
    static engine::SceneObject& MakeBubble(engine::Scene& scene, engine::Transform* parent);
    static engine::SceneObject& MakeRow(engine::Scene& scene, engine::Transform* parent);
    static engine::SceneObject& MakeWord(engine::Scene& scene, engine::Transform* parent);
};
