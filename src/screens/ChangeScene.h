#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The way between the menu and the game scene, and the menu's side panels sliding in and out. On
// the menu it also opens the daily wheel by itself, once per run, when a spin is waiting.
class ChangeScene : public engine::Component {
public:
    static constexpr float panelSeconds = 0.25f;
    static constexpr float gameMusicVolume = 0.25f;

    // Set by the scene builder (each may be missing in a scene without that panel).
    engine::SceneObject* level = nullptr;
    engine::SceneObject* achievements = nullptr;
    engine::SceneObject* options = nullptr;
    engine::SceneObject* dailyRewardWheel = nullptr;
    int dailyWheelCount = 0;
    engine::Vec2 originalPosition{0, 15};  // where the panels rest, off screen (world units)

    void Awake() override;
    void OnEnable() override;

    void LoadGameSceneWithMode(int gameModeIndex);
    // The one way from the game scene to the menu (home button, popups, the bot): saves the level,
    // hands the board back to the pool, restores the classic level and its record, drops every
    // running tween, then loads the menu.
    void LoadMainMenuScene();
    void OpenLevelCanvas() { OpenPanel(level); }
    void CloseLevelCanvas() { ClosePanel(level); }
    void OpenAchievements() { OpenPanel(achievements); }
    void CloseAchievements();
    void OpenOptions() { OpenPanel(options); }
    void CloseOptions() { ClosePanel(options); }
    void OpenDailyRewardWheel() { OpenPanel(dailyRewardWheel); }
    void CloseDailyRewardWheel() { ClosePanel(dailyRewardWheel); }
    // Whether the panel was last sent in rather than out (the back key closes an open one).
    bool IsPanelOpen(const engine::SceneObject* panel) const;

    nlohmann::ordered_json Describe() const override { return {{"dailyWheelCount", dailyWheelCount}}; }

private:
    void OpenPanel(engine::SceneObject* panel);
    void ClosePanel(engine::SceneObject* panel);
    void MovePanel(engine::SceneObject* panel, engine::Vec3 to);
    static void ButtonSound();
    bool activated_ = false;
    std::vector<const engine::SceneObject*> openPanels_;
};
