/*
 * Starts the logo fade without waiting for it, then changes scene after two seconds; enabling the
 * component again does not restart this.
 */
#include "screens/SplashScene.h"

#include "board/SceneNavigation.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

void SplashScene::OnEnable() {
    if (started_) return;
    started_ = true;
    StartRoutine(ShowLogo());
}

engine::Routine SplashScene::ShowLogo() {
    if (logo) engine::DOFade(*logo, 1.0f, fadeSeconds);
    co_await engine::Wait(showSeconds);
    SceneNavigation::ToScene(loadingSceneName);
}
