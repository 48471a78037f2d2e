#pragma once
#include "platform/core/Component.h"

namespace engine {
class RectTransform;
}

// Hides what a folding panel does not cover: each child (with a CanvasGroup) fades by the share of
// its height that lies inside the panel's rect and takes no taps until it is wholly inside. The UI
// draws no masks, so a title's closed panel would otherwise spill its buttons over the rows below.
class PanelClip : public engine::Component {
public:
    // The rect to clip against; none: this object's own. The level map's list clips its title rows
    // to its side panel, so rows past the panel neither show over the menu nor take its taps.
    engine::RectTransform* clipTo = nullptr;

    void Update() override;
    void Apply();
};
