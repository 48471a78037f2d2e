/*
 * Paints the named sprites in code, from distance functions. PaintAll hands the registry a name
 * and a painter for each sprite; the painter gets an empty bitmap from Make, lays shapes onto it
 * one after another and returns it by value. Later shapes cover earlier ones, so shadows and lips
 * come first and gloss comes late. A shape is a function of x and y that is negative inside: the
 * smaller of two distances joins shapes, the larger keeps their overlap, and the larger of one and
 * another negated cuts the second out of the first. The painters share no mutable state, so their
 * order does not matter.
 */
#include "platform/render/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using sdf::Box;
using sdf::Circle;
using sdf::Polygon;
using sdf::Ring;
using sdf::Segment;

constexpr float kPi = std::numbers::pi_v<float>;

// With lightness 0 and a low alpha this gives the translucent black of the drop shadows; with
// lightness 1 and a partial alpha, the gloss.
Color Grey(float l, float a = 1) {
    return {l, l, l, a};
}
// Eases from 0 at e0 to 1 at e1, flat at both ends, and stays at 0 or 1 outside. e0 and e1 must
// differ, or the division has no range to work with. Smooth(10, 118, 37) has t = 0.25 and gives
// 0.0625 * 2.5 = 0.156.
float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Alpha is blended along with the colour, so both ends need the alpha the result should have.
// Callers pass a t between 0 and 1.
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A border of 0 marks a sprite without one. Where a painter sets it, twice the border stays below
// the shorter side: Bar has 2 * 30 = 60 of its 64 rows, which leaves 4 in the middle.
Sprite Make(const char* name, int w, int h, int border = 0) {
    Sprite s;
    s.name = name;
    s.pixels = Bitmap(w, h);
    s.border = border;
    return s;
}

// A glossy sphere: light from the upper left, a darker rim, a soft highlight.
Sprite Bubble() {
    Sprite s = Make("Bubble", 192, 192);
    Bitmap& b = s.pixels;
    const float c = 96, r = 86;
    b.Fill([&](float x, float y) { return Circle(x, y, c, c + 5, r); }, Grey(0, 0.22f), 8);
    b.Fill([&](float x, float y) { return Circle(x, y, c, c, r); },
           [&](float x, float y) {
               // d runs from 0 at the centre to 1 at the rim, while lit measures from a light
               // point up and to the left, about (66, 62). The light point gets 0.94, the centre
               // about 0.89, and the lower right rim, where both darkenings add up, about 0.64.
               float d = std::hypot(x - c, y - c) / r;
               float lit = std::hypot(x - (c - 0.35f * r), y - (c - 0.4f * r)) / (1.6f * r);
               return Grey(0.94f - 0.2f * Smooth(0.0f, 1.0f, lit) - 0.1f * Smooth(0.82f, 1.0f, d));
           });
    b.Fill(
        [&](float x, float y) {
            // Dividing dx by 1.5 widens the highlight into an ellipse, about 25.8 pixels to either
            // side and 17.2 up and down. Horizontal distances shrink by the same factor, so its
            // soft edge is also wider sideways.
            float dx = (x - (c - 0.32f * r)) / 1.5f, dy = y - (c - 0.52f * r);
            return std::hypot(dx, dy) - 0.2f * r;
        },
        Grey(1, 0.75f), 10);
    b.Fill([&](float x, float y) { return Circle(x, y, c + 0.42f * r, c + 0.45f * r, 0.1f * r); },
           Grey(1, 0.35f), 6);
    return s;
}

// A plain soft disc, for dots, glows and flat circles.
Sprite Disc(const char* name, int size, float soft) {
    Sprite s = Make(name, size, size);
    // The radius gives up the soft edge and one more pixel, so the fade ends inside the square
    // instead of being cut off. At size 128 and soft 1.5 it is 64 - 2.5 = 61.5; soft has to stay
    // well below half the size.
    float c = size / 2.0f;
    s.pixels.Fill([&](float x, float y) { return Circle(x, y, c, c, c - soft - 1); }, Grey(1), soft);
    return s;
}

