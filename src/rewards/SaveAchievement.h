#pragma once
#include <string>
#include <string_view>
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

// The entries of a stored record that can be read. A damaged entry costs only itself, so the other
// achievements keep their progress; text that is no record reads as no entries. Each with a line.
std::vector<SaveAchievementInfo> ReadSavedAchievements(std::string_view text);
