/*
 * Start turns the active scene's name into the screen name handed to EventManager, with a stored
 * flag that the menu clears and the first daily game scene sets.
 */
#include "services/SendAnalyticFromScene.h"

#include <string>

#include "content/Constants.h"
#include "content/GameVisit.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"
#include "services/EventManager.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kDailySceneFirstEnter = "DailySceneFirstEnter";
}  // namespace

void SendAnalyticFromScene::Start() {
    EventManager* events = EventManager::instance;
    const std::string& scene = GetRuntime().ActiveSceneName();
    if (scene == "MainMenuScene") {
        if (events) events->SetCurrentScene("MainMenuScene");
        // The flag outlives the scene load: with 0 here the next daily game scene reports itself,
        // and its reloads then find 1 and stay silent.
        PlayerPrefs::SetInt(kDailySceneFirstEnter, 0);
    } else if (scene == "GameScene") {
        if (GameVisit::gameMode == GameMode::Classic) {
            if (events)
                events->SetCurrentScene("ClassicGameScene_" +
                                        std::to_string(PlayerPrefs::GetInt(Constants::userLevel)));
        } else if (PlayerPrefs::GetInt(kDailySceneFirstEnter) == 0) {
            if (events) events->SetCurrentScene("DailyGameScene");
            PlayerPrefs::SetInt(kDailySceneFirstEnter, 1);
        }
    }
}