Sprite Glow() {
    Sprite s = Make("Glow", 128, 128);
    // Only alpha fades, from 1 at the centre through 0.5 at 31 pixels to 0 at 62. The fade ends
    // exactly at the circle's radius, so no edge shows there; change the two 62s together.
    s.pixels.Fill([](float x, float y) { return Circle(x, y, 64, 64, 62); },
                  [](float x, float y) { return Grey(1, 1 - Smooth(0, 62, std::hypot(x - 64, y - 64))); }, 1);
    return s;
}

// A letter cell: a rounded tile with a darker lip below, so a row of them reads as raised.
Sprite Cell() {
    Sprite s = Make("Cell", 128, 128, 40);
    Bitmap& b = s.pixels;
    // The lip reaches down to y = 68 + 58 = 126 and the face drawn over it only to 62 + 56 = 118,
    // so 8 rows of the darker grey stay visible below.
    b.Fill([](float x, float y) { return Box(x, y, 64, 68, 58, 58, 26); }, Grey(0.72f));
    b.Fill([](float x, float y) { return Box(x, y, 64, 62, 58, 56, 26); },
           [](float, float y) { return Grey(1.0f - 0.1f * Smooth(10, 118, y)); });
    b.Outline([](float x, float y) { return Box(x, y, 64, 62, 58, 56, 26); }, 2.5f, Grey(0.82f, 0.8f));
    return s;
}

// A button: pill body with a vertical gradient, a gloss band on top and a lip below.
Sprite Button() {
    Sprite s = Make("Button", 256, 128, 56);
    Bitmap& b = s.pixels;
    // Same layering as the cell, with a deeper lip: this body ends at y = 126, the face at 114,
    // leaving 12 rows. The gloss must follow the face, which would otherwise cover it.
    b.Fill([](float x, float y) { return Box(x, y, 128, 70, 124, 56, 52); }, Grey(0.62f));
    b.Fill([](float x, float y) { return Box(x, y, 128, 60, 124, 54, 52); },
           [](float, float y) { return Grey(1.0f - 0.16f * Smooth(8, 114, y)); });
    b.Fill([](float x, float y) { return Box(x, y, 128, 34, 104, 18, 18); }, Grey(1, 0.35f), 6);
    return s;
}

Sprite Panel() {
    Sprite s = Make("Panel", 128, 128, 48);
    Bitmap& b = s.pixels;
    // The shadow has the body's size but sits 5 pixels lower, so it shows mainly along the bottom
    // edge.
    b.Fill([](float x, float y) { return Box(x, y, 64, 67, 60, 58, 36); }, Grey(0, 0.18f), 5);
    b.Fill([](float x, float y) { return Box(x, y, 64, 62, 60, 58, 36); },
           [](float, float y) { return Grey(1.0f - 0.05f * Smooth(0, 128, y)); });
    b.Outline([](float x, float y) { return Box(x, y, 64, 62, 60, 58, 36); }, 3, Grey(0.86f));
    return s;
}

// Progress bars: a pill track with an inset shade; the fill uses the same shape.
Sprite Bar() {
    Sprite s = Make("Bar", 128, 64, 30);
    Bitmap& b = s.pixels;
    // Unlike the raised sprites this one is darker at the top, 0.86, and reaches full white at y =
    // 40, which makes the track look sunken.
    b.Fill([](float x, float y) { return Box(x, y, 64, 32, 62, 30, 30); },
           [](float, float y) { return Grey(0.86f + 0.14f * Smooth(4, 40, y)); });
    b.Fill([](float x, float y) { return Box(x, y, 64, 22, 50, 7, 7); }, Grey(1, 0.4f), 4);
    return s;
}

