// The selection colours as players with each kind of colour blindness see them. A selected bubble
// must stand out from the resting ones and a found word's cells from the empty ones, for every
// palette a level may draw; the colour-blind palettes must manage that under all three deficiencies.
//
// Simulation: Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for Simulation
// of Color Vision Deficiency", the matrices for severity 1.0 (full protanopia, deuteranopia,
// tritanopia), applied to linear RGB. Distance: CIE76 ΔE in CIELAB (D65).
//
// Threshold ΔE 20: about ten times a just-noticeable difference (≈ 2.3). Two patches this far apart
// are told apart at a glance even when small and not side by side (a cell among a row of cells, a
// bubble among a cloud), which is how they are met in play; ΔE 10 only holds side by side.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/CircleObjectPalette.h"
#include "content/Constants.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/ScreenKit.h"
#include "support/game/GameHarness.h"

namespace {

using engine::Color;
using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

constexpr double kThreshold = 20;

struct Deficiency {
    const char* name;
    Matrix m;
};

const Deficiency kDeficiencies[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec Linear(Color c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
}

Vec Simulate(const Vec& rgb, const Matrix& m) {
    Vec out{};
    for (int i = 0; i < 3; ++i) {
        const double v = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
        out[i] = v < 0 ? 0 : (v > 1 ? 1 : v);
    }
    return out;
}

Vec Lab(const Vec& rgb) {
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(Color a, Color b, const Matrix& m) {
    const Vec la = Lab(Simulate(Linear(a), m)), lb = Lab(Simulate(Linear(b), m));
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

double Luminance(Color c) {
    const Vec l = Linear(c);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent face over what is behind it, as the renderer blends it.
Color Over(Color face, Color behind) {
    return {face.r * face.a + behind.r * (1 - face.a), face.g * face.a + behind.g * (1 - face.a),
            face.b * face.a + behind.b * (1 - face.a), 1};
}

// The colours the selection is seen against, taken from the game scene as it is built: an empty
// cell's face and a resting bubble's shell over the night sky.
struct Backdrop {
    Color emptyCell;
    Color restingBubble;
};

Backdrop FromTheGameScene() {
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Load("GameScene");
    Backdrop backdrop{};
    auto* cell = game.Find("WordCell");
    auto* bubble = game.Find("CircleWordObject");
    EXPECT_NE(cell, nullptr);
    EXPECT_NE(bubble, nullptr);
    if (cell) backdrop.emptyCell = cell->Get<engine::Image>()->color;
    if (bubble)
        backdrop.restingBubble = Over(bubble->Get<engine::SpriteRenderer>()->color, screenkit::kNight);
    return backdrop;
}

const Backdrop& Behind() {
    static const Backdrop backdrop = FromTheGameScene();
    return backdrop;
}

struct Shortfall {
    std::size_t palette;
    std::string deficiency;
    std::string against;
    bool operator==(const Shortfall&) const = default;
};

std::vector<Shortfall> ShortfallsOf(const std::vector<CircleObjectPalette>& palettes) {
    std::vector<Shortfall> out;
    for (std::size_t p = 0; p < palettes.size(); ++p)
        for (const auto& d : kDeficiencies) {
            if (DeltaE(palettes[p].circleColor, Behind().emptyCell, d.m) < kThreshold)
                out.push_back({p, d.name, "empty cell"});
            if (DeltaE(palettes[p].circleColor, Behind().restingBubble, d.m) < kThreshold)
                out.push_back({p, d.name, "resting bubble"});
        }
    return out;
}

std::string Describe(const std::vector<Shortfall>& list) {
    std::string s;
    for (const auto& f : list)
        s += std::to_string(f.palette) + " " + f.deficiency + " vs " + f.against + "; ";
    return s;
}

}  // namespace

// The model itself: for each deficiency a pair of colours that a normal eye tells apart at once
// (ΔE above 40) comes within a just-visible step for that deficiency, and stays apart for the others
// where the pair does not lie on their confusion lines.
TEST(ColourVisionModel, MergesEachDeficiencysConfusionPair) {
    struct Pair {
        Color a, b;
        int merged;  // the deficiency under which they merge
    };
    const Pair pairs[] = {{Color::Hex(0xf07028), Color::Hex(0x7f8a2a), 1},   // orange and olive
                          {Color::Hex(0xc0562c), Color::Hex(0x7f8a2a), 2},   // rust and olive
                          {Color::Hex(0x3f8fd0), Color::Hex(0x3fa39a), 3}};  // azure and teal
    for (const auto& pair : pairs) {
        SCOPED_TRACE(kDeficiencies[pair.merged].name);
        EXPECT_GT(DeltaE(pair.a, pair.b, kDeficiencies[0].m), 40);
        EXPECT_LT(DeltaE(pair.a, pair.b, kDeficiencies[pair.merged].m), 10);
    }
    // Red-green confusions stay apart for the blue-yellow deficiency, and the other way round.
    EXPECT_GT(DeltaE(pairs[0].a, pairs[0].b, kDeficiencies[3].m), 40);
    EXPECT_GT(DeltaE(pairs[2].a, pairs[2].b, kDeficiencies[1].m), 30);
}

TEST(CircleObjectPalette, ColourBlindFacesStandOutUnderEveryDeficiency) {
    const auto shortfalls = ShortfallsOf(CircleObjectPalette::ColorBlind());
    EXPECT_TRUE(shortfalls.empty()) << Describe(shortfalls);
}

// Why the option exists: four of the everyday pastels fade into an empty cell for one deficiency each,
// so a found word could not be told from an empty one by its colour.
TEST(CircleObjectPalette, EverydayPastelsFadeIntoEmptyCellsForSomePlayers) {
    const std::vector<Shortfall> expected{{2, "protanopia", "empty cell"},
                                          {4, "deuteranopia", "empty cell"},
                                          {5, "tritanopia", "empty cell"},
                                          {6, "tritanopia", "empty cell"}};
    EXPECT_EQ(ShortfallsOf(CircleObjectPalette::Standard()), expected)
        << Describe(ShortfallsOf(CircleObjectPalette::Standard()));
}

// Strong hues must not cost readability: the bubble's letters and the grid's dark ink on a found cell.
TEST(CircleObjectPalette, LettersOnEveryFaceStayReadable) {
    for (const auto* palettes : {&CircleObjectPalette::Standard(), &CircleObjectPalette::ColorBlind()})
        for (const auto& p : *palettes) {
            EXPECT_GE(Contrast(p.textColor, p.circleColor), 4.5);
            EXPECT_GE(Contrast(screenkit::kInk, p.circleColor), 4.5);
        }
}

// A level draws one of these faces for its selection, its input field and its found words, so two
// of them never share a board; they are still kept as far apart as a face and what is behind it,
// so that the levels' colours read as different colours under every deficiency, as they do for
// everyone else.
TEST(CircleObjectPalette, ColourBlindFacesStayApartFromEachOther) {
    const auto& palettes = CircleObjectPalette::ColorBlind();
    std::string close;
    for (std::size_t a = 0; a < palettes.size(); ++a)
        for (std::size_t b = a + 1; b < palettes.size(); ++b)
            for (const auto& d : kDeficiencies) {
                const double distance = DeltaE(palettes[a].circleColor, palettes[b].circleColor, d.m);
                if (distance < kThreshold)
                    close += std::to_string(a) + " and " + std::to_string(b) + " " + d.name + " ΔE " +
                             std::to_string(distance) + "; ";
            }
    EXPECT_TRUE(close.empty()) << close;
}
