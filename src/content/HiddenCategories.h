#pragma once
#include <vector>

#include "content/LevelLimits.h"

// Which classic levels hide their category name, by level number (counted from 1).
struct HiddenCategories {
    std::vector<int> staticLevelIndexes;
    std::vector<LevelLimits> levelLimits;
};
TESS_JSON_RECORD(HiddenCategories, staticLevelIndexes, levelLimits)
