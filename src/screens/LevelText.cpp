#include "screens/LevelText.h"

#include "board/GameController.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

void LevelText::Start() {
    if (!levelText) return;
    const bool daily = GameController::gameMode == GameMode::DailyGame;
    int level = engine::PlayerPrefs::GetInt(daily ? Constants::dailyGameLevel : Constants::userLevel);
    // A replay from the level map shows the level being played, not the one the player reached.
    if (const LevelManager* levels = LevelManager::instance; !daily && levels && levels->isTemporary)
        level = levels->temporaryLevel;
    levelText->SetText(std::to_string(level + 1));
}