Sprite Gem() {
    Sprite s = Make("Gem", 128, 128);
    Bitmap& b = s.pixels;
    // The facets below repeat these corners and share (48, 52) and (80, 52) among themselves.
    // Moving a corner means changing it in each polygon that uses it, or gaps and overlaps appear.
    std::vector<Vec2> outline{{34, 24}, {94, 24}, {120, 52}, {64, 118}, {8, 52}};
    // Subtracting 1 from a distance moves the edge outwards by a pixel, so the shadow is slightly
    // larger than the gem.
    b.Fill([&](float x, float y) { return Polygon(x, y, outline) - 1; }, Grey(0, 0.2f), 6);
    // This colour is more than an underlay: no facet covers the triangle (80, 52), (120, 52), (64,
    // 118), so it is what shows at the lower right, as the darkest side.
    b.Fill([&](float x, float y) { return Polygon(x, y, outline); }, Color::Hex(0x1f9bd1));
    // Facets, lighter toward the light.
    b.Fill(
        [](float x, float y) {
            return Polygon(x, y, {{34, 24}, {94, 24}, {80, 52}, {48, 52}});
        },
        Color::Hex(0x8fe3ff));
    b.Fill(
        [](float x, float y) {
            return Polygon(x, y, {{34, 24}, {48, 52}, {8, 52}});
        },
        Color::Hex(0x5cc8f2));
    b.Fill(
        [](float x, float y) {
            return Polygon(x, y, {{94, 24}, {120, 52}, {80, 52}});
        },
        Color::Hex(0x3aaee0));
    b.Fill(
        [](float x, float y) {
            return Polygon(x, y, {{8, 52}, {48, 52}, {64, 118}});
        },
        Color::Hex(0x2aa8de));
    b.Fill(
        [](float x, float y) {
            return Polygon(x, y, {{48, 52}, {80, 52}, {64, 118}});
        },
        Color::Hex(0x47bdea));
    b.Fill([](float x, float y) { return Segment(x, y, 42, 32, 60, 32, 3); }, Grey(1, 0.8f));
    return s;
}

// Ten points, 36 degrees apart, alternate between the outer and the inner radius. The walk starts
// at -pi/2, which is straight up because y grows downwards. For (64, 68, 60, 26) the first point
// is (64, 8) and the second about (79.3, 47).
std::vector<Vec2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = -kPi / 2 + i * kPi / 5;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

Sprite Star(const char* name, Color top, Color bottom, Color edge) {
    Sprite s = Make(name, 128, 128);
    Bitmap& b = s.pixels;
    auto pts = StarPoints(64, 68, 60, 26);
    auto shape = [&](float x, float y) { return Polygon(x, y, pts); };
    b.Fill([&](float x, float y) { return Polygon(x, y + 4, pts); }, Grey(0, 0.2f), 5);
    b.Fill(shape, [&](float, float y) { return Mix(top, bottom, Smooth(10, 120, y)); });
    b.Outline(shape, 4, edge);
    b.Fill([](float x, float y) { return Segment(x, y, 52, 50, 62, 36, 4); }, Grey(1, 0.55f), 2);
    return s;
}

// One slice of the reward wheel: the tip at the bottom centre, 45 degrees wide.
Sprite WheelSlice() {
    const float r = 240, half = kPi / 8;
    // The widest part of the slice is the chord between its two outer corners: 2 * 240 * sin(22.5
    // degrees) = 183.7, rounded up to 184, plus 4 for a margin of 2 on either side, makes 188.
    const int w = static_cast<int>(std::ceil(2 * r * std::sin(half))) + 4;
    Sprite s = Make("WheelSlice", w, static_cast<int>(r) + 4);
    Bitmap& b = s.pixels;
    // The tip lies 2 pixels above the bottom edge, so the arc's highest point is at y = 2. Code
    // that turns slices about their tip has to use this point, not the bitmap's edge.
    const float tipX = w / 2.0f, tipY = r + 2;
    auto wedge = [=](float x, float y) {
        // dy is flipped so that up is positive, and the absolute dx below lets one test serve both
        // straight sides.
        float dx = x - tipX, dy = tipY - y;
        float radial = std::hypot(dx, dy) - r;
        float ang = std::atan2(std::abs(dx), dy);  // 0 straight up
        // The angle beyond the side is multiplied by the distance from the tip, which turns
        // radians into pixels. Without that it could not be compared with radial, and the edge and
        // outline would vary in width along the side.
        float side = (ang - half) * std::hypot(dx, dy);
        return std::max(radial, side);
    };
    b.Fill(wedge, [=](float x, float y) {
        float d = std::hypot(x - tipX, tipY - y) / r;
        return Grey(0.84f + 0.16f * Smooth(0.1f, 0.9f, d));
    });
    b.Outline(wedge, 3, Grey(0.7f, 0.9f));
    return s;
}

