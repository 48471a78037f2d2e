// How far a label may grow: its lines within the box's height, no word wider than the box, never
// smaller than the size the screen wrote it with; and, drawn with the game's typeface, the grown
// letters stay inside the box.
#include "screens/LargerText.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

struct FitCase {
    const char* name;
    std::string text;
    float base;
    engine::Vec2 box;
    float expectedMin;  // the fitted size lies in [expectedMin, expectedMax]
    float expectedMax;
};

class LabelFit : public testing::TestWithParam<FitCase> {};

TEST_P(LabelFit, GrowsAsFarAsTheBoxAllows) {
    const auto& c = GetParam();
    const float size = LargerText::FittedSize(c.text, c.base, c.box, 1.25f);
    EXPECT_GE(size, c.expectedMin);
    EXPECT_LE(size, c.expectedMax);
    EXPECT_GE(size, c.base);
    if (size > c.base) {
        EXPECT_TRUE(LargerText::Fits(c.text, size, c.box));
        // As large as it goes: one step more would not fit, would pass the option's scale, or would
        // break a caption of one line in two.
        const engine::Rect box{{-c.box.x / 2, -c.box.y / 2}, {c.box.x / 2, c.box.y / 2}};
        auto lineHeights = [&](float at) {
            return LargerText::InkRect(c.text, at, box, engine::TextAnchor::MiddleCenter).Size().y / at;
        };
        const bool breaksInTwo = lineHeights(size + 1) > lineHeights(c.base) + 0.01f;
        EXPECT_TRUE(size + 1 > std::floor(c.base * 1.25f) || !LargerText::Fits(c.text, size + 1, c.box) ||
                    breaksInTwo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LargerText, LabelFit,
    testing::Values(
        // Room to spare: the full scale.
        FitCase{"ShortWordInAWideBox", "Oyna", 76, {700, 190}, 95, 95},
        // One line in a box just taller than the text: the height stops it.
        FitCase{"OneLetterInACell", "Ş", 40, {56, 56}, 41, 47},
        // A word that already fills its box keeps its size rather than breaking.
        FitCase{"AWordThatFillsItsBox", "ACHIEVEMENTS", 50, {400, 80}, 50, 50},
        // A paragraph may take more lines as it grows, as long as they fit under each other.
        FitCase{"AParagraphWithRoomBelow",
                "You finished today's puzzles! New ones are waiting for you tomorrow.",
                42,
                {820, 400},
                52,
                52},
        FitCase{"AParagraphWithNoRoomBelow",
                "You finished today's puzzles! New ones are waiting for you tomorrow.",
                42,
                {820, 100},
                42,
                42},
        // A caption on one line grows only as far as it stays on one line.
        FitCase{"ACaptionKeepsToOneLine", "Done for today", 56, {540, 160}, 57, 62},
        // An explicit line break counts as a line.
        FitCase{"TwoLinesByABreak", "GÜNLÜK\nBULMACA", 40, {400, 100}, 40, 42},
        FitCase{"NothingToShow", "", 40, {100, 100}, 40, 40},
        // A label without a box (laid out by a group that has not run) is left alone.
        FitCase{"NoBox", "Ses", 50, {0, 0}, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LargerText, NoScaleNoChange) {
    EXPECT_EQ(LargerText::FittedSize("Oyna", 76, {700, 190}, 1.0f), 76);
}

}  // namespace

namespace {

// Label boxes as the screens give them, with the size written for each.
struct Shape {
    engine::Vec2 box;
    float base;
};
// The last is a caption beside its icon on a wide button (the menu's daily button).
constexpr Shape kShapes[] = {
    {{380, 80}, 42}, {{660, 110}, 46}, {{400, 100}, 40}, {{820, 240}, 42}, {{540, 160}, 56}};
constexpr float kMargin = 24;  // clear space round each box on the test picture

std::vector<std::string> EveryPhrase() {
    std::vector<std::string> phrases;
    for (const char* lang : {"TR", "EN"}) {
        std::ifstream file(std::filesystem::path(TESS_ASSETS_DIR) / "Localization" /
                           (std::string(lang) + ".json"));
        const auto table = nlohmann::json::parse(file, nullptr, false);
        EXPECT_TRUE(table.is_object()) << lang;
        if (!table.is_object()) continue;
        for (const auto& [name, text] : table.items())
            if (text.is_string() && !text.get<std::string>().empty())
                phrases.push_back(text.get<std::string>());
    }
    return phrases;
}

}  // namespace

// The estimate against the typeface itself: every phrase of both languages, grown as far as the
// estimate lets it in each kind of box, draws no ink outside its box. White bold letters on black,
// each box with clear space round it, so any lit pixel in that space is a letter that spilled out.
TEST(LargerText, GrownPhrasesDrawInsideTheirBoxes) {
    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
    rt.RegisterScene("Empty", [](engine::Scene&) {});
    rt.LoadImmediately("Empty");
    engine::Canvas& canvas = engine::Canvas::Create(*rt.ActiveScene());
    engine::OffscreenRenderer out{1080, 1920};
    ASSERT_TRUE(out.Ok());
    auto& sky = rt.ActiveScene()->Create("Sky", canvas.Owner());
    sky.Add<engine::RectTransform>().size = {1080, 1920};
    sky.Add<engine::Image>().color = engine::Color::Black();

    struct Placed {
        engine::Text* text;
        engine::Vec2 at;  // the box's centre in design pixels, from the picture's centre
    };
    const auto phrases = EveryPhrase();
    ASSERT_GT(phrases.size(), 50u);
    int grown = 0;
    for (const Shape& shape : kShapes) {
        const float cellW = shape.box.x + 2 * kMargin, cellH = shape.box.y + 2 * kMargin;
        const int columns = static_cast<int>(1080 / cellW), rows = static_cast<int>(1920 / cellH);
        std::size_t next = 0;
        while (next < phrases.size()) {
            std::vector<engine::SceneObject*> made;
            std::vector<Placed> placed;
            for (int slot = 0; slot < columns * rows && next < phrases.size(); ++next) {
                const std::string& phrase = phrases[next];
                const float size = LargerText::FittedSize(phrase, shape.base, shape.box, 1.25f);
                if (size <= shape.base) continue;  // not grown here: what the screen wrote stays
                ++grown;
                const int column = slot % columns, row = slot / columns;
                ++slot;
                const engine::Vec2 at{-540 + cellW * (static_cast<float>(column) + 0.5f),
                                      960 - cellH * (static_cast<float>(row) + 0.5f)};
                auto& label = rt.ActiveScene()->Create("Label", canvas.Owner());
                label.GetTransform().localPosition = {at.x, at.y, 0};
                label.Add<engine::RectTransform>().size = shape.box;
                auto& text = label.Add<engine::Text>();
                text.text = phrase;
                text.fontSize = size;
                text.bold = true;
                text.color = engine::Color::White();
                made.push_back(&label);
                placed.push_back({&text, at});
            }
            out.DrawFrame(rt);
            for (const Placed& p : placed) {
                // Anti-aliased edges may touch the box's own border: look from two pixels out.
                const int left = static_cast<int>(540 + p.at.x - shape.box.x / 2) - 2;
                const int right = static_cast<int>(540 + p.at.x + shape.box.x / 2) + 2;
                const int top = static_cast<int>(960 - p.at.y - shape.box.y / 2) - 2;
                const int bottom = static_cast<int>(960 - p.at.y + shape.box.y / 2) + 2;
                int spilled = 0;
                for (int y = top - static_cast<int>(kMargin) + 4; y < bottom + static_cast<int>(kMargin) - 4;
                     ++y)
                    for (int x = left - static_cast<int>(kMargin) + 4;
                         x < right + static_cast<int>(kMargin) - 4; ++x) {
                        if (x >= left && x <= right && y >= top && y <= bottom) continue;
                        if (x < 0 || y < 0 || x >= out.Width() || y >= out.Height()) continue;
                        if (out.PixelAt(x, y).g > 0.5f) ++spilled;
                    }
                EXPECT_EQ(spilled, 0) << "\"" << p.text->text << "\" at " << p.text->fontSize << " in "
                                      << shape.box.x << "x" << shape.box.y;
            }
            for (auto* label : made) label->SetActive(false);  // out of the next picture
        }
    }
    EXPECT_GT(grown, 100);
}

// A price beside its gem: the caption's box reaches a little under the icon, which the letters
// clear at the written size. Grown, they stop short of the icon, as far as the box alone would let
// them go otherwise; a caption that already touched its neighbour keeps its size.
TEST(LargerText, StopsShortOfTheIconBesideIt) {
    const engine::Rect box{{-80, -35}, {80, 35}};
    const std::vector<engine::Rect> gem{{{-119, -23}, {-73, 23}}};
    const float alone = LargerText::FittedSize("+150", 40, box, 1.25f, engine::TextAnchor::MiddleCenter, {});
    const float beside =
        LargerText::FittedSize("+150", 40, box, 1.25f, engine::TextAnchor::MiddleCenter, gem);
    EXPECT_EQ(alone, 50);
    EXPECT_GT(beside, 40);
    EXPECT_LT(beside, alone);
    const engine::Rect ink = LargerText::InkRect("+150", beside, box, engine::TextAnchor::MiddleCenter);
    EXPECT_GE(ink.min.x, gem[0].max.x - 1);
    // Left-aligned against the icon from the start: nothing to gain without running into it.
    EXPECT_EQ(LargerText::FittedSize("+150", 40, box, 1.25f, engine::TextAnchor::MiddleLeft, gem), 40);
}

// Every phrase of both languages that the typeface lays out on one line in a box at the size
// written for it is still one line there once grown, and its line no taller than the box, as the
// renderer measures them: it breaks a label only when the whole is wider than the box.
TEST(LargerText, OneLinePhrasesStayOnOneLine) {
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.Ok());
    auto measure = [&](const std::string& phrase, float size, int& height) {
        TTF_Font* font = fonts.Get(static_cast<int>(std::lround(size)), true);
        int width = 0;
        if (font) TTF_SizeUTF8(font, phrase.c_str(), &width, &height);
        if (font) height = TTF_FontHeight(font);
        return width;
    };
    int held = 0;
    for (const Shape& shape : kShapes)
        for (const std::string& phrase : EveryPhrase()) {
            if (phrase.find('\n') != std::string::npos) continue;
            int baseHeight = 0;
            if (measure(phrase, shape.base, baseHeight) > std::lround(shape.box.x)) continue;
            ++held;
            const float size = LargerText::FittedSize(phrase, shape.base, shape.box, 1.25f);
            int height = 0;
            EXPECT_LE(measure(phrase, size, height), std::lround(shape.box.x))
                << "\"" << phrase << "\" at " << size << " in " << shape.box.x << "x" << shape.box.y;
            EXPECT_LE(height, std::max(static_cast<float>(baseHeight), shape.box.y))
                << "\"" << phrase << "\"";
        }
    EXPECT_GT(held, 100);
}
