/*
 * Writes the localized title name once at start; an empty name clears the label without a lookup.
 */
#include "screens/ShowTitle.h"

#include "content/LevelManager.h"
#include "platform/data/Localization.h"
#include "platform/ui/Text.h"

void ShowTitle::Start() {
    if (!titleText || !LevelManager::instance) return;
    const std::string& name = LevelManager::instance->packageInfo.titleName;
    titleText->SetText(name.empty() ? "" : engine::Localization::Get(name));
}
