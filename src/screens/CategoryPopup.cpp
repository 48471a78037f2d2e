#include "screens/CategoryPopup.h"

#include "content/LevelManager.h"
#include "platform/data/Localization.h"
#include "platform/ui/Text.h"

void CategoryPopup::OnEnable() {
    LevelManager* levels = LevelManager::instance;
    if (!levels) return;
    // Used up: the next popup of this run must not think the title is finished again.
    levels->packageInfo.isCategoryFinished = false;
    const std::string& name = levels->packageInfo.titleName;
    if (title) title->SetText(name.empty() ? "" : engine::Localization::Get(name));
}
