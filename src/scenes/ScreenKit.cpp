#include "scenes/ScreenKit.h"

#include "content/Constants.h"
#include "content/GameDataController.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"

using engine::Color;
using engine::SceneObject;

namespace screenkit {

SceneObject& UiObject(engine::Scene& scene, const std::string& name, SceneObject& parent, float x, float y, float w,
                      float h) {
    auto& o = scene.Create(name, parent);
    o.GetTransform().localPosition = {x, y, 0};
    o.Add<engine::RectTransform>().size = {w, h};
    return o;
}

engine::Image& AddImage(SceneObject& o, const std::string& sprite, Color color, bool catchesTaps) {
    auto& image = o.Add<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = catchesTaps;
    return image;
}

engine::Text& AddText(SceneObject& o, const std::string& text, float size, Color color, engine::TextAnchor anchor,
                      bool bold) {
    auto& t = o.Add<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = anchor;
    t.bold = bold;
    return t;
}

engine::Button& AddButton(engine::Scene& scene, const std::string& name, SceneObject& parent, float x, float y,
                          float w, float h, const std::string& sprite, Color color) {
    auto& o = UiObject(scene, name, parent, x, y, w, h);
    auto& image = AddImage(o, sprite, color, true);
    auto& button = o.Add<engine::Button>();
    button.targetGraphic = &image;
    button.punchOnPress = true;
    return button;
}

engine::Image& AddIcon(engine::Scene& scene, SceneObject& parent, const std::string& icon, float x, float y,
                       float size, Color color, const std::string& name) {
    auto& o = UiObject(scene, name, parent, x, y, size, size);
    auto& image = AddImage(o, icon, color);
    image.preserveAspect = true;
    return image;
}

std::string Phrase(const std::string& name, const std::string& fallback) {
    std::string text = engine::Localization::Get(name);
    return text == name ? fallback : text;
}

void BuildBackdrop(engine::Scene& scene) {
    auto& back = engine::Canvas::Create(scene, "Backdrop");
    back.sortingOrder = -1;
    AddImage(UiObject(scene, "Sky", back.Owner(), 0, 0, 1080, 1920), "", kNight);
    AddImage(UiObject(scene, "LowLight", back.Owner(), 0, -420, 1500, 1300), "Glow", Color::Hex(0x4c5fb8, 0.45f));
    AddImage(UiObject(scene, "TopLight", back.Owner(), 0, 620, 1400, 800), "Glow", Color::Hex(0x7b5fc7, 0.35f));
}

SceneObject& BuildLogo(engine::Scene& scene, SceneObject& parent, float x, float y, float tile) {
    static const char* const kLetters[] = {"T", "E", "S", "S", "A", "R", "O", "O", "N"};
    constexpr int kCount = 9;
    const float gap = tile * 0.1f;
    const float width = kCount * tile + (kCount - 1) * gap;
    auto& row = UiObject(scene, "Logo", parent, x, y, width, tile);
    for (int i = 0; i < kCount; ++i) {
        const float cx = -width / 2 + tile / 2 + i * (tile + gap);
        // Every third tile sits a little higher and glows coral, like a found word in play.
        const bool lit = i % 3 == 1;
        auto& cell = UiObject(scene, std::string("Tile") + kLetters[i], row, cx, lit ? tile * 0.12f : 0, tile, tile);
        AddImage(cell, "Cell", lit ? kCoral : kTile);
        AddText(UiObject(scene, "Letter", cell, 0, 0, tile, tile), kLetters[i], tile * 0.62f,
                lit ? Color::White() : kInk);
    }
    return row;
}



}  // namespace screenkit
