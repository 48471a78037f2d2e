#pragma once
#include "platform/core/Scene.h"
#include "screens/SplashScene.h"

// "LoadingScene": the logo, a bar and its percentage while the menu loads behind them. Here the
// first-run values are written and the daily rollover runs.
class LoadingSceneBuilder {
public:
    LoadingSceneBuilder() = delete;
    static constexpr const char* sceneName = SplashScene::loadingSceneName;  // where the splash goes
    static void Build(engine::Scene& scene);
};
