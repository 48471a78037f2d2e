#include "economy/DifficultyText.h"

#include "economy/GameDifficultyLevel.h"
#include "platform/ui/Text.h"

const char* DifficultyText::ModeName() {
    switch (GameDifficultyLevel::difficultyMode) {
        case GameDifficultyMode::Easy:
            return "Easy";
        case GameDifficultyMode::Normal:
            return "Normal";
        case GameDifficultyMode::Hard:
            return "Hard";
    }
    return "Easy";
}

// After creation: the controller fixes the mode in its creation step, which has run by now.
void DifficultyText::Start() {
    if (difficultyText) difficultyText->SetText(ModeName());
}
