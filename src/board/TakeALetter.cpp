/*
 * Reveals one random hidden letter of the word with the most still to show, against gems or a
 * lesson's free flag. The candidates are gathered first, then the payment is settled, and only
 * after that is the board touched, so both early exits leave the words unchanged. The letter's
 * flight is followed by the notices to achievements, sound, tutorial, difficulty and event log.
 */
#include "board/TakeALetter.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/CreateWordObjects.h"
#include "board/TutorialLessons.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;

void TakeALetter::TakeALetterHint() {
    containerList.clear();
    // Revealing letters one by one does not set the word's isSolved, so a word can be unsolved
    // with nothing left to hide. Leaving such words out also guarantees that the draw below has at
    // least one cell.
    if (createWordObjects)
        for (const auto& [text, word] : createWordObjects->wordContainers)
            if (word && !word->isSolved && !word->GetUnsolvedWordCells().empty())
                containerList.push_back(word);
    if (containerList.empty()) {
        spdlog::debug("take a letter: every letter of the level is shown already; nothing spent");
        return;
    }
    const bool free = tutorial && tutorial->freeHint;
    // A free hint never reaches TryToSpend. Without a budget manager a paid hint counts as
    // refused.
    if (!free &&
        !(BudgetManager::instance && BudgetManager::instance->TryToSpend(Constants::takeALetterCost))) {
        spdlog::debug("take a letter: {} gems are needed; nothing spent", Constants::takeALetterCost);
        if (cannotAfford) cannotAfford();
        return;
    }
    // The word with the greatest share still hidden gets the letter.
    std::stable_sort(containerList.begin(), containerList.end(), [](const auto* a, const auto* b) {
        // GetSolvedPercent gives the share still hidden: 4 of 5 hidden is 0.8 and goes ahead of 1
        // of 2 at 0.5. The stable sort keeps ties in the order they were gathered.
        return a->GetSolvedPercent() > b->GetSolvedPercent();
    });
    WordContainerData& word = *containerList.front();
    const auto hidden = word.GetUnsolvedWordCells();
    WordCellData& cell =
        *hidden[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hidden.size())))];
    // Only words marked this way enter the saved record, so without the mark the revealed letter
    // would be lost on leaving.
    if (!word.isSave) word.isSave = true;
    cell.ShowWordCell();
    if (cell.cellText) {
        auto& letter = cell.cellText->GetTransform();
        // The letter is put on the button first, so that the move has a start away from its cell.
        letter.SetPosition(GetTransform().GetPosition());
        engine::DOMove(letter, cell.GetTransform().GetPosition(), letterFlightSeconds);
    }
    if (AchievementsManager::instance) AchievementsManager::instance->UsingTakeALetter(1);
    word.hintUsage = true;
    if (SoundManager::instance) SoundManager::instance->HintSound();
    // The free letter of the second lesson leads straight into the third; the third lesson grants a
    // free word, not another free letter, so the flag is cleared after it has started.
    if (tutorial && PlayerPrefs::GetInt(Constants::tutorial) == 2) tutorial->ThirdTutorial();
    if (tutorial) tutorial->freeHint = false;
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->TakeALetter();
    if (EventManager::instance)
        EventManager::instance->SendHintUsageLog(PlayerPrefs::GetInt(Constants::userLevel));
}
