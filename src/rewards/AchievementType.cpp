/*
 * Turns achievement types into their authored names and back through one table indexed by the
 * enum's number.
 */
#include "rewards/AchievementType.h"

#include <array>

namespace {
// Must follow the enum's order; a type added without its name here would leave an empty entry.
constexpr std::array<std::string_view, kAchievementTypeCount> kNames = {
    "SolvingWord",   "SolvingWordWithoutHint", "UsingTakeALetter", "UsingTakeAWord",
    "RewardedVideo", "DailyCrossword",         "WheelOfFortune",
};
}  // namespace

std::optional<AchievementType> AchievementTypeFromName(std::string_view name) {
    for (int i = 0; i < kAchievementTypeCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<AchievementType>(i);
    return std::nullopt;
}

// A number outside the enum gives "?" instead of reading past the table.
std::string_view AchievementTypeName(AchievementType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAchievementTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view("?");
}
