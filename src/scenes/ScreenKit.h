#pragma once
#include "scenes/SingleInstances.h"
// The building blocks the splash, loading and menu screens share: their colours, UI objects with
// an image, a label or a button, the game's word-tile logo, and the long-lived single instances
// that every one of these scenes carries (a later copy destroys itself).
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace screenkit {

constexpr engine::Color kNight = engine::Color::Hex(0x232a56);
constexpr engine::Color kDeepNight = engine::Color::Hex(0x161b3d);
constexpr engine::Color kBar = engine::Color::Hex(0x161b3d, 0.88f);
constexpr engine::Color kInk = engine::Color::Hex(0x23264a);
constexpr engine::Color kTile = engine::Color::Hex(0xf4f1ff);
constexpr engine::Color kCoral = engine::Color::Hex(0xff8a5c);
constexpr engine::Color kButton = engine::Color::Hex(0x5b74e8);
constexpr engine::Color kMint = engine::Color::Hex(0x34c3a0);
constexpr engine::Color kGold = engine::Color::Hex(0xffd166);
constexpr engine::Color kAlert = engine::Color::Hex(0xff5d6c);

engine::SceneObject& UiObject(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, float x,
                              float y, float w, float h);
engine::Image& AddImage(engine::SceneObject& o, const std::string& sprite, engine::Color color,
                        bool catchesTaps = false);
engine::Text& AddText(engine::SceneObject& o, const std::string& text, float size, engine::Color color,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter, bool bold = true);
engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, float x,
                          float y, float w, float h, const std::string& sprite, engine::Color color);
engine::Image& AddIcon(engine::Scene& scene, engine::SceneObject& parent, const std::string& icon, float x, float y,
                       float size, engine::Color color = engine::Color::White(), const std::string& name = "Icon");
// The translated phrase, or the fallback while the table has none.
std::string Phrase(const std::string& name, const std::string& fallback);

// The night sky with its soft lights, on a canvas behind everything.
void BuildBackdrop(engine::Scene& scene);
// "TESSAROON" on letter tiles, centred at (x, y) under `parent`; returns the row.
engine::SceneObject& BuildLogo(engine::Scene& scene, engine::SceneObject& parent, float x, float y, float tile);


}  // namespace screenkit
