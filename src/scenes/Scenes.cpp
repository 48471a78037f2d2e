#include "scenes/Scenes.h"

#include "scenes/RenderTestScene.h"
#include "scenes/GameScene.h"
#include "scenes/TestScene.h"

void RegisterAllScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(TestScene::sceneName, &TestScene::Build);
    GameScene::Register(runtime);
    runtime.RegisterScene(RenderTestScene::sceneName, &RenderTestScene::Build);
}
