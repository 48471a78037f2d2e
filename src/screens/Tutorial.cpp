#include "screens/Tutorial.h"

#include "board/GameController.h"
#include "content/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"

void Tutorial::Begin(int lesson) {
    startedLesson = lesson;
    // The level the controller picked for this visit (stored, replayed or daily).
    auto* controller = GetRuntime().FindInActiveScene<GameController>();
    if (controller) GameController::loadLevel.Raise(controller->userLevel);
    // Stage n is "lesson n taught"; it only ever grows.
    if (engine::PlayerPrefs::GetInt(Constants::tutorial) < lesson) engine::PlayerPrefs::SetInt(Constants::tutorial, lesson);
}
