#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "rewards/AchievementType.h"

// One authored achievement: what feeds it and, per star level, its title, target count and gem award.
// Read from the achievements file and never changed while the game runs.
struct AchievementInfo {
    AchievementType type = AchievementType::SolvingWord;
    std::string id;                             // saved state and analytics go by it
    std::string achievementDesc;                // phrase name
    std::vector<std::string> achievementTitle;  // phrase names, one per star level
    std::vector<int> targetPerLevel;
    std::vector<int> awardPerLevel;

    int StarCount() const { return static_cast<int>(targetPerLevel.size()); }
};

// The achievements of the file's text, in display order:
//   {"achievements":[{"type":"SolvingWord","id":"...","achievementDesc":"...",
//     "achievementTitle":[...],"targetPerLevel":[...],"awardPerLevel":[...]}, ...]}
// An entry that cannot be played (unknown type, no id or a repeated one, star lists empty or of
// different lengths, a target below 1, a negative award) is left out with a diagnostic line; text
// that is no such file gives no achievements at all. `what` names the source in the lines.
std::vector<AchievementInfo> ReadAchievementInfos(std::string_view text,
                                                  std::string_view what = "achievements");
