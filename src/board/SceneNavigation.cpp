/*
 * Takes the player from scene to scene through the runtime. When a level is left half-way, the
 * save event is raised first, then the board pool is refreshed, and the load is asked for last.
 * The next-level path skips the save, and the plain scene changes do neither step. Outside the
 * game scene, leaving does nothing, so callers need not check where they are.
 */
#include "board/SceneNavigation.h"

#include "board/GameObjectPool.h"
#include "board/SaveGame.h"
#include "content/Constants.h"
#include "content/GameVisit.h"
#include "content/LevelManager.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"

namespace {
engine::Runtime& Runtime() {
    return engine::Runtime::Current();
}
bool InGameScene() {
    return Runtime().ActiveSceneName() == Constants::gameSceneName;
}
void HandBackThePool() {
    if (GameObjectPool::instance) GameObjectPool::instance->RefreshPoolForNextLevel();
}
}  // namespace

void SceneNavigation::LeaveGameScene() {
    if (!InGameScene()) return;
    // The save comes before the pool is refreshed because the record is built from the words still
    // standing in the grid.
    SaveGame::saveCurrentGame.Raise();
    HandBackThePool();
}

void SceneNavigation::ToGameScene(GameMode mode) {
    GameVisit::gameMode = mode;
    LeaveGameScene();
    Runtime().Load(Constants::gameSceneName);
}

void SceneNavigation::ToNextLevel() {
    HandBackThePool();
    Runtime().Load(Constants::gameSceneName);
}

void SceneNavigation::ToMainMenu() {
    if (InGameScene()) {
        // This must run while the mode is still the one being played, because the mode chooses the
        // key the record is stored under.
        LeaveGameScene();
        // A daily puzzle or a replay borrowed the level manager: the menu describes the player's own
        // classic level, so give it back and recompute its record.
        GameVisit::gameMode = GameMode::Classic;
        if (auto* levels = LevelManager::instance) {
            levels->currentUserLevel = engine::PlayerPrefs::GetInt(Constants::userLevel);
            levels->GetCategoryInfo();
        }
    }
    // Running tweens are dropped before the load, so none goes on working on objects of the scene
    // being left.
    engine::TweenManager::Of(Runtime()).KillAll(false);
    Runtime().Load(Constants::mainSceneName);
}

void SceneNavigation::ToScene(const std::string& name) {
    Runtime().Load(name);
}

std::shared_ptr<engine::AsyncOperation> SceneNavigation::ToSceneInBackground(const std::string& name) {
    return Runtime().LoadAsync(name);
}
