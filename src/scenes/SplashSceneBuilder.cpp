#include "scenes/SplashSceneBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "screens/AlphaFollower.h"
#include "screens/SplashScene.h"

using namespace screenkit;

void SplashSceneBuilder::Build(engine::Scene& scene) {
    BuildBackdrop(scene);
    auto& canvas = engine::Canvas::Create(scene);

    // The logo image is the glow behind the tiles; the tiles follow its alpha.
    auto& glow = UiObject(scene, "LogoGlow", canvas.Owner(), 0, 120, 1300, 900);
    auto& logo = AddImage(glow, "Glow", engine::Color::Hex(0x8c5a8e, 0.0f));
    auto& mark = UiObject(scene, "LogoMark", canvas.Owner(), 0, 120, 1000, 400);
    auto& group = mark.Add<engine::CanvasGroup>();
    group.alpha = 0;
    BuildLogo(scene, mark, 0, 40, 96);
    AddText(UiObject(scene, "Tagline", mark, 0, -110, 900, 70), "kelime bulmacası", 44,
            engine::Color::Hex(0xc9cdf5), engine::TextAnchor::MiddleCenter, false);
    auto& follower = mark.Add<AlphaFollower>();
    follower.source = &logo;
    follower.group = &group;

    auto& splash = scene.Create("Splash").Add<SplashScene>();
    splash.logo = &logo;
}
