/*
 * Gives the runtime a build function for each scene, keyed by the name the scene class declares.
 * Nothing is built here; the runtime just receives the functions.
 */
#include "scenes/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/LoadingSceneBuilder.h"
#include "scenes/MainMenuSceneBuilder.h"
#include "scenes/RenderTestScene.h"
#include "scenes/SplashSceneBuilder.h"
#include "scenes/TestScene.h"

void RegisterAllScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(TestScene::sceneName, &TestScene::Build);
    // This scene does its own registration, so its names and builders are not visible in this
    // list.
    GameScene::Register(runtime);
    runtime.RegisterScene(RenderTestScene::sceneName, &RenderTestScene::Build);
    runtime.RegisterScene(SplashSceneBuilder::sceneName, &SplashSceneBuilder::Build);
    runtime.RegisterScene(LoadingSceneBuilder::sceneName, &LoadingSceneBuilder::Build);
    runtime.RegisterScene(MainMenuSceneBuilder::sceneName, &MainMenuSceneBuilder::Build);
}
