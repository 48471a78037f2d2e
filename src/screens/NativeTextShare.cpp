#include "screens/NativeTextShare.h"

#include "platform/services/Services.h"

bool NativeTextShare::ShareText(const std::string& infoText) {
    if (isProcessing) return false;
    StartRoutine(ShareTextInAnroid(infoText));
    return true;
}

engine::Routine NativeTextShare::ShareTextInAnroid(std::string infoText) {
    isProcessing = true;
    engine::Services::Share().ShareText(shareSubject, infoText);
    // The sheet takes the focus while it is open; the share is over once the game has it back.
    co_await engine::Until([this] { return isFocus; });
    isProcessing = false;
}
