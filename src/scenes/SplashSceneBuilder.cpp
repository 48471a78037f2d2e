/*
 * Builds the splash from a backdrop, a glow image and, in front of it, the tile logo with its
 * tagline. SplashScene is given only the glow; AlphaFollower carries that image's alpha over to
 * the group holding tiles and tagline, so one fade drives both.
 */
#include "scenes/SplashSceneBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/AlphaFollower.h"
#include "screens/SplashScene.h"

using namespace screenkit;

void SplashSceneBuilder::Build(engine::Scene& scene) {
    UseStoredLanguage();
    BuildBackdrop(scene);
    auto& canvas = engine::Canvas::Create(scene);

    // The logo image is the glow behind the tiles; the tiles follow its alpha.
    auto& glow = UiObject(scene, "LogoGlow", canvas.Owner(), {.y = 120, .w = 1300, .h = 900});
    auto& logo = AddImage(glow, "Glow", Color::Hex(0x8c5a8e, 0.0f));
    auto& mark = UiObject(scene, "LogoMark", canvas.Owner(), {.y = 120, .w = 1000, .h = 400});
    auto& group = mark.Add<engine::CanvasGroup>();
    // Matches the glow's starting alpha of 0, so the tiles cannot show before the fade begins.
    group.alpha = 0;
    BuildLogo(scene, mark, 0, 40, 96);
    AddLabel(scene, mark, "Tagline", {.y = -110, .w = 900, .h = 70}, Phrase("UI/Tagline", "kelime bulmacası"),
             {.size = 44, .bold = false});
    auto& follower = mark.Add<AlphaFollower>();
    follower.source = &logo;
    follower.group = &group;

    auto& splash = scene.Create("Splash").Add<SplashScene>();
    splash.logo = &logo;
}
