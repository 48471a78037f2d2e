#pragma once
#include <vector>

#include "content/Title.h"

// The level system of one language: titles in play order. Stored as JSON in "LevelInfos/<lang>".
struct LevelSystemInfo {
    std::vector<Title> levelInfo;
};
TESS_JSON_RECORD(LevelSystemInfo, levelInfo)
