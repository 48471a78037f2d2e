#include "rewards/AchievementsManager.h"

#include "platform/core/SingleInstance.h"

void AchievementsManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void AchievementsManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}
