#pragma once
#include "platform/core/Scene.h"

namespace engine {
class Button;
}
class ChangeScene;
class WheelController;

// The daily wheel on its side panel: the disc of eight slices, the pin, the gem counter, the turn
// button with its video marker. `exit` is the panel's close button.
WheelController& BuildWheelPanel(engine::Scene& scene, engine::SceneObject& panel, engine::Button& exit,
                                 ChangeScene& nav);
