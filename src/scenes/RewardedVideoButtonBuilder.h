#pragma once
// The free-gems button of the game scene: a video icon, a gem and the award, over the right end of
// the hint bar, where a player short of gems for a word hint looks.
#include "platform/core/Scene.h"

class WatchRewardedVideo;

WatchRewardedVideo& BuildRewardedVideoButton(engine::Scene& scene, engine::SceneObject& hintBar);
