#pragma once
#include <string>
#include <vector>

#include "platform/data/Json.h"

// One recorded word of a half-played level.
struct ContainerInfo {
    std::string containerName;  // UTF-8 in the record; the board compares it as UTF-16
    bool isContainerSolved = false;
    bool hintUsage = false;
    std::vector<int> letterIndexList;  // revealed cells of a word not yet found
};
TESS_JSON_RECORD(ContainerInfo, containerName, isContainerSolved, hintUsage, letterIndexList)
