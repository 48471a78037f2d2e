#pragma once
// The look every screen shares: the palette, where an object sits on its parent (a small description
// with named fields instead of loose numbers), and the pieces that come back on screen after screen
// (labels, buttons with a label, bars that fill, counter pills, popup cards with their ribbon), the
// game's word-tile logo, and the long-lived single instances that every scene carries (a later copy
// destroys itself).
//
//     auto& bar = UiObject(scene, "TopBar", top, {.anchor = Anchor::Top, .y = -16, .w = 1040, .h = 128});
//     AddLabel(scene, bar, "Title", {.w = 700, .h = 100}, "Ayarlar", {.size = 58});
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextAnchor.h"
#include "scenes/SingleInstances.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace screenkit {

using engine::Color;

// The palette: the night sky and its bars, light faces with dark ink, and the bright accents. Every
// face that carries white letters (coral, blue, mint, alert) is deep enough for them to read at
// 4.5:1, and every ink on its face as well.
constexpr Color kNight = Color::Hex(0x232a56);        // the sky behind everything
constexpr Color kDeepNight = Color::Hex(0x161b3d);    // the track of a bar on the sky
constexpr Color kBar = Color::Hex(0x161b3d, 0.88f);   // top bars, the hint bar
constexpr Color kTrack = Color::Hex(0x0c1030, 0.9f);  // a bar's track and a counter's pill
constexpr Color kPanelFace = Color::Hex(0x1d2350);    // a side panel
constexpr Color kHeaderFace = Color::Hex(0x2c3470);   // a card or a title row on a side panel
constexpr Color kDim = Color::Hex(0x0a0d24, 0.74f);   // the layer under a popup
constexpr Color kInk = Color::Hex(0x23264a);          // letters on light faces
constexpr Color kSoftInk = Color::Hex(0x454a78);      // secondary text on a card
constexpr Color kMuted = Color::Hex(0xc9cdf5);        // secondary text on the sky
constexpr Color kLocked = Color::Hex(0xa3a7cc);       // what the player has not reached, on the sky
constexpr Color kLockedFace = Color::Hex(0xb4b7cf);   // a row the player has not reached (dark ink)
constexpr Color kOffFace = Color::Hex(0x5a5f8c);      // a button that cannot be pressed yet
constexpr Color kTile = Color::Hex(0xf4f1ff);         // a letter tile, an empty cell
constexpr Color kCard = Color::Hex(0xfdfbff);         // a popup card
constexpr Color kTrackLight = Color::Hex(0xe4e1f5);   // a bar's track on a card
constexpr Color kMarker = Color::Hex(0xc9c5e6);       // a level marker not played yet
constexpr Color kCoral = Color::Hex(0xc04b25);        // ribbons, the play button
constexpr Color kGlowCoral = Color::Hex(0xff8a5c);    // the warm light behind the logo
constexpr Color kButton = Color::Hex(0x4a5fd6);
constexpr Color kMint = Color::Hex(0x168068);  // hints, done marks, switches on
constexpr Color kProgress = Color::Hex(0x7ee0b5);
constexpr Color kGold = Color::Hex(0xffd166);   // gems and stars
constexpr Color kAlert = Color::Hex(0xcc3347);  // close buttons, warning markers
constexpr Color kDelete = Color::Hex(0xff6b6b);
// The bright accents the confetti and the level map's titles are cut from, in order.
constexpr Color kBright[] = {Color::Hex(0xffd166), Color::Hex(0x7ee0b5), Color::Hex(0x8fd3f4),
                             Color::Hex(0xffae8a), Color::Hex(0xf7a6c9), Color::Hex(0xc9b6ff),
                             Color::Hex(0xc5e86c), Color::Hex(0xffe29a)};

// The point of the parent an object is placed from. An edge or a corner also lines the object's own
// matching edge up with it, so {.anchor = Anchor::Top, .y = -16} leaves 16 pixels above the object;
// the centre places the object's centre.
enum class Anchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Where an object sits on its parent and how big it is, in design pixels (y up). A parent without a
// size of its own (a canvas) counts as the whole design screen.
struct Place {
    Anchor anchor = Anchor::Center;
    float x = 0, y = 0;  // from the anchor
    float w = 0, h = 0;
};

// How a text looks; the named fields keep calls readable whatever they leave at the default.
struct TextLook {
    float size = 48;
    Color color = Color::White();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    bool bold = true;
};

engine::SceneObject& UiObject(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                              const Place& place);
engine::Image& AddImage(engine::SceneObject& o, const std::string& sprite, Color color,
                        bool catchesTaps = false);
engine::Text& AddText(engine::SceneObject& o, const std::string& text, const TextLook& look = {});
// A text on an object of its own.
engine::Text& AddLabel(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                       const Place& place, const std::string& text, const TextLook& look = {});
// An image that keeps its proportions inside the place (the place's width and height, usually equal).
engine::Image& AddIcon(engine::Scene& scene, engine::SceneObject& parent, const std::string& icon,
                       const Place& place, Color color = Color::White(), const std::string& name = "Icon");