Sprite WheelRim() {
    Sprite s = Make("WheelRim", 256, 256);
    Bitmap& b = s.pixels;
    b.Fill([](float x, float y) { return Ring(x, y, 128, 128, 118, 8); }, Grey(0.95f));
    for (int i = 0; i < 16; ++i) {
        // Sixteen studs sit 22.5 degrees apart on the ring's own radius of 118, which makes two
        // for each 45-degree slice.
        float a = i * kPi / 8;
        float cx = 128 + 118 * std::cos(a), cy = 128 + 118 * std::sin(a);
        b.Fill([=](float x, float y) { return Circle(x, y, cx, cy, 4); }, Grey(0.7f));
    }
    return s;
}

Sprite Pointer() {
    Sprite s = Make("WheelPointer", 96, 128);
    Bitmap& b = s.pixels;
    std::vector<Vec2> pts{{8, 10}, {88, 10}, {48, 120}};
    // Sampling the shape at y - 4 draws it 4 pixels lower: the shadow's tip lands at y = 124,
    // still inside the 128 rows.
    b.Fill([&](float x, float y) { return Polygon(x, y - 4, pts); }, Grey(0, 0.25f), 5);
    // The brightness changes abruptly at x = 48, the line through the tip, so the pointer looks
    // folded along its middle.
    b.Fill([&](float x, float y) { return Polygon(x, y, pts) + 0; },
           [](float x, float) { return Grey(x < 48 ? 1.0f : 0.86f); });
    return s;
}

// The tutorial's pointing hand: a finger up, the palm below, an outline all round.
Sprite Hand() {
    Sprite s = Make("Hand", 128, 160);
    Bitmap& b = s.pixels;
    // The four parts are joined into one distance before anything is drawn. That lets the outline
    // follow the whole hand; outlining the parts singly would draw lines across the palm.
    auto shape = [](float x, float y) {
        float finger = Segment(x, y, 54, 22, 54, 90, 15);
        float palm = Box(x, y, 70, 112, 38, 36, 20);
        float thumb = Segment(x, y, 30, 100, 22, 82, 12);
        float knuckles = Segment(x, y, 76, 80, 100, 80, 13);
        return std::min({finger, palm, thumb, knuckles});
    };
    b.Fill([&](float x, float y) { return shape(x - 3, y - 4); }, Grey(0, 0.2f), 5);
    b.Fill(shape, [](float x, float) {
        return Mix(Color::Hex(0xffe3c8), Color::Hex(0xf1bf98), Smooth(20, 110, x));
    });
    b.Outline(shape, 4, Color::Hex(0x8a5a3c));
    b.Fill([](float x, float y) { return Segment(x, y, 48, 30, 48, 56, 3); }, Grey(1, 0.5f), 2);
    return s;
}

// A switch's track in its own colours, so on and off differ in more than the knob: on is green with
// a bar where the knob has left, off is grey with a ring there.
Sprite SwitchTrack(const char* name, bool on) {
    Sprite s = Make(name, 220, 100);
    Bitmap& b = s.pixels;
    const Color face = on ? Color::Hex(0x168068) : Color::Hex(0x5a5f8c);
    auto track = [](float x, float y) { return Box(x, y, 110, 50, 108, 48, 48); };
    // The face moves at most 18 percent of the way to black, reached at y = 96. The black is
    // opaque because Mix blends alpha too, and a transparent one would thin the track towards the
    // bottom.
    b.Fill(track, [&](float, float y) { return Mix(face, Grey(0, 1), 0.18f * Smooth(10, 96, y)); });
    b.Outline(track, 3, Grey(1, 0.35f));
    // The two marks mirror each other about the track's centre at x = 110: the bar is 58 to the
    // left, at 52, and the ring 58 to the right, at 168.
    if (on)
        b.Fill([](float x, float y) { return Segment(x, y, 52, 30, 52, 70, 6); }, Grey(1));
    else
        b.Fill([](float x, float y) { return Ring(x, y, 168, 50, 17, 5); }, Grey(1));
    return s;
}

