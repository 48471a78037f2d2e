/*
 * Moves the player between menu and game scene and slides the menu's side panels in and out. The
 * public open and close methods go through OpenPanel and ClosePanel, which update openPanels_,
 * start the slide and play the button sound. Awake must read the stored spin count before OnEnable
 * decides whether to open the wheel by itself.
 */
#include "screens/ChangeScene.h"

#include <algorithm>

#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/SaveGame.h"
#include "board/SceneNavigation.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "screens/MenuController.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"

void ChangeScene::Awake() {
    dailyWheelCount = engine::PlayerPrefs::GetInt(Constants::dailyWheelCount);
}

void ChangeScene::OnEnable() {
    // Enabling the object again must not repeat the start-up steps, so only the first call gets
    // past this.
    if (activated_) return;
    activated_ = true;
    if (GetRuntime().ActiveSceneName() != Constants::mainSceneName) return;
    // Never on the very first run: a new player meets the menu before any reward.
    if (auto* budget = BudgetManager::instance;
        budget && dailyWheelCount > 0 && !budget->isDailyWheelShowed && !budget->firstEnter) {
        // Kept on the budget instance, not here, so a ChangeScene built for a later menu visit
        // sees that the wheel was already shown.
        budget->isDailyWheelShowed = true;
        OpenDailyRewardWheel();
    }
    if (MusicManager::instance) MusicManager::instance->SetVolume(1.0f);
}

void ChangeScene::LoadGameSceneWithMode(int gameModeIndex) {
    // The index must be the numeric value of a GameMode, as it is cast unchanged.
    SceneNavigation::ToGameScene(static_cast<GameMode>(gameModeIndex));
    if (MusicManager::instance) MusicManager::instance->SetVolume(gameMusicVolume);
    ButtonSound();
}

void ChangeScene::LoadMainMenuScene() {
    SceneNavigation::ToMainMenu();
    ButtonSound();
}

void ChangeScene::CloseAchievements() {
    MenuController::checkAwardWarning.Raise();
    ClosePanel(achievements);
}

bool ChangeScene::IsPanelOpen(const engine::SceneObject* panel) const {
    return panel && std::find(openPanels_.begin(), openPanels_.end(), panel) != openPanels_.end();
}

void ChangeScene::OpenPanel(engine::SceneObject* panel) {
    // A panel is listed once however often it is opened. The list changes before the slide starts,
    // so IsPanelOpen already gives the new answer while the panel is moving.
    if (panel && !IsPanelOpen(panel)) openPanels_.push_back(panel);
    MovePanel(panel, {0, 0, 0});
    ButtonSound();
}

void ChangeScene::ClosePanel(engine::SceneObject* panel) {
    std::erase(openPanels_, panel);
    MovePanel(panel, {originalPosition.x, originalPosition.y, 0});
    ButtonSound();
}

void ChangeScene::MovePanel(engine::SceneObject* panel, engine::Vec3 to) {
    if (!panel) return;
    engine::DOMove(panel->GetTransform(), to, panelSeconds).SetEase(engine::Ease::OutQuad);
}

void ChangeScene::ButtonSound() {
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
}
