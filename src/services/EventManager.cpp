/*
 * Ties the shared `instance` to the component's life, from Awake to OnDestroy.
 */
#include "services/EventManager.h"

#include "platform/core/SingleInstance.h"

void EventManager::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void EventManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}
