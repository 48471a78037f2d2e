#include "screens/Tutorial.h"

#include "board/GameController.h"
#include "platform/core/Runtime.h"

void Tutorial::Begin(int lesson) {
    startedLesson = lesson;
    // The level the controller picked for this visit (stored, replayed or daily).
    auto* controller = GetRuntime().FindInActiveScene<GameController>();
    if (controller) GameController::loadLevel.Raise(controller->userLevel);
}
