#pragma once
#include "platform/render/SpriteRegistry.h"

namespace engine {

// Paints the game's sprites: soft-shaded, mostly white so a colour tints them (bubbles, cells,
// buttons, panels, bars, wheel slices, icons), a few in their own colours (gem, stars, hand).
class SpriteArt {
public:
    static void PaintAll(SpriteRegistry& registry);
};

}  // namespace engine
