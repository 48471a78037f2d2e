#include "scenes/RenderTestScene.h"
#include "scenes/SingleInstances.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/WorldText.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"

using engine::Color;

namespace {

constexpr Color kInk = Color::Hex(0x2b2d42);
constexpr Color kCoral = Color::Hex(0xe86a5c);

engine::SceneObject& UiObject(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                              float x, float y, float w, float h) {
    auto& o = scene.Create(name, parent);
    o.GetTransform().localPosition = {x, y, 0};
    o.Add<engine::RectTransform>().size = {w, h};
    return o;
}

engine::Image& AddImage(engine::SceneObject& o, const std::string& sprite, Color color) {
    auto& image = o.Add<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& AddText(engine::SceneObject& o, const std::string& text, float size, Color color,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = o.Add<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = anchor;
    t.bold = true;
    return t;
}


}  // namespace

void RenderTestScene::Build(engine::Scene& scene) {
    BuildSoundAndMusic(scene);
    auto& root = scene.Create("RenderTest");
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
    auto& sky = UiObject(scene, "Sky", back.Owner(), 0, 0, 1080, 1920);
    AddImage(sky, "", Color::Hex(0x33497a)).raycastTarget = false;
    auto& glow = UiObject(scene, "Glow", back.Owner(), 0, -200, 1400, 1400);
    AddImage(glow, "Glow", Color::Hex(0x5f7fc0, 0.5f)).raycastTarget = false;

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();

    // The top bar: gems.
    auto& gem = UiObject(scene, "Gem", top, -440, 860, 90, 90);
    AddImage(gem, "Gem", Color::White()).preserveAspect = true;
    auto& gems = UiObject(scene, "Gems", top, -260, 860, 220, 90);
    AddText(gems, "250", 60, Color::White(), engine::TextAnchor::MiddleLeft);
    auto& star = UiObject(scene, "Star", top, 440, 860, 90, 90);
    AddImage(star, "Star", Color::White());

    // The category card.
    auto& card = UiObject(scene, "Card", top, 0, 620, 960, 380);
    AddImage(card, "Panel", Color::White());
    auto& title = UiObject(scene, "Title", card, 0, 70, 900, 150);
    AddText(title, "ŞEFTALİ", 120, kInk);
    auto& subtitle = UiObject(scene, "Subtitle", card, 0, -90, 900, 110);
    AddText(subtitle, "İĞNE", 84, kCoral);

    // The answer grid: one row solved, one with two letters found.
    auto row = [&](const char* name, const std::array<const char*, 7>& letters, int count, float y, Color cell,
                   Color ink) {
        float step = 132, x0 = -step * (count - 1) / 2.0f;
        for (int i = 0; i < count; ++i) {
            auto& c = UiObject(scene, std::string(name) + std::to_string(i), top, x0 + step * i, y, 120, 120);
            AddImage(c, "Cell", cell);
            auto& l = UiObject(scene, "Letter", c, 0, 4, 120, 120);
            AddText(l, letters[static_cast<std::size_t>(i)], 72, ink);
        }
    };
    row("Cell", {"Ş", "E", "F", "T", "A", "L", "İ"}, 7, 300, Color::Hex(0xffd166), kInk);
    row("CellB", {"İ", "Ğ", "", "", "", "", ""}, 4, 150, Color::White(), kInk);

    // A bar half full, a radial timer beside it.
    auto& track = UiObject(scene, "BarTrack", top, -110, -560, 700, 64);
    AddImage(track, "Bar", Color::Hex(0x1b2a49, 0.8f));
    auto& fill = UiObject(scene, "BarFill", top, -110, -560, 700, 64);
    auto& fillImage = AddImage(fill, "Bar", Color::Hex(0x7bd389));
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0.5f;
    fillImage.raycastTarget = false;
    auto& barText = UiObject(scene, "BarLabel", top, -110, -480, 700, 70);
    behaviour.barLabel = &AddText(barText, "%50", 48, Color::White());
    behaviour.barFill = &fillImage;

    auto& timerBack = UiObject(scene, "TimerBack", top, 390, -560, 170, 170);
    AddImage(timerBack, "Circle", Color::Hex(0x1b2a49, 0.8f));
    auto& timer = UiObject(scene, "Timer", top, 390, -560, 150, 150);
    auto& timerImage = AddImage(timer, "Circle", Color::Hex(0xffd166));
    timerImage.fillMethod = engine::FillMethod::Radial360;
    timerImage.fillOrigin = 2;
    timerImage.fillAmount = 0.7f;

    // The button.
    auto& press = UiObject(scene, "PlayButton", top, 0, -790, 560, 170);
    auto& pressImage = AddImage(press, "Button", Color::Hex(0x3d8bd9));
    auto& button = press.Add<engine::Button>();
    button.targetGraphic = &pressImage;
    button.punchOnPress = true;
    button.AddListener([&behaviour] { behaviour.OnButtonPressed(); }, &behaviour);
    auto& label = UiObject(scene, "Label", press, 0, 6, 560, 170);
    AddText(label, "BAŞLA", 72, Color::White());
}

void RenderTestScene::OnButtonPressed() {
    ++presses;
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
    if (barFill) {
        barFill->fillAmount = std::fmod(barFill->fillAmount + 0.1f + 1e-4f, 1.0f);
        if (barLabel) barLabel->text = "%" + std::to_string(static_cast<int>(barFill->fillAmount * 100 + 0.5f));
    }
}

void RenderTestScene::OnBubbleTapped(engine::SpriteRenderer& bubble) {
    ++bubbleTaps;
    if (SoundManager::instance) SoundManager::instance->BubbleEffect();
    static constexpr std::array<unsigned, 5> colors{0xf28c38, 0x4fb3e8, 0x7cc46a, 0xe86a9c, 0xb388eb};
    bubble.color = Color::Hex(colors[static_cast<std::size_t>(bubbleTaps) % colors.size()]);
}

void RenderTestScene::OnApplicationQuit() { engine::PlayerPrefs::SetInt("RenderTestPresses", presses); }

nlohmann::ordered_json RenderTestScene::Describe() const {
    return {{"presses", presses}, {"bubbleTaps", bubbleTaps}};
}
