#pragma once
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

class Achievement;
class AchievementObject;

// The achievements panel of the menu: one row per achievement, waiting awards on top and finished
// ones at the bottom. Rebuilt whenever the menu re-checks its award marker.
class AchievementsPanel : public engine::Component {
public:
    // The panel of the menu on screen, if any (the menu's award marker rebuilds it through this).
    static inline AchievementsPanel* current = nullptr;

    // Set by the scene builder: the row template (it carries an AchievementObject) and the list.
    engine::Prefab rowTemplate;
    engine::Transform* achievementParent = nullptr;

    Achievement* achievement = nullptr;
    AchievementObject* achObject = nullptr;
    engine::SceneObject* go = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CreateAchievementObjects();
};
