#include "scenes/CongratsPopupBuilder.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/CelebrationParticles.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr Color kRobe = Color::Hex(0x6a4cc4);
constexpr Color kSkin = Color::Hex(0xffd9b8);

// The wizard, drawn from simple shapes: robe, face, beard, a tall hat with a star.
void BuildWizard(engine::Scene& scene, SceneObject& parent, float x, float y) {
    auto& wizard = UiObject(scene, "Wizard", parent, {.x = x, .y = y, .w = 320, .h = 440});
    AddImage(UiObject(scene, "Robe", wizard, {.y = -120, .w = 300, .h = 240}), "Panel", kRobe);
    // The hat's lower half hides behind the face and the brim, so what shows is its point.
    auto& hat = UiObject(scene, "Hat", wizard, {.y = 150, .w = 150, .h = 150});
    hat.GetTransform().localRotation = 45;
    AddImage(hat, "Panel", kRobe);
    AddIcon(scene, wizard, "Star", {.y = 190, .w = 60, .h = 60}, kGold, "HatStar");
    AddImage(UiObject(scene, "Face", wizard, {.y = 40, .w = 170, .h = 170}), "Circle", kSkin);
    AddImage(UiObject(scene, "Beard", wizard, {.y = -40, .w = 190, .h = 150}), "Circle", kTile);
    AddImage(UiObject(scene, "EyeL", wizard, {.x = -34, .y = 60, .w = 22, .h = 22}), "Circle", kInk);
    AddImage(UiObject(scene, "EyeR", wizard, {.x = 34, .y = 60, .w = 22, .h = 22}), "Circle", kInk);
    AddImage(UiObject(scene, "Brim", wizard, {.y = 124, .w = 270, .h = 36}), "Bar", kRobe);
}

}  // namespace

CongratsPopup BuildCongratsPopup(engine::Scene& scene, SceneObject& layer) {
    auto& overlay = UiObject(scene, "CongratsPopup", layer, {.w = 1080, .h = 1920});
    CongratsPopup congrats;
    congrats.group = &overlay.Add<engine::CanvasGroup>();
    congrats.group->alpha = 0;
    AddImage(overlay, "", kDim, true);
    BuildWizard(scene, overlay, -250, -260);
    // The speech bubble grows from nothing; its tail points down at the wizard.
    auto& bubble = UiObject(scene, "CongratsBubble", overlay, {.x = 110, .y = 160, .w = 760, .h = 300});
    bubble.GetTransform().localScale = {0, 0, 0};
    AddImage(bubble, "Panel", kCard);
    auto& tail = UiObject(scene, "Tail", bubble, {.x = -220, .y = -150, .w = 70, .h = 70});
    tail.GetTransform().localRotation = 45;
    AddImage(tail, "Panel", kCard);
    AddIcon(scene, bubble, "Star", {.x = -300, .y = 96, .w = 56, .h = 56}, kGold, "StarL");
    AddIcon(scene, bubble, "Star", {.x = 300, .y = 96, .w = 56, .h = 56}, kGold, "StarR");
    AddLabel(scene, bubble, "CongratsText", {.w = 680, .h = 240}, "", {.size = 68, .color = kInk});
    overlay.SetActive(false);
    congrats.bubble = &bubble;
    return congrats;
}

SceneObject& BuildParticles(engine::Scene& scene, SceneObject& layer) {
    auto& particles = UiObject(scene, "Particles", layer, {.w = 1080, .h = 1920});
    particles.Add<CelebrationParticles>();
    for (int i = 0; i < 36; ++i) {
        const bool star = i % 3 == 0;
        const float size = star ? 46.0f : 22.0f + static_cast<float>(i % 4) * 4.0f;
        auto& piece = UiObject(scene, "Piece", particles, {.w = size, .h = star ? size : size * 1.6f});
        AddImage(piece, star ? "Star" : "Bar", kBright[i % 6]);
    }
    particles.SetActive(false);
    return particles;
}
