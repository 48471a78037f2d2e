#include "scenes/LoadingSceneBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "screens/LoadUserData.h"

using namespace screenkit;

void LoadingSceneBuilder::Build(engine::Scene& scene) {
    // The budget first: start-up marks the first run on it. Then the loader, so the first-run values
    // are in the store before every other part of the scene is created.
    BuildBudget(scene);
    auto& loader = scene.Create("LoadUserData").Add<LoadUserData>();
    BuildSingleInstances(scene);
    BuildBackdrop(scene);

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();
    AddImage(UiObject(scene, "LogoGlow", top, 0, 160, 1300, 900), "Glow", engine::Color::Hex(0xff8a5c, 0.28f));
    BuildLogo(scene, top, 0, 200, 96);
    AddText(UiObject(scene, "Tagline", top, 0, 90, 900, 70), "kelime bulmacası", 44, engine::Color::Hex(0xc9cdf5),
            engine::TextAnchor::MiddleCenter, false);

    AddText(UiObject(scene, "LoadingText", top, 0, -520, 800, 70), Phrase("UI/Loading", "Yükleniyor..."), 44,
            engine::Color::Hex(0xc9cdf5));
    auto& bar = UiObject(scene, "LoadingBar", top, 0, -620, 760, 56);
    AddImage(bar, "Bar", kDeepNight);
    auto& fill = UiObject(scene, "Fill", bar, 0, 0, 740, 40);
    auto& fillImage = AddImage(fill, "Bar", kCoral);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    auto& ratio = AddText(UiObject(scene, "RatioText", top, 0, -710, 400, 80), "0%", 52, engine::Color::White());

    loader.filledImage = &fillImage;
    loader.ratioText = &ratio;
}
