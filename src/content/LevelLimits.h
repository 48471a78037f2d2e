#pragma once
#include "platform/data/Json.h"

// A range of level numbers [minLevel, maxLevel) in which every multiple of mod is hidden.
struct LevelLimits {
    int minLevel = 0;
    int maxLevel = 0;
    int mod = 0;
};
TESS_JSON_RECORD(LevelLimits, minLevel, maxLevel, mod)
