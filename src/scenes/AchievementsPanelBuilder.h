#pragma once
#include <vector>

#include "platform/core/Scene.h"
#include "rewards/AchievementInfo.h"

class AchievementsPanel;

// The achievements as the game ships them ("Resources/Achievements.json"), in display order; none,
// with a diagnostic line, when the file is missing or unreadable.
std::vector<AchievementInfo> AuthoredAchievements();

// The rows of the achievements side panel, under its title bar; also plugs the panel into the menu's
// award marker.
AchievementsPanel& BuildAchievementsPanel(engine::Scene& scene, engine::SceneObject& panel);
