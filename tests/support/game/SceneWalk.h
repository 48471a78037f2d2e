#pragma once
// What a player sees of a scene, read from the scene itself in the order the renderer draws it:
// every drawn image and sprite with where it lies and how opaque it is, and every text with the
// colour that ends up behind its letters. Walk tests check contrast and hit areas from here.
//
//     for (const ShownText& t : ShownTexts(game.Runtime()))
//         EXPECT_GE(ContrastRatio(t.ink, t.behind), t.heightPx >= 72 ? 3.0 : 4.5) << t.path;
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameHarness;

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace test {

// One drawn picture (a UI image or a world sprite), in drawing order.
struct DrawnPicture {
    engine::SceneObject* object = nullptr;
    std::string path;
    bool world = false;        // a world sprite (bubbles) rather than UI
    int order = 0;             // canvas or sprite sorting order
    float alpha = 1;           // the canvas groups' alpha above it
    std::size_t sequence = 0;  // place in the drawing order, shared with ShownText
};

// One text on screen with what lies behind its letters, both opaque colours.
struct ShownText {
    engine::SceneObject* object = nullptr;
    std::string path;
    std::string text;
    engine::Color ink;     // the letters' colour as drawn over `behind` (its alpha blended in)
    engine::Color behind;  // the least contrasting colour found under the letters
    float heightPx = 0;    // the font's size in design pixels, scales included
    bool world = false;    // a bubble's letters
    std::size_t sequence = 0;
};

// "SceneRoot/Child/Grandchild".
std::string PathOf(const engine::SceneObject& object);

// Every picture drawn this frame, in order (backdrops, world sprites, the rest of the UI).
std::vector<DrawnPicture> DrawnPictures(engine::Runtime& runtime);

// Every text drawn on the design screen with some opacity, in drawing order; the rows of a scrolling
// list that lie partly past its window (faded there, read once scrolled in) are left out.
std::vector<ShownText> ShownTexts(engine::Runtime& runtime);

// WCAG 2 relative luminance of an opaque colour, and the contrast ratio of two (1 to 21).
double RelativeLuminance(engine::Color c);
double ContrastRatio(engine::Color a, engine::Color b);

// One stop of a walk through the game: a scene with a panel, a popup or a lesson open, reached the
// way the player reaches it (or, for the popups that only the end of a level opens, shown as that end
// shows them). `open` runs on a fresh harness whose store and language are already set.
struct WalkStop {
    std::string name;
    std::function<void(GameHarness&)> open;
};

// Every scene of the game: splash, loading, the menu with each panel and each state of the daily
// button, the level map, the info card, the game scene (classic and daily) with each popup, and the
// three lessons.
const std::vector<WalkStop>& WalkStops();

}  // namespace test
