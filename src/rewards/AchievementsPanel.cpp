/*
 * Builds the menu's achievement rows from the manager's running list, removing the old rows first.
 * Each row is a copy of the template filled by its AchievementObject, then moved by its award
 * state. The manager must have loaded before the rows are built, or the list stays empty.
 */
#include "rewards/AchievementsPanel.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "rewards/AchievementObject.h"
#include "rewards/AchievementsManager.h"

void AchievementsPanel::Awake() {
    current = this;
}

void AchievementsPanel::Start() {
    CreateAchievementObjects();
}

void AchievementsPanel::OnDestroy() {
    // A newer panel may already have taken the place; only the panel still registered clears it.
    if (current == this) current = nullptr;
}

void AchievementsPanel::CreateAchievementObjects() {
    if (!achievementParent) return;
    // Destroy waits for the end of the frame; the old rows leave the list now so the order is the new one.
    for (engine::Transform* child : std::vector<engine::Transform*>(achievementParent->Children())) {
        GetRuntime().Destroy(child->Owner());
        child->Owner().SetActive(false);
        child->SetParent(nullptr, false);
    }
    AchievementsManager* manager = AchievementsManager::instance;
    if (!manager || !rowTemplate) return;
    for (auto& a : manager->currentAchievementsList) {
        achievement = a.get();
        go = &GetRuntime().Instantiate(rowTemplate, achievementParent);
        achObject = go->Get<AchievementObject>();
        if (achObject) achObject->ShowObjectInfo(*achievement);
        // Rows keep the list's order except for these moves. Each waiting row goes above the
        // earlier ones, so with A and B both waiting, B ends up over A.
        if (achievement->isCollected)
            go->GetTransform().SetAsLastSibling();
        else if (achievement->canCollect)
            go->GetTransform().SetAsFirstSibling();
    }
}
