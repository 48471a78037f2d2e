#pragma once
// The title-complete popup: the trophy, the finished title, its award and the next title's name.
#include "platform/core/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct CategoryPopupParts {
    engine::SceneObject* popup = nullptr;
    engine::Text* nextTitle = nullptr;
    engine::Text* award = nullptr;
    engine::Button* next = nullptr;  // continue: wired by the inner-category popup that opens this one
};

CategoryPopupParts BuildCategoryPopup(engine::Scene& scene, engine::SceneObject& layer);
