#pragma once
// A popup that says one thing under a glowing badge: with the home button under it (the
// all-levels-done popup and the daily run's, which also shows its award), or with a close button
// (a notice of the menu, its message set when it opens).
#include <string>

#include "platform/core/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupWindow;

// With `award`, the card carries an award line and *award is its text.
engine::SceneObject& BuildMessagePopup(engine::Scene& scene, engine::SceneObject& layer,
                                       const std::string& name, const std::string& icon,
                                       const std::string& message, engine::Text** award = nullptr);

struct NoticePopup {
    PopupWindow* window = nullptr;  // on the popup object
    engine::Text* message = nullptr;
    engine::Button* close = nullptr;
};
NoticePopup BuildNoticePopup(engine::Scene& scene, engine::SceneObject& layer, const std::string& name,
                             const std::string& icon);
