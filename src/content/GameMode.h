#pragma once

// The mode of the game scene.
enum class GameMode { Classic = 0, DailyGame = 1 };