Sprite SwitchKnob() {
    Sprite s = Make("SwitchKnob", 96, 96);
    Bitmap& b = s.pixels;
    b.Fill([](float x, float y) { return Circle(x, y, 48, 51, 42); }, Grey(0, 0.25f), 5);
    b.Fill([](float x, float y) { return Circle(x, y, 48, 48, 42); },
           [](float, float y) { return Grey(1.0f - 0.08f * Smooth(8, 90, y)); });
    return s;
}

// White icons on a transparent 128 x 128 square, tinted by the image colour.
Sprite Icon(const char* name, const Bitmap::Distance& shape) {
    Sprite s = Make(name, 128, 128);
    s.pixels.Fill(shape, Grey(1));
    return s;
}

// Joins a shaft from a to b with a triangular head whose point is b. The two ends must differ,
// since the direction is divided by their distance. For the back arrow, (104, 64) to (22, 64), the
// direction is (-1, 0), the shaft stops at x = 35.2, and the head's rear corners are (44, 46.4)
// and (44, 81.6).
float Arrow(float x, float y, float ax, float ay, float bx, float by, float w) {
    float dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    float ux = dx / len, uy = dy / len;
    float head = 22;
    // The shaft ends 13.2 pixels before b, inside the head, so that its thickness does not blunt
    // the point.
    float shaft = Segment(x, y, ax, ay, bx - ux * head * 0.6f, by - uy * head * 0.6f, w);
    std::vector<Vec2> tri{{bx, by},
                          {bx - ux * head - uy * head * 0.8f, by - uy * head + ux * head * 0.8f},
                          {bx - ux * head + uy * head * 0.8f, by - uy * head - ux * head * 0.8f}};
    return std::min(shaft, Polygon(x, y, tri));
}

