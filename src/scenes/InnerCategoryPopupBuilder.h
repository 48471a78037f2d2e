#pragma once
// The inner-category popup: the ribbon with the title, the row of level markers, the level bar that
// fills and gives way to the award, the category's info text and the continue button.
#include "platform/core/Scene.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

struct InnerCategoryPopupParts {
    engine::SceneObject* popup = nullptr;
    engine::CanvasGroup* body = nullptr;  // everything under the ribbon, faded in after the popup
};

// `categoryPopup` (with its next title and award) follows when the title is done, `gameOverPopup`
// after the last level of the game.
InnerCategoryPopupParts BuildInnerCategoryPopup(engine::Scene& scene, engine::SceneObject& layer,
                                                engine::SceneObject& categoryPopup,
                                                engine::Text& categoryTitle, engine::Text& categoryAward,
                                                engine::SceneObject& gameOverPopup);
