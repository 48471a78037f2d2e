#pragma once

// How finely the level's words are cut into bubble pieces.
enum class GameDifficultyMode { Easy = 0, Normal = 1, Hard = 2 };
