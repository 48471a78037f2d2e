/*
 * Turns small descriptions of place and look into scene objects with their UI components. Each
 * piece rests on UiObject, which works out a position from the parent's rect and adds the
 * RectTransform that children are later measured against, so a parent has to be built before its
 * children. AddImage and AddText put the graphics on such objects, and the larger pieces (buttons,
 * bars, pills, popup cards) are put together from these and return pointers or references to the
 * parts a caller goes on to change. The phrase functions supply words in the loaded language.
 */
#include "scenes/ScreenKit.h"

#include "content/Constants.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::SceneObject;
using engine::Vec2;

namespace screenkit {

namespace {

// The parent's rect in its own units: its RectTransform's, or the design screen for a canvas or a
// plain object.
engine::Rect ParentRect(const SceneObject& parent) {
    if (const auto* rect = parent.Get<engine::RectTransform>()) return rect->LocalRect();
    const Vec2 half{engine::Canvas::kDesignWidth / 2, engine::Canvas::kDesignHeight / 2};
    return {{-half.x, -half.y}, {half.x, half.y}};
}

// Which side of a rect an anchor takes in x and y: -1 the low edge, 0 the middle, +1 the high edge.
Vec2 Sides(Anchor anchor) {
    switch (anchor) {
        case Anchor::Center:
            return {0, 0};
        case Anchor::Top:
            return {0, 1};
        case Anchor::Bottom:
            return {0, -1};
        case Anchor::Left:
            return {-1, 0};
        case Anchor::Right:
            return {1, 0};
        case Anchor::TopLeft:
            return {-1, 1};
        case Anchor::TopRight:
            return {1, 1};
        case Anchor::BottomLeft:
            return {-1, -1};
        case Anchor::BottomRight:
            return {1, -1};
    }
    // Reached only by a value that matches none of the cases above; it counts as the centre.
    return {0, 0};
}

// Gives the centre of an object along one axis. With a parent from -50 to 50 and an own size of
// 20, side 1 gives 40, side -1 gives -40 and side 0 gives 0. The own size plays no part in the
// middle case.
float Along(float side, float low, float high, float ownSize) {
    if (side < 0) return low + ownSize / 2;
    if (side > 0) return high - ownSize / 2;
    return (low + high) / 2;
}

}  // namespace

SceneObject& UiObject(engine::Scene& scene, const std::string& name, SceneObject& parent,
                      const Place& place) {
    const engine::Rect room = ParentRect(parent);
    const Vec2 sides = Sides(place.anchor);
    // The offset is added after the edges are lined up and keeps its sign on every side: from a
    // top or right anchor a negative offset moves inward, from a bottom or left one a positive
    // offset does.
    const float x = Along(sides.x, room.min.x, room.max.x, place.w) + place.x;
    const float y = Along(sides.y, room.min.y, room.max.y, place.h) + place.y;
    auto& o = scene.Create(name, parent);
    o.GetTransform().localPosition = {x, y, 0};
    o.Add<engine::RectTransform>().size = {place.w, place.h};
    return o;
}

// Takes x and y as the local position without looking at the parent's rect. This matches a centred
// Place only while the parent's rect is centred on its own origin.
SceneObject& UiObject(engine::Scene& scene, const std::string& name, SceneObject& parent, float x, float y,
                      float w, float h) {
    auto& o = scene.Create(name, parent);
    o.GetTransform().localPosition = {x, y, 0};
    o.Add<engine::RectTransform>().size = {w, h};
    return o;
}

// Taps are off unless asked for, so an icon or a bar's fill does not become a tap target over the
// object it decorates.
engine::Image& AddImage(SceneObject& o, const std::string& sprite, Color color, bool catchesTaps) {
    auto& image = o.Add<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = catchesTaps;
    return image;
}

engine::Text& AddText(SceneObject& o, const std::string& text, const TextLook& look) {
    auto& t = o.Add<engine::Text>();
    t.text = text;
    t.fontSize = look.size;
    t.color = look.color;
    t.alignment = look.anchor;
    t.bold = look.bold;
    return t;
}

engine::Text& AddText(SceneObject& o, const std::string& text, float size, Color color,
                      engine::TextAnchor anchor, bool bold) {
    return AddText(o, text, {.size = size, .color = color, .anchor = anchor, .bold = bold});
}

engine::Text& AddLabel(engine::Scene& scene, SceneObject& parent, const std::string& name, const Place& place,
                       const std::string& text, const TextLook& look) {
    return AddText(UiObject(scene, name, parent, place), text, look);
}

// `icon` picks the sprite while `name` names the object, so several icons under one parent need
// names of their own to be told apart.
engine::Image& AddIcon(engine::Scene& scene, SceneObject& parent, const std::string& icon, const Place& place,
                       Color color, const std::string& name) {
    auto& image = AddImage(UiObject(scene, name, parent, place), icon, color);
    image.preserveAspect = true;
    return image;
}

engine::Image& AddIcon(engine::Scene& scene, SceneObject& parent, const std::string& icon, float x, float y,
                       float size, Color color, const std::string& name) {
    return AddIcon(scene, parent, icon, {.x = x, .y = y, .w = size, .h = size}, color, name);
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, SceneObject& parent,
                          const Place& place, const std::string& sprite, Color color) {
    auto& o = UiObject(scene, name, parent, place);
    // The button's own image has to catch taps, as the icons and labels laid on it are created
    // without that.
    auto& image = AddImage(o, sprite, color, true);
    auto& button = o.Add<engine::Button>();
    button.targetGraphic = &image;
    button.punchOnPress = true;
    return button;
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, SceneObject& parent, float x,
                          float y, float w, float h, const std::string& sprite, Color color) {
    return AddButton(scene, name, parent, {.x = x, .y = y, .w = w, .h = h}, sprite, color);
}

LabelledButton AddLabelledButton(engine::Scene& scene, const std::string& name, SceneObject& parent,
                                 const Place& place, const ButtonLook& look) {
    auto& button = AddButton(scene, name, parent, place, look.sprite, look.face);
    const float w = place.w, h = place.h;
    Place label = look.labelPlace;
    // Only a place with both sizes at zero counts as left empty, and then its x and y are dropped
    // too. A caption given just a width is used as it stands.
    if (label.w == 0 && label.h == 0) {
        // Beside an icon the caption takes what the icon leaves (it ends 0.8 h in) after a small gap,
        // up to a narrow margin at the far end; alone it keeps a margin all round.
        label =
            look.icon.empty() ? Place{.w = w - 40, .h = h - 20} : Place{.x = h * 0.4f, .w = w - h, .h = h};
    }
    // For a 420 by 124 button the icon is 62 wide and centred at -141.8, so it ends at -110.8. The
    // default caption is 296 wide at 49.6 and runs from -98.4 to 197.6, which leaves 12.4 on
    // either side of it. With an icon the button must be wider than it is high, or that caption
    // has no width left.
    if (!look.icon.empty())
        AddIcon(scene, button.Owner(), look.icon, {.x = -w / 2 + h * 0.55f, .w = h * 0.5f, .h = h * 0.5f});
    auto& text = AddLabel(scene, button.Owner(), "Label", label, look.label, look.text);
    return {&button, &text};
}

// Builds the row in the on state: the track has the on picture and the knob sits at the right. A
// controller whose stored setting is off has to change both the picture and the knob.
Switch AddSwitch(engine::Scene& scene, SceneObject& card, const std::string& name, const std::string& label,
                 const std::string& icon, float y) {
    AddIcon(scene, card, icon, {.x = -330, .y = y, .w = 76, .h = 76}, kGold);
    auto& text = AddLabel(scene, card, name + "Label", {.x = -90, .y = y, .w = 340, .h = 80}, label,
                          {.size = 50, .anchor = engine::TextAnchor::MiddleLeft});
    auto& button =
        AddButton(scene, name, card, {.x = 250, .y = y, .w = 220, .h = 100}, kSwitchOn, Color::White());
    // The knob is a child of the button, so its x is measured from the track's middle: 84 wide at
    // 60, it ends at 102, 8 short of the track's edge.
    auto& knob = UiObject(scene, "Handle", button.Owner(), {.x = 60, .w = 84, .h = 84});
    auto& handle = AddImage(knob, kSwitchKnob, Color::White());
    return {&button, &handle, &text};
}

ProgressBar AddProgressBar(engine::Scene& scene, SceneObject& parent, const std::string& name,
                           const Place& place, const BarLook& look) {
    auto& track = UiObject(scene, name, parent, place);
    AddImage(track, "Bar", look.track);
    // The inset comes off both sides, hence twice: a 600 by 40 bar with an inset of 4 gets a 592
    // by 32 fill.
    auto& fillObject =
        UiObject(scene, "Fill", track, {.w = place.w - 2 * look.inset.x, .h = place.h - 2 * look.inset.y});
    auto& fill = AddImage(fillObject, "Bar", look.fill);
    fill.fillMethod = engine::FillMethod::Horizontal;
    // The bar starts empty. The fill object keeps its full size, and the amount sets how much of
    // it is drawn.
    fill.fillAmount = 0;
    // Stays null when the look asks for no slider; the caller then drives the fill image itself
    // and must not use the returned slider.
    engine::Slider* slider = nullptr;
    if (look.slider) {
        slider = &track.Add<engine::Slider>();
        slider->interactable = false;  // the game moves it, never a finger
        slider->fillImage = &fill;
    }
    return {&track, &fill, slider};
}

// Returns only the count's text, the one part that changes; the pill and its icon stay reachable
// through the scene.
engine::Text& AddCounterPill(engine::Scene& scene, SceneObject& parent, const std::string& name,
                             const Place& place, const std::string& count, const PillLook& look) {
    auto& pill = UiObject(scene, name, parent, place);
    // With a clear face the pill object still exists and places the icon and count, but has no
    // image.
    if (look.face != Color::Clear()) AddImage(pill, "Bar", look.face);
    AddIcon(scene, pill, look.icon, look.iconPlace, Color::White(), look.iconName);
    return AddLabel(scene, pill, look.textName, look.textPlace, count, look.text);
}

PopupCard AddPopupCard(engine::Scene& scene, SceneObject& layer, const std::string& name,
                       const PopupLook& look) {
    auto& popup =
        UiObject(scene, name, layer, {.w = engine::Canvas::kDesignWidth, .h = engine::Canvas::kDesignHeight});
    // The popup is hidden twice over, by zero alpha here and by being made inactive below, so
    // showing it takes both activating it and raising the alpha.
    popup.Add<engine::CanvasGroup>().alpha = 0;
    AddImage(popup, "", look.dim, true);
    auto& card = UiObject(scene, "Card", popup, look.card);
    // The card catches taps as well, so a tap between its buttons lands on the card.
    AddImage(card, "Panel", look.face, true);
    popup.SetActive(false);
    return {&popup, &card};
}

// The title's room is the ribbon less the whole inset, not the inset on each side: a 700 by 120
// ribbon with the default look gives a 660 by 110 title, raised by 4.
engine::Text& AddRibbon(engine::Scene& scene, SceneObject& parent, const std::string& name,
                        const Place& place, const std::string& title, const RibbonLook& look) {
    auto& ribbon = UiObject(scene, name, parent, place);
    AddImage(ribbon, "Button", look.face);
    return AddLabel(scene, ribbon, look.titleName,
                    {.y = look.titleY, .w = place.w - look.titleInset.x, .h = place.h - look.titleInset.y},
                    title, look.text);
}

engine::Button& AddContinueButton(engine::Scene& scene, SceneObject& card, float y, const std::string& name) {
    ButtonLook look{.label = Phrase("UI/Continue", "Devam"),
                    .text = {.size = 54},
                    .labelPlace = {.y = 4, .w = 380, .h = 110}};
    return *AddLabelledButton(scene, name, card, {.y = y, .w = 420, .h = 124}, look).button;
}

// The text starts as "+0"; the caller keeps the returned reference and writes the real amount.
engine::Text& AddAwardLine(engine::Scene& scene, SceneObject& parent, float y) {
    const PillLook look{.iconName = "Gem",
                        .iconPlace = {.x = -110, .w = 92, .h = 92},
                        .textName = "AwardText",
                        .textPlace = {.x = 50, .y = 2, .w = 240, .h = 100},
                        .text = {.size = 64, .color = kGold}};
    return AddCounterPill(scene, parent, "Award", {.y = y, .w = 420, .h = 120}, "+0", look);
}

// Returns a plain copy of the words, so a string fetched before a change of language keeps the old
// ones.
std::string Phrase(const std::string& name, const std::string& fallback) {
    return engine::Localization::Has(name) ? engine::Localization::Get(name) : fallback;
}

// Has to run before the first Phrase call of a screen that may come up with no language set. A
// language already chosen is left alone, and "TR" is used when the store holds none.
void UseStoredLanguage() {
    if (engine::Localization::Language().empty())
        engine::Localization::SetLanguage(engine::PlayerPrefs::GetString(Constants::langCode, "TR"));
}

void BuildBackdrop(engine::Scene& scene) {
    auto& back = engine::Canvas::Create(scene, "Backdrop");
    // The negative order puts this canvas behind those with an order of zero or more.
    back.sortingOrder = -1;
    AddImage(UiObject(scene, "Sky", back.Owner(), {.w = 1080, .h = 1920}), "", kNight);
    AddImage(UiObject(scene, "LowLight", back.Owner(), {.y = -420, .w = 1500, .h = 1300}), "Glow",
             Color::Hex(0x4c5fb8, 0.45f));
    AddImage(UiObject(scene, "TopLight", back.Owner(), {.y = 620, .w = 1400, .h = 800}), "Glow",
             Color::Hex(0x7b5fc7, 0.35f));
}

SceneObject& BuildLogo(engine::Scene& scene, SceneObject& parent, float x, float y, float tile) {
    static const char* const kLetters[] = {"T", "E", "S", "S", "A", "R", "O", "O", "N"};
    // Must equal the number of letters above: a larger count would read past the array, a smaller
    // one would drop letters.
    constexpr int kCount = 9;
    const float gap = tile * 0.1f;
    const float width = kCount * tile + (kCount - 1) * gap;
    auto& row = UiObject(scene, "Logo", parent, {.x = x, .y = y, .w = width, .h = tile});
    for (int i = 0; i < kCount; ++i) {
        // With a tile of 100 the gap is 10 and the row 980 wide, so the centres run from -440 to
        // 440 in steps of 110.
        const float cx = -width / 2 + tile / 2 + i * (tile + gap);
        // Every third tile sits a little higher and glows coral, like a found word in play.
        const bool lit = i % 3 == 1;
        // The lit tiles are those at 1, 4 and 7 (E, A and the second O), each raised by 0.12 of a
        // tile, so they stand out above the row's own rect. Repeated letters give repeated object
        // names, such as two called "TileS", so a name alone does not single out a tile.
        auto& cell = UiObject(scene, std::string("Tile") + kLetters[i], row,
                              {.x = cx, .y = lit ? tile * 0.12f : 0, .w = tile, .h = tile});
        AddImage(cell, "Cell", lit ? kCoral : kTile);
        AddLabel(scene, cell, "Letter", {.w = tile, .h = tile}, kLetters[i],
                 {.size = tile * 0.62f, .color = lit ? Color::White() : kInk});
    }
    return row;
}

}  // namespace screenkit