// A button of one image that punches when pressed.
engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                          const Place& place, const std::string& sprite, Color color);

// A button with a caption and, when `icon` is set, an icon left of it.
struct ButtonLook {
    std::string sprite = "Button";
    Color face = kButton;
    std::string label;
    TextLook text;
    // The caption's place on the button; left empty, it fills the button less a margin (beside the
    // icon when there is one).
    Place labelPlace;
    std::string icon;
};
struct LabelledButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};
LabelledButton AddLabelledButton(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                                 const Place& place, const ButtonLook& look);

// An on/off switch with its icon and caption, a row of a settings card at height `y`. The track's
// own picture tells on from off by more than its colour: on is green with a bar, off is grey with
// a ring, and the knob slides over the other end. The face stays white so the pictures keep their
// colours; `kSwitchOn`/`kSwitchOff` go to the controller that flips it.
inline constexpr const char* kSwitchOn = "SwitchOn";
inline constexpr const char* kSwitchOff = "SwitchOff";
inline constexpr const char* kSwitchKnob = "SwitchKnob";
struct Switch {
    engine::Button* button = nullptr;
    engine::Image* handle = nullptr;  // the knob
    engine::Text* label = nullptr;
};
Switch AddSwitch(engine::Scene& scene, engine::SceneObject& card, const std::string& name,
                 const std::string& label, const std::string& icon, float y);

// A bar that fills from the left: a track, its fill inside (`inset` from each side), and, when
// something sets it by value, a slider over both.
struct BarLook {
    Color track = kTrack;
    Color fill = kProgress;
    engine::Vec2 inset{0, 0};
    bool slider = true;
};
struct ProgressBar {
    engine::SceneObject* track = nullptr;
    engine::Image* fill = nullptr;
    engine::Slider* slider = nullptr;  // none when the look asks for none
};
ProgressBar AddProgressBar(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                           const Place& place, const BarLook& look = {});

// A count beside its icon (the gems in a top bar, an award, a price), on a pill unless `face` is clear.
struct PillLook {
    Color face = kTrack;
    std::string icon = "Gem";
    std::string iconName = "Icon";
    Place iconPlace{.x = -104, .w = 72, .h = 72};
    std::string textName = "BudgetText";
    Place textPlace{.x = 30, .w = 190, .h = 80};
    TextLook text{.color = kGold};
};
engine::Text& AddCounterPill(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                             const Place& place, const std::string& count, const PillLook& look = {});

// A full-screen popup: a dim layer that takes every tap and a card on it, hidden and see-through until
// shown (the popup carries the CanvasGroup that fades it).
struct PopupLook {
    Place card{.y = 40, .w = 900, .h = 900};
    Color face = kCard;
    Color dim = kDim;
};
struct PopupCard {
    engine::SceneObject* popup = nullptr;
    engine::SceneObject* card = nullptr;
};
PopupCard AddPopupCard(engine::Scene& scene, engine::SceneObject& layer, const std::string& name,
                       const PopupLook& look = {});
// A ribbon with its title, across the top of a card or a screen.
struct RibbonLook {
    Color face = kCoral;
    std::string titleName = "Title";
    engine::Vec2 titleInset{40, 10};  // the title's room is the ribbon less this
    float titleY = 4;
    TextLook text{.size = 60};
};
engine::Text& AddRibbon(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                        const Place& place, const std::string& title, const RibbonLook& look = {});

// A card's continue button ("Devam"), `y` from the card's middle.
engine::Button& AddContinueButton(engine::Scene& scene, engine::SceneObject& card, float y,
                                  const std::string& name = "ContinueButton");
// The award line of a card: a gem and "+50" on a pill.
engine::Text& AddAwardLine(engine::Scene& scene, engine::SceneObject& parent, float y);

// The translated phrase, or the fallback while the current table has none (a text that is its own
// name, like "LEVEL" in English, is a translation all the same).
std::string Phrase(const std::string& name, const std::string& fallback);
// Reads the phrase table of the stored language ("LangCode") when none is loaded yet: the splash
// shows its words before anything else has read the store.
void UseStoredLanguage();

// The night sky with its soft lights, on a canvas behind everything.
void BuildBackdrop(engine::Scene& scene);
// "TESSAROON" on letter tiles, centred at (x, y) under `parent`; returns the row.
engine::SceneObject& BuildLogo(engine::Scene& scene, engine::SceneObject& parent, float x, float y,
                               float tile);

// The older form, seven numbers in a row; new code places with a Place.
engine::SceneObject& UiObject(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                              float x, float y, float w, float h);
engine::Text& AddText(engine::SceneObject& o, const std::string& text, float size, Color color,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter, bool bold = true);
engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, float x,
                          float y, float w, float h, const std::string& sprite, Color color);
engine::Image& AddIcon(engine::Scene& scene, engine::SceneObject& parent, const std::string& icon, float x,
                       float y, float size, Color color = Color::White(), const std::string& name = "Icon");

}  // namespace screenkit
