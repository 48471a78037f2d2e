/*
 * Assembles the popup card and returns pointers to the parts that its caller fills in or wires.
 * The award line, the next title and the continue button go into CategoryPopupParts, while the
 * finished title's label is handed to the CategoryPopup component instead.
 */
#include "scenes/CategoryPopupBuilder.h"

#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/CategoryPopup.h"

using engine::SceneObject;
using namespace screenkit;

CategoryPopupParts BuildCategoryPopup(engine::Scene& scene, SceneObject& layer) {
    auto [popup, card] =
        AddPopupCard(scene, layer, "CategoryPopup", {.card = {.y = 40, .w = 900, .h = 1000}});
    auto& trophy = UiObject(scene, "Trophy", *card, {.y = 330, .w = 220, .h = 220});
    AddImage(UiObject(scene, "Halo", trophy, {.w = 300, .h = 300}), "Glow", kGold.WithAlpha(0.7f));
    AddImage(trophy, "IconTrophy", kGold).preserveAspect = true;
    auto& view = popup->Add<CategoryPopup>();
    // Both titles start empty and are reached by different ways: this one through the component,
    // the next one through the returned parts.
    view.title =
        &AddLabel(scene, *card, "Title", {.y = 160, .w = 820, .h = 100}, "", {.size = 66, .color = kInk});
    AddIcon(scene, *card, "IconCheck", {.y = 80, .w = 64, .h = 64}, kMint, "Done");
    CategoryPopupParts parts;
    parts.award = &AddAwardLine(scene, *card, -40);
    AddLabel(scene, *card, "NextLabel", {.y = -150, .w = 820, .h = 60}, Phrase("UI/Next", "Sonraki"),
             {.size = 40, .color = kSoftInk});
    parts.nextTitle = &AddLabel(scene, *card, "NextTitle", {.y = -220, .w = 820, .h = 80}, "",
                                {.size = 54, .color = kCoral});
    parts.next = &AddContinueButton(scene, *card, -380);
    parts.popup = popup;
    return parts;
}
