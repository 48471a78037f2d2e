/*
 * Assembles the wizard and his speech bubble from tinted shape images and icons, parented under a
 * root object that is returned, so moving or scaling the root carries the whole figure. Order of
 * creation is part of the drawing: later siblings cover earlier ones, so moving a line changes
 * what hides what.
 */
#include "scenes/WizardBuilder.h"

#include "platform/ui/Image.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr Color kRobe = Color::Hex(0x6a4cc4);
constexpr Color kSkin = Color::Hex(0xffd9b8);
constexpr Color kWand = Color::Hex(0x8b5a2b);

}  // namespace

SceneObject& BuildWizard(engine::Scene& scene, SceneObject& parent, const Place& place, bool withWand) {
    // The caller's position is kept, but a width or height it passes is replaced, because the
    // offsets below are worked out for 320 x 440.
    Place at = place;
    at.w = 320;
    at.h = 440;
    auto& wizard = UiObject(scene, "Wizard", parent, at);
    // Made before the robe, so the robe stays in front. The star sits at the wand's tip: half its
    // length is 100, turned 30 degrees from (150, -60), which gives about (200, 27). A change of
    // length or angle must move the star too.
    if (withWand) {
        auto& wand = UiObject(scene, "Wand", wizard, {.x = 150, .y = -60, .w = 18, .h = 200});
        wand.GetTransform().localRotation = -30;
        AddImage(wand, "Bar", kWand);
        AddIcon(scene, wizard, "Star", {.x = 205, .y = 30, .w = 56, .h = 56}, kGold, "WandStar");
    }
    AddImage(UiObject(scene, "Robe", wizard, {.y = -120, .w = 300, .h = 240}), "Panel", kRobe);
    // The hat's lower half hides behind the face and the brim, so what shows is its point.
    auto& hat = UiObject(scene, "Hat", wizard, {.y = 150, .w = 150, .h = 150});
    // On its corner, the 150 square reaches about 106 from its centre, so the point ends near y =
    // 256.
    hat.GetTransform().localRotation = 45;
    AddImage(hat, "Panel", kRobe);
    AddIcon(scene, wizard, "Star", {.y = 190, .w = 60, .h = 60}, kGold, "HatStar");
    AddImage(UiObject(scene, "Face", wizard, {.y = 40, .w = 170, .h = 170}), "Circle", kSkin);
    // After the face, to cover its lower part.
    AddImage(UiObject(scene, "Beard", wizard, {.y = -40, .w = 190, .h = 150}), "Circle", kTile);
    AddImage(UiObject(scene, "EyeL", wizard, {.x = -34, .y = 60, .w = 22, .h = 22}), "Circle", kInk);
    AddImage(UiObject(scene, "EyeR", wizard, {.x = 34, .y = 60, .w = 22, .h = 22}), "Circle", kInk);
    AddImage(UiObject(scene, "Brim", wizard, {.y = 124, .w = 270, .h = 36}), "Bar", kRobe);
    return wizard;
}

SceneObject& AddSpeechBubble(engine::Scene& scene, SceneObject& parent, const std::string& name,
                             const Place& place, engine::Vec2 tail) {
    auto& bubble = UiObject(scene, name, parent, place);
    AddImage(bubble, "Panel", kCard);
    // Turned by 45 degrees, the 70 square reaches about 49 from its centre, so a tail centred on
    // the bubble's edge shows half of itself as a point. Sharing the panel's colour hides the
    // seam.
    auto& tip = UiObject(scene, "Tail", bubble, {.x = tail.x, .y = tail.y, .w = 70, .h = 70});
    tip.GetTransform().localRotation = 45;
    AddImage(tip, "Panel", kCard);
    return bubble;
}
