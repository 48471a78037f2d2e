/*
 * Builds a scene of its own and wires its taps to one behaviour component on the root object.
 * Build places the bubbles in the world, then a backdrop canvas with a negative sorting order and
 * a main canvas for the rest. A tap on a bubble goes through RenderTestBubble and a press through
 * the button's listener; both end in the behaviour, which counts them and changes what is drawn.
 * The counts come out through Describe, and the presses are also stored on quit.
 */
#include "scenes/RenderTestScene.h"

#include "scenes/ScreenKit.h"
#include "scenes/SingleInstances.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/physics/CircleCollider2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/WorldText.h"
#include "services/SoundManager.h"

using engine::Color;
using screenkit::AddImage;
using screenkit::AddLabel;
using screenkit::AddText;
using screenkit::UiObject;

namespace {

// The render check keeps colours of its own, apart from the game's palette.
constexpr Color kCheckInk = Color::Hex(0x2b2d42);
constexpr Color kCheckCoral = Color::Hex(0xe86a5c);

}  // namespace

void RenderTestScene::Build(engine::Scene& scene) {
    BuildSoundAndMusic(scene);
    auto& root = scene.Create("RenderTest");
    // Made before the bubbles and the bar because they are tied to it: the bubbles keep its
    // address, and it receives pointers to the bar's fill and label.
    auto& behaviour = root.Add<RenderTestScene>();
    scene.Create("EventSystem").Add<engine::UIDispatcher>();

    // The board: three letter bubbles in the world.
    struct BubbleDef {
        const char* name;
        float x, y, size;
        unsigned color;
        const char* letters;
    };
    for (const BubbleDef& b : {BubbleDef{"Bubble", 0.0f, -0.5f, 2.4f, 0xf28c38, "Şİ"},
                               BubbleDef{"Bubble2", -3.0f, -1.6f, 1.9f, 0x4fb3e8, "ğ"},
                               BubbleDef{"Bubble3", 3.0f, -1.3f, 2.1f, 0x7cc46a, "NE"}}) {
        auto& bubble = scene.Create(b.name);
        bubble.GetTransform().localPosition = {b.x, b.y, 0};
        auto& sprite = bubble.Add<engine::SpriteRenderer>();
        sprite.sprite = "Bubble";
        sprite.color = Color::Hex(b.color);
        sprite.size = {b.size, b.size};
        // Tap area and letters scale with the bubble: at size 2.4 the radius is 1.08, a little
        // inside the half width of 1.2, and the font size is 0.768.
        bubble.Add<engine::CircleCollider2D>().radius = b.size * 0.45f;
        auto& tap = bubble.Add<RenderTestBubble>();
        tap.scene = &behaviour;
        tap.sprite = &sprite;
        auto& letters = scene.Create("Letters", bubble);
        auto& text = letters.Add<engine::WorldText>();
        text.text = b.letters;
        text.fontSize = b.size * 0.32f;
        text.color = Color::White();
        text.sortingOrder = 1;
    }

    // Behind the board: the backdrop.
    auto& back = engine::Canvas::Create(scene, "Backdrop");
    back.sortingOrder = -1;
    auto& sky = UiObject(scene, "Sky", back.Owner(), {.w = 1080, .h = 1920});
    AddImage(sky, "", Color::Hex(0x33497a));
    auto& glow = UiObject(scene, "Glow", back.Owner(), {.y = -200, .w = 1400, .h = 1400});
    AddImage(glow, "Glow", Color::Hex(0x5f7fc0, 0.5f));

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();

    // The top bar: gems.
    auto& gem = UiObject(scene, "Gem", top, {.x = -440, .y = 860, .w = 90, .h = 90});
    AddImage(gem, "Gem", Color::White(), true).preserveAspect = true;
    auto& gems = UiObject(scene, "Gems", top, {.x = -260, .y = 860, .w = 220, .h = 90});
    AddText(gems, "250", {.size = 60, .anchor = engine::TextAnchor::MiddleLeft});
    auto& star = UiObject(scene, "Star", top, {.x = 440, .y = 860, .w = 90, .h = 90});
    AddImage(star, "Star", Color::White(), true);

    // The category card.
    auto& card = UiObject(scene, "Card", top, {.y = 620, .w = 960, .h = 380});
    AddImage(card, "Panel", Color::White(), true);
    auto& title = UiObject(scene, "Title", card, {.y = 70, .w = 900, .h = 150});
    AddText(title, "ŞEFTALİ", {.size = 120, .color = kCheckInk});
    auto& subtitle = UiObject(scene, "Subtitle", card, {.y = -90, .w = 900, .h = 110});
    AddText(subtitle, "İĞNE", {.size = 84, .color = kCheckCoral});

    // The answer grid: one row solved, one with two letters found.
    auto row = [&](const char* name, const std::array<const char*, 7>& letters, int count, float y,
                   Color cell, Color ink) {
        // Cells 120 wide at a step of 132 leave gaps of 12, and x0 centres the row on 0: seven
        // cells have centres from -396 to 396, four from -198 to 198. The count must not exceed 7,
        // the size of the letters array.
        float step = 132, x0 = -step * (count - 1) / 2.0f;
        for (int i = 0; i < count; ++i) {
            auto& c = UiObject(scene, std::string(name) + std::to_string(i), top,
                               {.x = x0 + step * i, .y = y, .w = 120, .h = 120});
            AddImage(c, "Cell", cell, true);
            auto& l = UiObject(scene, "Letter", c, {.y = 4, .w = 120, .h = 120});
            AddText(l, letters[static_cast<std::size_t>(i)], {.size = 72, .color = ink});
        }
    };
    row("Cell", {"Ş", "E", "F", "T", "A", "L", "İ"}, 7, 300, Color::Hex(0xffd166), kCheckInk);
    // With a count of 4, the cells at index 2 and 3 are drawn with an empty text; the last three
    // strings just fill the array and are not read.
    row("CellB", {"İ", "Ğ", "", "", "", "", ""}, 4, 150, Color::White(), kCheckInk);

    // A bar half full, a radial timer beside it.
    auto& track = UiObject(scene, "BarTrack", top, {.x = -110, .y = -560, .w = 700, .h = 64});
    AddImage(track, "Bar", Color::Hex(0x1b2a49, 0.8f), true);
    auto& fill = UiObject(scene, "BarFill", top, {.x = -110, .y = -560, .w = 700, .h = 64});
    auto& fillImage = AddImage(fill, "Bar", Color::Hex(0x7bd389), true);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0.5f;
    // The fill lies exactly over the track and was created as a tap target; this turns that off
    // again and leaves the track to catch taps.
    fillImage.raycastTarget = false;
    auto& barText = UiObject(scene, "BarLabel", top, {.x = -110, .y = -480, .w = 700, .h = 70});
    // The starting text has to agree with the fill amount of 0.5 set above, because the label is
    // not rewritten until the first press.
    behaviour.barLabel = &AddText(barText, "%50", {.size = 48});
    behaviour.barFill = &fillImage;

    auto& timerBack = UiObject(scene, "TimerBack", top, {.x = 390, .y = -560, .w = 170, .h = 170});
    AddImage(timerBack, "Circle", Color::Hex(0x1b2a49, 0.8f), true);
    auto& timer = UiObject(scene, "Timer", top, {.x = 390, .y = -560, .w = 150, .h = 150});
    auto& timerImage = AddImage(timer, "Circle", Color::Hex(0xffd166), true);
    timerImage.fillMethod = engine::FillMethod::Radial360;
    timerImage.fillOrigin = 2;
    timerImage.fillAmount = 0.7f;

    // The button.
    auto& press = UiObject(scene, "PlayButton", top, {.y = -790, .w = 560, .h = 170});
    auto& pressImage = AddImage(press, "Button", Color::Hex(0x3d8bd9), true);
    auto& button = press.Add<engine::Button>();
    button.targetGraphic = &pressImage;
    button.punchOnPress = true;
    // The listener holds a reference to the behaviour, not a copy, so the presses it counts are
    // the ones Describe reports.
    button.AddListener([&behaviour] { behaviour.OnButtonPressed(); }, &behaviour);
    auto& label = UiObject(scene, "Label", press, {.y = 6, .w = 560, .h = 170});
    AddText(label, "BAŞLA", {.size = 72});
}

