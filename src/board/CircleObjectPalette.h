#pragma once
// One level's selection colours: the face of a selected bubble, the input field and a found word's
// cells take circleColor; the letters on them take textColor.
#include "platform/core/Math.h"

struct CircleObjectPalette {
    engine::Color circleColor = engine::Color::White();
    engine::Color textColor = engine::Color::Black();
};
