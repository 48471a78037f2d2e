#pragma once
#include <vector>

#include "board/ContainerInfo.h"

// The saved state of a half-played level ("LastSavedData", "LastSavedDailyData").
struct LevelData {
    std::vector<ContainerInfo> savedContainers;
};
TESS_JSON_RECORD(LevelData, savedContainers)
