#pragma once
// The live progress panels in the game scene's upper bars: where the player stands in classic play
// (the level badge, the title and the inner category's bar) and in the daily run (its five steps).
#include "platform/core/Scene.h"

class DailyInfoPanel;

// The gems in the bar follow the budget. Either bar may be missing.
void WireGems(engine::SceneObject* bar);
void BuildClassicProgress(engine::Scene& scene, engine::SceneObject& bar);
DailyInfoPanel& BuildDailyProgress(engine::Scene& scene, engine::SceneObject& bar);
