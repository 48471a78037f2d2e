#include "board/CreateCircleWordObjects.h"

#include "board/CreateWordObjects.h"
#include "economy/GameDifficultyLevel.h"

// For now the level gets its word count; the pieces and bubbles come with the bubble cutter.
void CreateCircleWordObjects::CreateCircleGameObjects() { SetWordsLenght(); }

void CreateCircleWordObjects::SetWordsLenght() {
    wordsLength = createWordObjects ? static_cast<int>(createWordObjects->containerWithNameDictionary.size()) : 0;
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->wordCount = wordsLength;
    wordsLength = 0;
}
