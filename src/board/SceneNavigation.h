#pragma once
// Every change of scene in the game goes through here. The ways out of the game scene differ in
// what they keep (a level left half-way is saved, a finished one is not), but each of them hands
// the pooled board objects back before the load, and the way to the menu always leaves the menu
// describing the player's own classic level. The navigation component of the menu and the game
// scene (ChangeScene) adds its music and button sound on top; the board, which sits below the
// screens, calls this directly.
#include <memory>
#include <string>

#include "content/GameMode.h"

namespace engine {
struct AsyncOperation;
}

class SceneNavigation {
public:
    SceneNavigation() = delete;

    // Opens the game scene in this mode. Leaving a game scene on the way saves its level first.
    static void ToGameScene(GameMode mode);
    // The next level (or the same level again) from a game scene whose level is finished or
    // already written off: the pool goes back, nothing is saved.
    static void ToNextLevel();
    // Back to the main menu from anywhere.
    static void ToMainMenu();
    // Start-up's own steps (splash to loading, loading to the menu behind its bar).
    static void ToScene(const std::string& name);
    static std::shared_ptr<engine::AsyncOperation> ToSceneInBackground(const std::string& name);

private:
    static void LeaveGameScene();
};
