#pragma once
// What the back key does on each screen, wired once the screen is built: a popup or a panel closes
// (its close or continue button, as a tap would press it), the game scene goes home as the home
// button does, and the menu asks before the game closes.
#include "platform/core/Scene.h"

class ChangeScene;
class MenuController;

// Also builds the menu's question before quitting and the notice the locked daily button shows.
void WireMenuBackKeys(engine::Scene& scene, engine::SceneObject& menuCanvas, ChangeScene& nav,
                      MenuController& menu);
void WireGameBackKeys(engine::Scene& scene);
