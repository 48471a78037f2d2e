#pragma once
#include "platform/core/Scene.h"

// The splash: the word logo fading in on the night sky. Nothing here reads or writes saved values.
class SplashSceneBuilder {
public:
    SplashSceneBuilder() = delete;
    static constexpr const char* sceneName = "SplashScene";
    static void Build(engine::Scene& scene);
};
