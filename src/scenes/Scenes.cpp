#include "scenes/Scenes.h"

#include "scenes/TestScene.h"

void RegisterAllScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(TestScene::sceneName, &TestScene::Build);
}
