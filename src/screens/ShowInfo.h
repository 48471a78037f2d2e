#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The info card panel: shows the card the info manager points at each time it opens, and shares
// it as "title text". Where the share only copies to the clipboard (a desktop), `copiedNote` says
// so for a moment.
class ShowInfo : public engine::Component {
public:
    static constexpr float copiedNoteSeconds = 2.0f;

    // Set by the scene builder.
    engine::Text* infoTitle = nullptr;
    engine::Text* infoDesc = nullptr;
    engine::SceneObject* copiedNote = nullptr;

    void OnEnable() override;
    void ShareInfo();  // bound to the panel's share button
};
