#pragma once
#include "content/GameMode.h"

// What the coming visit of the game scene plays. The menu sets it before it loads the game scene,
// and the way back to the menu sets it to Classic again; content, board and screens all read it,
// so it sits at the bottom of the game rather than in the board.
struct GameVisit {
    GameVisit() = delete;

    static inline GameMode gameMode = GameMode::Classic;
};
