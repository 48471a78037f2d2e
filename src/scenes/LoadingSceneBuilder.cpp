#include "scenes/LoadingSceneBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/LoadUserData.h"
#include "services/SendAnalyticFromScene.h"

using namespace screenkit;

void LoadingSceneBuilder::Build(engine::Scene& scene) {
    // The budget first: start-up marks the first run on it, and the reminders, which it schedules.
    // Then the loader, so the first-run values are in the store before every other part of the
    // scene is created.
    BuildBudget(scene);
    BuildNotificationScheduler(scene);
    auto& loader = scene.Create("LoadUserData").Add<LoadUserData>();
    BuildSingleInstances(scene);
    scene.Create("SendAnalyticFromScene").Add<SendAnalyticFromScene>();
    BuildBackdrop(scene);

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();
    AddImage(UiObject(scene, "LogoGlow", top, {.y = 160, .w = 1300, .h = 900}), "Glow",
             kGlowCoral.WithAlpha(0.28f));
    BuildLogo(scene, top, 0, 200, 96);
    AddLabel(scene, top, "Tagline", {.y = 90, .w = 900, .h = 70}, Phrase("UI/Tagline", "kelime bulmacası"),
             {.size = 44, .color = kMuted, .bold = false});

    AddLabel(scene, top, "LoadingText", {.y = -520, .w = 800, .h = 70}, Phrase("UI/Loading", "Yükleniyor..."),
             {.size = 44, .color = kMuted});
    ProgressBar bar =
        AddProgressBar(scene, top, "LoadingBar", {.y = -620, .w = 760, .h = 56},
                       {.track = kDeepNight, .fill = kCoral, .inset = {10, 8}, .slider = false});
    auto& ratio = AddLabel(scene, top, "RatioText", {.y = -710, .w = 400, .h = 80}, "0%", {.size = 52});

    loader.filledImage = bar.fill;
    loader.ratioText = &ratio;
}
