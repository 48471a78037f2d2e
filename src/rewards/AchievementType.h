#pragma once
#include <optional>
#include <string_view>

// Which events feed an achievement. The numbers are part of the authored data.
enum class AchievementType : int {
    SolvingWord = 0,
    SolvingWordWithoutHint = 1,
    UsingTakeALetter = 2,
    UsingTakeAWord = 3,
    RewardedVideo = 4,
    DailyCrossword = 5,
    WheelOfFortune = 6,
};

inline constexpr int kAchievementTypeCount = 7;

// The type by its name as written in the achievements file ("SolvingWord"); nothing for another name.
std::optional<AchievementType> AchievementTypeFromName(std::string_view name);
std::string_view AchievementTypeName(AchievementType type);
