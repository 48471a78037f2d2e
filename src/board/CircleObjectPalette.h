#pragma once
// One level's selection colours: the face of a selected bubble, the input field and a found word's
// cells take circleColor; the letters on them take textColor.
#include <vector>

#include "platform/core/Math.h"

struct CircleObjectPalette {
    engine::Color circleColor = engine::Color::White();
    engine::Color textColor = engine::Color::Black();

    // The everyday choices: light pastel faces with dark letters, so a found word's cells keep the
    // grid's dark ink readable too.
    static const std::vector<CircleObjectPalette>& Standard() {
        using engine::Color;
        static const std::vector<CircleObjectPalette> palettes{
            {Color::Hex(0xffd166), Color::Hex(0x3b2a00)},  // sunflower
            {Color::Hex(0x7ee0b5), Color::Hex(0x0d3b2b)},  // mint
            {Color::Hex(0x8fd3f4), Color::Hex(0x0b3050)},  // sky
            {Color::Hex(0xffae8a), Color::Hex(0x4a1c08)},  // peach
            {Color::Hex(0xf7a6c9), Color::Hex(0x4b0f2e)},  // rose
            {Color::Hex(0xc9b6ff), Color::Hex(0x28185c)},  // lavender
            {Color::Hex(0xc5e86c), Color::Hex(0x2b3805)},  // lime
        };
        return palettes;
    }

    // For colour-blind play. Some pastels above fade into the white of an empty cell for a player
    // without red, green or blue cones (sky, rose, lavender, lime). These are mid-light, strong hues
    // that stay apart from the empty cell, from a resting bubble and from each other under all three,
    // while the dark letters on them stay readable.
    static const std::vector<CircleObjectPalette>& ColorBlind() {
        using engine::Color;
        static const std::vector<CircleObjectPalette> palettes{
            {Color::Hex(0xc6a314), Color::Hex(0x2a2000)},  // mustard
            {Color::Hex(0x3eb0c3), Color::Hex(0x06262c)},  // teal
            {Color::Hex(0xee735f), Color::Hex(0x3a1208)},  // coral
            {Color::Hex(0x52ffb0), Color::Hex(0x053a26)},  // mint
            {Color::Hex(0xb0ff7e), Color::Hex(0x233a05)},  // lime
        };
        return palettes;
    }
};