void RenderTestScene::OnButtonPressed() {
    ++presses;
    // Guarded so that a press still counts and moves the bar when there is no sound manager.
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
    if (barFill) {
        // Each press adds a tenth, and fmod wraps a full bar to empty. The extra 0.0001 keeps
        // rounding from leaving the sum just under 1, which would show as %100 instead of
        // wrapping: from 0.5, five presses reach about 1.0005, which becomes 0.0005 and shows as
        // %0.
        barFill->fillAmount = std::fmod(barFill->fillAmount + 0.1f + 1e-4f, 1.0f);
        if (barLabel)
            barLabel->text = "%" + std::to_string(static_cast<int>(barFill->fillAmount * 100 + 0.5f));
    }
}

void RenderTestScene::OnBubbleTapped(engine::SpriteRenderer& bubble) {
    ++bubbleTaps;
    if (SoundManager::instance) SoundManager::instance->BubbleEffect();
    static constexpr std::array<unsigned, 5> colors{0xf28c38, 0x4fb3e8, 0x7cc46a, 0xe86a9c, 0xb388eb};
    // The count was raised above, so the first tap takes the colour at index 1 and the fifth wraps
    // to index 0. All bubbles share the count, so the colour follows the total of taps and not the
    // bubble hit.
    bubble.color = Color::Hex(colors[static_cast<std::size_t>(bubbleTaps) % colors.size()]);
}

// Stores the presses alone; the bubble taps end with the scene.
void RenderTestScene::OnApplicationQuit() {
    engine::PlayerPrefs::SetInt("RenderTestPresses", presses);
}

// A brace list of pairs that start with a string becomes a JSON object, and ordered_json keeps the
// keys in the order written here.
nlohmann::ordered_json RenderTestScene::Describe() const {
    return {{"presses", presses}, {"bubbleTaps", bubbleTaps}};
}
