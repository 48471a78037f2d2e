/*
 * Builds the popup shown after a level and fills one InnerCategoryPopup with pointers to its
 * parts. That view sits on the popup object itself, so a caller can get it from the returned
 * popup. The progress area and the award share one place in the body, and the view holds both so
 * that one can replace the other. Texts that depend on the level start empty.
 */
#include "scenes/InnerCategoryPopupBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "screens/InnerCategoryPopup.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

// The level-marker template: a round badge with its number.
SceneObject& MakeMarker(engine::Scene& scene, engine::Transform* parent) {
    // Matches the template signature the view expects: it is given a scene and a parent and
    // returns one new marker. The number stays empty because the same template serves each level.
    auto& marker = scene.Create("LevelObject", parent);
    marker.Add<engine::RectTransform>().size = {96, 96};
    marker.Add<engine::Image>().color = kMarker;
    marker.Get<engine::Image>()->sprite = "Circle";
    auto& label = scene.Create("Number", marker);
    label.Add<engine::RectTransform>().size = {90, 90};
    AddText(label, "", {.size = 44, .color = kSoftInk});
    return marker;
}

}  // namespace

InnerCategoryPopupParts BuildInnerCategoryPopup(engine::Scene& scene, SceneObject& layer,
                                                SceneObject& categoryPopup, engine::Text& categoryTitle,
                                                engine::Text& categoryAward, SceneObject& gameOverPopup) {
    auto [popup, card] =
        AddPopupCard(scene, layer, "InnerCategoryPopup", {.card = {.y = 40, .w = 900, .h = 1180}});
    // The ribbon rides over the card's top edge.
    auto& title = AddRibbon(scene, *card, "Ribbon", {.anchor = Anchor::Top, .y = 30, .w = 760, .h = 120}, "");
    auto& view = popup->Add<InnerCategoryPopup>();
    view.innerCategoryPopup = popup;
    // These three belong to the popups that can follow this one. The view only points to them, so
    // they must outlive it.
    view.categoryPopup = &categoryPopup;
    view.gameOverPopup = &gameOverPopup;
    view.categoryTitle = &categoryTitle;
    view.categoryAwardText = &categoryAward;
    view.title = &title;

    auto& body = UiObject(scene, "InnerCategory", *card, {.w = 900, .h = 1180});
    // This group covers the body alone. The ribbon and the continue button are children of the
    // card, so they do not fade with it.
    auto& bodyGroup = body.Add<engine::CanvasGroup>();
    bodyGroup.alpha = 0;
    view.innerCategory = &AddLabel(scene, body, "InnerCategoryText", {.y = 420, .w = 800, .h = 80}, "",
                                   {.size = 50, .color = kInk});

    auto& markers = UiObject(scene, "LevelObjects", body, {.y = 300, .w = 820, .h = 110});
    auto& row = markers.Add<engine::HorizontalLayoutGroup>();
    // Six markers of 96 with this gap take 576 + 130 = 706 of the row's 820; seven would need 828
    // and stick out.
    row.spacing = 26;
    view.levelObjectsTransform = &markers.GetTransform();
    view.levelObjectTemplate = &MakeMarker;
    // A finished inner category's marker turns into a gold star (the star carries its own colours).
    view.solvedCircleImg = "Star";
    view.textColor = kInk;

    // The level-progress area: the bar, its handle badge and "5/5"; it gives way to the award.
    auto& progress = UiObject(scene, "LevelProgress", body, {.y = 110, .w = 820, .h = 200});
    // Gives the area an alpha of its own, so it can fade without the rest of the body.
    progress.Add<engine::CanvasGroup>();
    view.levelProgressTransform = &progress;
    view.levelProgressBar = AddProgressBar(scene, progress, "LevelProgressBar",
                                           {.x = 30, .y = 10, .w = 640, .h = 40}, {.track = kTrackLight})
                                .slider;
    // The bar runs from -290 to 350. The badge is centred at -330 and reaches to -275, so it
    // overlaps the bar's start by 15 and looks attached to it.
    auto& handle = UiObject(scene, "Handle", progress, {.x = -330, .y = 10, .w = 110, .h = 110});
    AddImage(handle, "Circle", kMint);
    view.handleText = &AddLabel(scene, handle, "HandleText", {.y = 2, .w = 100, .h = 100}, "1", {.size = 54});
    view.innerLevelIndex =
        &AddLabel(scene, progress, "InnerLevelIndex", {.x = 30, .y = -64, .w = 300, .h = 70}, "",
                  {.size = 44, .color = kSoftInk});

    // Same position and size as the progress area, so the swap moves nothing else in the body.
    auto& award = UiObject(scene, "AwardImg", body, {.y = 110, .w = 820, .h = 200});
    award.Add<engine::CanvasGroup>().alpha = 0;
    AddLabel(scene, award, "AwardTitle", {.y = 60, .w = 700, .h = 60}, Phrase("UI/Gems", "Elmas"),
             {.size = 44, .color = kSoftInk});
    view.innerAwardText = &AddAwardLine(scene, award, -30);
    // Hidden twice, by zero alpha and by being inactive. To show the award, both have to change:
    // activate the object, then raise the alpha.
    award.SetActive(false);
    view.awardImg = &award;

    auto& infoBox = UiObject(scene, "InfoBox", body, {.y = -170, .w = 800, .h = 260});
    AddImage(infoBox, "Panel", Color::Hex(0xefeafc));
    AddIcon(scene, infoBox, "IconInfo", {.x = -340, .y = 80, .w = 64, .h = 64}, kButton, "InfoIcon");
    view.info =
        &AddLabel(scene, infoBox, "Info", {.x = 20, .w = 700, .h = 230}, "",
                  {.size = 36, .color = kInk, .anchor = engine::TextAnchor::MiddleLeft, .bold = false});

    // Placed on the card rather than in the body, so it is there before the body has faded in.
    auto& next = AddContinueButton(scene, *card, -460);
    next.AddListener([&view] { view.OpenNewLevel(); }, &view);
    return {popup, &bodyGroup};
}
