#pragma once
#include <string>
#include <vector>

#include "platform/data/Json.h"

// The saved state of one running achievement, under its id.
struct SaveAchievementInfo {
    bool canCollect = false;
    bool isCollected = false;
    bool isFinished = false;
    bool sendEvent = false;
    int progress = 0;
    int starLevel = 0;
    std::string id;
};
TESS_JSON_RECORD(SaveAchievementInfo, canCollect, isCollected, isFinished, sendEvent, progress, starLevel, id)

// The record stored under "Achievements": one entry per running achievement, in display order.
struct SaveAchievement {
    std::vector<SaveAchievementInfo> saveAchievementInfoList;
};
TESS_JSON_RECORD(SaveAchievement, saveAchievementInfoList)
