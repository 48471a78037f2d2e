/*
 * Shows one inner category of the level map as solved, open or locked, and starts its levels or
 * its info card. The creator sets the state fields and calls SetLevels first; Start then turns
 * them into pictures and colours once, so a later change of isOpen or isSolved doesn't show.
 */
#include "screens/InnerLevelButton.h"

#include "board/SceneNavigation.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MenuController.h"

void InnerLevelButton::Start() {
    if (button) button->interactable = isOpen;
    // Solved is tested before open, because a solved inner category is normally open too and would
    // otherwise get the plain play picture.
    if (isSolved) {
        if (infoButton) infoButton->Owner().SetActive(true);
        if (playImage) playImage->sprite = playAgainImg;
        if (levelText) levelText->SetActive(false);
    } else if (isOpen) {
        if (playImage) playImage->sprite = playNormalImg;
    } else {
        if (levelText)
            if (auto* text = levelText->Get<engine::Text>()) text->color = lockedTextColor;
        // Replaces the colour given earlier through SetBackgroundColor; a call after Start would
        // paint over the locked look.
        if (backgroundImg) backgroundImg->color = disableColor;
    }
}

void InnerLevelButton::SetLevels(int start, int end, int infoIndex) {
    startLevel = start;
    endLevel = end;
    index = infoIndex;
}

// The level is handed over through LevelManager, so both fields are set before the scene changes.
// isTemporary also steers InnerCategoryPopup::OpenNewLevel afterwards.
void InnerLevelButton::OpenThisLevel() {
    if (auto* levels = LevelManager::instance) {
        levels->temporaryLevel = startLevel;
        levels->isTemporary = true;
    }
    SceneNavigation::ToGameScene(GameMode::Classic);
}

void InnerLevelButton::ShowInfo() {
    // Set before the event is raised, so that whoever answers it finds this card's index.
    if (InfoManager::instance) InfoManager::instance->currentInfo = index;
    MenuController::showInfoPanel.Raise();
}

void InnerLevelButton::SetBackgroundColor(engine::Color color) {
    if (backgroundImg) backgroundImg->color = color;
}

nlohmann::ordered_json InnerLevelButton::Describe() const {
    return {{"isOpen", isOpen},
            {"isSolved", isSolved},
            {"startLevel", startLevel},
            {"endLevel", endLevel},
            {"index", index}};
}
