/*
 * Claims the shared `instance` when the component wakes and releases it on destruction.
 */
#include "services/AdController.h"

#include "platform/core/SingleInstance.h"

void AdController::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void AdController::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}
