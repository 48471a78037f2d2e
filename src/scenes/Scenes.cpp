#include "scenes/Scenes.h"

#include "scenes/RenderTestScene.h"
#include "scenes/TestScene.h"

void RegisterAllScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(TestScene::sceneName, &TestScene::Build);
    runtime.RegisterScene(RenderTestScene::sceneName, &RenderTestScene::Build);
}
