#include "screens/QuitConfirm.h"

#include "platform/core/Runtime.h"
#include "screens/PopupWindow.h"
#include "services/SoundManager.h"

namespace {
void ButtonSound() {
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
}
}  // namespace

void QuitConfirm::Ask() {
    if (popup) popup->Open();
    ButtonSound();
}

void QuitConfirm::Stay() {
    if (popup) popup->Close();
    ButtonSound();
}

void QuitConfirm::Quit() {
    // Whatever owns the loop ends it and runs the quit hooks, which store the player's progress.
    GetRuntime().RequestQuit();
}
