/*
 * Fills the card's labels from the info manager on each enable and shares what those labels hold.
 * The share component is looked up on the info manager's own object, so sharing needs that manager
 * even when the labels are already filled.
 */
#include "screens/ShowInfo.h"

#include <spdlog/spdlog.h>

#include "content/InfoManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "screens/NativeTextShare.h"
#include "services/EventManager.h"

void ShowInfo::OnEnable() {
    if (copiedNote) copiedNote->SetActive(false);
    if (!InfoManager::instance) return;
    if (infoTitle) infoTitle->SetText(InfoManager::instance->GetTitle());
    if (infoDesc) infoDesc->SetText(InfoManager::instance->GetInfoDesc());
}

void ShowInfo::ShareInfo() {
    const std::string title = infoTitle ? infoTitle->text : "";
    const std::string shareText = title + " " + (infoDesc ? infoDesc->text : "");
    if (EventManager::instance) EventManager::instance->SendInfoShareLog(title);
    spdlog::info("sharing the info card: {}", shareText);
    auto* share = InfoManager::instance ? InfoManager::instance->Owner().Get<NativeTextShare>() : nullptr;
    if (!share) {
        spdlog::warn("info card: the info manager carries no text share; nothing is shared");
        return;
    }
    // The order matters: ShareText runs first, and the note appears only if it accepted the text
    // and the platform copies to the clipboard.
    if (!share->ShareText(shareText) || !copiedNote || !engine::Services::Share().CopiesToClipboard()) return;
    copiedNote->SetActive(true);
    Invoke(
        "HideCopiedNote", [this] { copiedNote->SetActive(false); }, copiedNoteSeconds, true);
}