// Each name appears twice, as the registry's key and as the sprite's own name, and the two have to
// be kept equal by hand.
void AddIcons(SpriteRegistry& reg) {
    reg.Add("IconPlay", [] {
        return Icon("IconPlay", [](float x, float y) {
            return Polygon(x, y, {{40, 24}, {108, 64}, {40, 104}}) - 4;
        });
    });
    reg.Add("IconClose", [] {
        return Icon("IconClose", [](float x, float y) {
            return std::min(Segment(x, y, 32, 32, 96, 96, 11), Segment(x, y, 96, 32, 32, 96, 11));
        });
    });
    reg.Add("IconBack", [] {
        return Icon("IconBack", [](float x, float y) { return Arrow(x, y, 104, 64, 22, 64, 10); });
    });
    // Play again: an arrow that runs round most of a circle and comes back to its start, unlike
    // the straight arrow of "back".
    reg.Add("IconReplay", [] {
        return Icon("IconReplay", [](float x, float y) {
            const float a = std::atan2(y - 66, x - 64);  // y grows downwards: -pi/2 is straight up
            const float arc = std::abs(std::hypot(x - 64, y - 66) - 38) - 8;
            // The gap runs clockwise from the top to the upper right; the head points into it.
            const float gap = std::max(-kPi / 2 - a, a + kPi / 4) * 38;
            // The base of the head is centred on (58, 28), level with the top of the ring at 66 -
            // 38 = 28, so the head continues the stroke.
            std::vector<Vec2> head{{58, 8}, {58, 48}, {88, 28}};
            // gap is negative between -90 and -45 degrees, and negating it cuts that sector out of
            // the ring. At -67.5 degrees gap is about -14.9, so the pixel counts as 14.9 outside;
            // at 0 degrees it is about +29.8 and the ring stays. The factor 38 turns radians into
            // pixels along the ring. The head is joined after the cut, which would otherwise
            // remove part of it.
            return std::min(std::max(arc, -gap), Polygon(x, y, head));
        });
    });
    reg.Add("IconCheck", [] {
        return Icon("IconCheck", [](float x, float y) {
            return std::min(Segment(x, y, 24, 66, 52, 94, 11), Segment(x, y, 52, 94, 106, 34, 11));
        });
    });
    reg.Add("IconMusic", [] {
        return Icon("IconMusic", [](float x, float y) {
            float notes = std::min(Circle(x, y, 38, 96, 16), Circle(x, y, 92, 84, 16));
            float stems = std::min(Segment(x, y, 52, 96, 52, 28, 5), Segment(x, y, 106, 84, 106, 18, 5));
            float beam = Segment(x, y, 52, 30, 106, 20, 9);
            return std::min({notes, stems, beam});
        });
    });
    reg.Add("IconSound", [] {
        return Icon("IconSound", [](float x, float y) {
            float body = Polygon(x, y, {{14, 48}, {40, 48}, {70, 20}, {70, 108}, {40, 80}, {14, 80}}) - 2;
            float waves = std::min(Ring(x, y, 66, 64, 26, 5), Ring(x, y, 66, 64, 46, 5));
            // Two cuts turn the full rings into sound waves: only the part right of x = 80 is
            // kept, then only the rows from 28 to 100. The body is joined afterwards and so is not
            // cut.
            waves = std::max(waves, -(x - 80));
            waves = std::max(waves, std::abs(y - 64) - 36);
            return std::min(body, waves);
        });
    });
    reg.Add("IconSettings", [] {
        return Icon("IconSettings", [](float x, float y) {
            float a = std::atan2(y - 64, x - 64);
            // cos(8 * a) peaks eight times in a turn, giving eight teeth. The narrow Smooth range
            // flattens the wave into tops at radius 56 and valleys at 46 with steep sides between.
            float teeth = 46 + 10 * Smooth(-0.3f, 0.3f, std::cos(8 * a));
            float gear = std::hypot(x - 64, y - 64) - teeth;
            return std::max(gear, -Circle(x, y, 64, 64, 18));
        });
    });
    reg.Add("IconHint", [] {
        return Icon("IconHint", [](float x, float y) {
            float bulb = std::min(Circle(x, y, 64, 52, 34), Box(x, y, 64, 80, 18, 12, 4));
            float base = std::min(Box(x, y, 64, 98, 16, 4, 3), Box(x, y, 64, 110, 12, 4, 3));
            return std::min(bulb, base);
        });
    });
    reg.Add("IconShuffle", [] {
        return Icon("IconShuffle", [](float x, float y) {
            float a = std::min(Arrow(x, y, 18, 100, 108, 34, 7), Arrow(x, y, 18, 28, 108, 94, 7));
            return a;
        });
    });
    reg.Add("IconLock", [] {
        return Icon("IconLock", [](float x, float y) {
            // Keeping only what lies above y = 60 leaves the ring's upper arc. The legs then carry
            // on at x = 64 - 26 = 38 and 64 + 26 = 90 down into the body, whose top is at y = 56.
            float shackle = std::max(Ring(x, y, 64, 54, 26, 7), y - 60);
            shackle = std::min(shackle,
                               std::min(Segment(x, y, 38, 54, 38, 66, 7), Segment(x, y, 90, 54, 90, 66, 7)));
            // The keyhole is a real hole, through which whatever lies behind the icon shows.
            float body = std::max(Box(x, y, 64, 86, 40, 30, 8), -Circle(x, y, 64, 84, 8));
            return std::min(shackle, body);
        });
    });
    reg.Add("IconInfo", [] {
        return Icon("IconInfo", [](float x, float y) {
            return std::min(Circle(x, y, 64, 28, 11), Segment(x, y, 64, 54, 64, 104, 10));
        });
    });
    reg.Add("IconShare", [] {
        return Icon("IconShare", [](float x, float y) {
            float dots =
                std::min({Circle(x, y, 94, 28, 16), Circle(x, y, 32, 64, 16), Circle(x, y, 94, 100, 16)});
            float links = std::min(Segment(x, y, 32, 64, 94, 28, 5), Segment(x, y, 32, 64, 94, 100, 5));
            return std::min(dots, links);
        });
    });
    reg.Add("IconHome", [] {
        return Icon("IconHome", [](float x, float y) {
            float roof = Polygon(x, y, {{64, 14}, {118, 62}, {10, 62}}) - 2;
            // The door reaches y = 118 while the walls end at 116, so the opening runs through the
            // bottom edge with no strip left under it.
            float walls = std::max(Box(x, y, 64, 84, 38, 32, 4), -Box(x, y, 64, 98, 12, 20, 2));
            return std::min(roof, walls);
        });
    });
    reg.Add("IconCalendar", [] {
        return Icon("IconCalendar", [](float x, float y) {
            // The inner box is set lower than the outer one: 24 rows remain above it as the
            // calendar's header but only 8 below. The day mark lies inside this opening, so it has
            // to be joined after the cut.
            float frame = std::max(Box(x, y, 64, 70, 48, 44, 10), -Box(x, y, 64, 78, 38, 28, 4));
            float tabs = std::min(Segment(x, y, 42, 14, 42, 34, 7), Segment(x, y, 86, 14, 86, 34, 7));
            float day = Box(x, y, 64, 80, 12, 12, 3);
            return std::min({frame, tabs, day});
        });
    });
    reg.Add("IconStar", [] {
        return Icon("IconStar", [](float x, float y) { return Polygon(x, y, StarPoints(64, 68, 58, 25)); });
    });
    reg.Add("IconTrophy", [] {
        return Icon("IconTrophy", [](float x, float y) {
            float cup = std::max(Circle(x, y, 64, 30, 40), y - 70);
            // Removing everything above y = 22 gives the bowl its flat rim. The circle's lowest
            // point is y = 70, exactly where the stem begins.
            cup = std::max(cup, 22 - y);
            float handles = std::min(Ring(x, y, 26, 40, 14, 5), Ring(x, y, 102, 40, 14, 5));
            float stem = Box(x, y, 64, 86, 8, 16, 2);
            float base = Box(x, y, 64, 108, 30, 8, 4);
            return std::min({cup, handles, stem, base});
        });
    });
    reg.Add("IconVideo", [] {
        return Icon("IconVideo", [](float x, float y) {
            float screen = Box(x, y, 54, 64, 42, 32, 10);
            float lens = Polygon(x, y, {{96, 64}, {122, 42}, {122, 86}});
            return std::min(screen, lens);
        });
    });
}

}  // namespace

