#include "content/InfoManager.h"

#include "platform/core/SingleInstance.h"

void InfoManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void InfoManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

std::string InfoManager::InfoAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= infoList.size()) return {};
    return infoList[static_cast<std::size_t>(index)];
}
