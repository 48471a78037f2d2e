#include "economy/DifficultyText.h"

#include <string>
#include "economy/GameDifficultyLevel.h"

#include "platform/data/Localization.h"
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

// After creation: the controller fixes the mode in its creation step, which has run by now. The
// label shows the mode in the player's language ("Difficulty/Easy"...; English keeps the name
// itself), and the name where a table lacks it.
void DifficultyText::Start() {
    if (!difficultyText) return;
    const std::string phrase = std::string("Difficulty/") + ModeName();
    difficultyText->SetText(engine::Localization::Has(phrase) ? engine::Localization::Get(phrase)
                                                              : ModeName());
}
