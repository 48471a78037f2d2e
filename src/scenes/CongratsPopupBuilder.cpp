/*
 * Builds the congratulation overlay and the confetti for the other popups, and leaves both hidden.
 * The caller gets the overlay's fading group and its growing bubble, the two parts to animate. One
 * confetti component lists a shower placed inside each given popup, so those popups must exist
 * first.
 */
#include "scenes/CongratsPopupBuilder.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "scenes/WizardBuilder.h"
#include "screens/CelebrationParticles.h"

using engine::SceneObject;
using namespace screenkit;

CongratsPopup BuildCongratsPopup(engine::Scene& scene, SceneObject& layer) {
    auto& overlay = UiObject(scene, "CongratsPopup", layer, {.w = 1080, .h = 1920});
    CongratsPopup congrats;
    congrats.group = &overlay.Add<engine::CanvasGroup>();
    // Alpha 0 here, the bubble's zero scale and the inactive object each hide something, so
    // switching the object on alone still shows nothing.
    congrats.group->alpha = 0;
    AddImage(overlay, "", kDim, true);
    BuildWizard(scene, overlay, {.x = -250, .y = -260});
    // The speech bubble grows from nothing; its tail points down at the wizard.
    auto& bubble = AddSpeechBubble(scene, overlay, "CongratsBubble", {.x = 110, .y = 160, .w = 760, .h = 300},
                                   {-220, -150});
    bubble.GetTransform().localScale = {0, 0, 0};
    AddIcon(scene, bubble, "Star", {.x = -300, .y = 96, .w = 56, .h = 56}, kGold, "StarL");
    AddIcon(scene, bubble, "Star", {.x = 300, .y = 96, .w = 56, .h = 56}, kGold, "StarR");
    AddLabel(scene, bubble, "CongratsText", {.w = 680, .h = 240}, "", {.size = 68, .color = kInk});
    overlay.SetActive(false);
    congrats.bubble = &bubble;
    return congrats;
}

SceneObject& BuildParticles(engine::Scene& scene, SceneObject& layer,
                            const std::vector<SceneObject*>& popups) {
    auto& particles = UiObject(scene, "Particles", layer, {.w = 1080, .h = 1920});
    auto& confetti = particles.Add<CelebrationParticles>();
    for (SceneObject* popup : popups) {
        // Over the popup's dim layer and under its card, so the confetti never covers its words.
        auto& shower = UiObject(scene, "Confetti", *popup, {.w = 1080, .h = 1920});
        shower.GetTransform().SetAsFirstSibling();
        for (int i = 0; i < 36; ++i) {
            // Every third piece is a star 46 square, 12 of the 36. The others are bars: piece 1 is
            // 26 wide and 41.6 high. Stars fall on multiples of 3, so they take just colours 0 and
            // 3.
            const bool star = i % 3 == 0;
            const float size = star ? 46.0f : 22.0f + static_cast<float>(i % 4) * 4.0f;
            auto& piece = UiObject(scene, "Piece", shower, {.w = size, .h = star ? size : size * 1.6f});
            AddImage(piece, star ? "Star" : "Bar", kBright[i % 6]);
        }
        // The shower is a child of the popup, not of Particles, so it needs its own switch.
        shower.SetActive(false);
        confetti.showers.push_back(&shower);
    }
    particles.SetActive(false);
    return particles;
}