// Painters that take no arguments are passed as they are; those that need a name, size or colours
// are wrapped in a lambda that supplies them.
void SpriteArt::PaintAll(SpriteRegistry& reg) {
    // Each sprite is painted the first time something draws it, so start-up paints only what the
    // splash shows.
    reg.Add("White", [] {
        Sprite white = Make("White", 8, 8);
        // A constant distance of -1 puts every pixel inside the shape, so the square has no edge
        // of its own to soften.
        white.pixels.Fill([](float, float) { return -1.0f; }, Grey(1));
        return white;
    });
    reg.Add("Bubble", Bubble);
    reg.Add("Circle", [] { return Disc("Circle", 128, 1.5f); });
    reg.Add("Dot", [] { return Disc("Dot", 32, 1.5f); });
    reg.Add("Glow", Glow);
    reg.Add("Cell", Cell);
    reg.Add("Button", Button);
    reg.Add("Panel", Panel);
    reg.Add("Bar", Bar);
    reg.Add("Gem", Gem);
    // The full and the empty star come from the same painter and differ only in colours, so one
    // can replace or cover the other without a shift in outline.
    reg.Add("Star",
            [] { return Star("Star", Color::Hex(0xffe066), Color::Hex(0xf5a623), Color::Hex(0xc77800)); });
    reg.Add("StarEmpty", [] {
        return Star("StarEmpty", Color::Hex(0xd9dde3), Color::Hex(0xb7bec8), Color::Hex(0x8d96a3));
    });
    reg.Add("WheelSlice", WheelSlice);
    reg.Add("WheelRim", WheelRim);
    reg.Add("WheelPointer", Pointer);
    reg.Add("Hand", Hand);
    reg.Add("SwitchOn", [] { return SwitchTrack("SwitchOn", true); });
    reg.Add("SwitchOff", [] { return SwitchTrack("SwitchOff", false); });
    reg.Add("SwitchKnob", SwitchKnob);
    AddIcons(reg);
}

}  // namespace engine
