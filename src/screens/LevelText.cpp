#include "screens/LevelText.h"

#include "board/GameController.h"
#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

void LevelText::Start() {
    if (!levelText) return;
    const bool daily = GameController::gameMode == GameMode::DailyGame;
    const int level = engine::PlayerPrefs::GetInt(daily ? Constants::dailyGameLevel : Constants::userLevel);
    levelText->SetText(std::to_string(level + 1));
}
