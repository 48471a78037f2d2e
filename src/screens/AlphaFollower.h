#pragma once
#include "platform/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// Lets a whole group fade with one image: the group's alpha follows the image's every frame. The
// splash fades its logo image; the tiles of the word logo come along.
class AlphaFollower : public engine::Component {
public:
    engine::Image* source = nullptr;       // set by the scene builder
    engine::CanvasGroup* group = nullptr;  // set by the scene builder

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};
