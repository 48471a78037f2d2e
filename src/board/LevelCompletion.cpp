/*
 * Takes each found word from the input's wordFinished slot, closes it, and either reopens the
 * input or, after the last word, schedules NextLevel. That step splits by mode: a daily puzzle
 * loads the next level or shows the run's popup, while classic play ends in the game-over popup, a
 * short congratulation that leads into a load, or the inner-category popup. The level counters
 * live in LevelManager and PlayerPrefs, and the branches keep the two in step. Daily play depends
 * on order: FinishDailyPuzzle raises currentUserLevel before NextDailyLevel compares it with the
 * target.
 */
#include "board/LevelCompletion.h"

#include <algorithm>

#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/SceneNavigation.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Random.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "rewards/AchievementsManager.h"
#include "services/AdController.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;

namespace {

bool Daily() {
    return GameController::gameMode == GameMode::DailyGame;
}

SoundManager* Sound() {
    return SoundManager::instance;
}
EventManager* Events() {
    return EventManager::instance;
}

}  // namespace

// With this listener registered, InputManager::PrepareForNextLevel only raises the slot and
// returns. Its own finishing steps are skipped, so the handler here has to do them all.
void LevelCompletion::OnEnable() {
    if (inputManager)
        inputManager->wordFinished.Add(this, [this](WordContainerData* wcd) { PrepareForNextLevel(wcd); });
}

void LevelCompletion::OnDisable() {
    if (inputManager) inputManager->wordFinished.Remove(this);
}

void LevelCompletion::SetActiveInputs() {
    if (inputManager) inputManager->SetActiveInputs();
}

void LevelCompletion::LevelUp() {
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->LevelUp();
}

void LevelCompletion::ShowInterstitial() {
    if (AdController::instance) AdController::instance->ShowInterstitial();
}

void LevelCompletion::PrepareForNextLevel(WordContainerData* wcd) {
    if (!wcd || !inputManager) return;
    if (Sound()) Sound()->TrueWordSound();
    wcd->SetColors(inputManager->CurrentPalette().circleColor);
    wcd->AllSolved();
    inputManager->clickedCircleList.clear();
    inputManager->currentTextBuilder.clear();
    // The delete button needs no hiding here, because LockInput already hid it when the word
    // matched.
    if (inputManager->playerInputBackground) inputManager->playerInputBackground->SetActive(false);

    const auto& words = inputManager->createWordObjects->wordContainers;
    // Counted after AllSolved, so the tally sees the state that call leaves on the word just
    // finished.
    const auto solved =
        std::count_if(words.begin(), words.end(), [](const auto& w) { return w.second->isSolved; });
    if (AchievementsManager* achievements = AchievementsManager::instance) {
        if (wcd->hintUsage)
            achievements->SolvingWord(1);
        else
            achievements->SolvingWordWithoutHint(1);
    }
    // With 4 of 5 words solved, the lock taken in InputManager::Check is released here and play
    // goes on. With 5 of 5 it is left in place.
    if (static_cast<std::size_t>(solved) < words.size()) {
        SetActiveInputs();
        return;
    }
    // The whole level is found. The input stays locked through the celebration.
    if (Daily()) FinishDailyPuzzle();
    engine::TweenManager::Of(GetRuntime()).DelayedCall(&Owner(), nextLevelDelay, [this] { NextLevel(); });
}

// Runs as soon as the last word is in, ahead of the delayed NextLevel, so the advance and the
// award do not wait for the celebration. The stored level comes from dailyUserLevel, which the
// input read in Start, while the target is compared with the in-memory currentUserLevel.
void LevelCompletion::FinishDailyPuzzle() {
    LevelManager* levels = LevelManager::instance;
    if (!levels) return;
    levels->currentUserLevel += 1;
    PlayerPrefs::SetInt(Constants::dailyGameLevel, inputManager->dailyUserLevel + 1);
    // With a target of 5, finishing at currentUserLevel 3 gives 4 and only updates the loading
    // bar; finishing at 4 gives 5 and pays the award.
    if (inputManager->dailyTargetLevel != levels->currentUserLevel) {
        if (dailyInfoPanel) dailyInfoPanel->SetLoadingBar();
        return;
    }
    // The day's run is complete.
    if (BudgetManager::instance) BudgetManager::instance->Earn(Constants::dailyAward);
    if (dailyAwardText) dailyAwardText->SetText("+" + std::to_string(Constants::dailyAward));
    if (dailyLevelProgress) engine::DOFillAmount(*dailyLevelProgress, 1.0f, 0.25f);
    if (particles) particles->SetActive(true);
    if (Sound()) Sound()->CategorySound();
}

void LevelCompletion::NextLevel() {
    if (Daily())
        NextDailyLevel();
    else
        NextClassicLevel();
}

void LevelCompletion::ShowPopup(engine::SceneObject* popup) {
    // Cleared first, so a missing popup or one without a CanvasGroup leaves null here instead of
    // the previous popup. NextDailyLevel tests for that.
    shownPopup = nullptr;
    if (!popup) return;
    popup->SetActive(true);
    shownPopup = popup->Get<engine::CanvasGroup>();
    if (shownPopup) engine::DOFade(*shownPopup, 1.0f, fadeSeconds);
}

void LevelCompletion::NextClassicLevel() {
    LevelManager* levels = LevelManager::instance;
    if (!levels) return;
    const PackageInfo& info = levels->packageInfo;

    // Read before anything is written, so the comparison uses the level the player had on
    // entering. With 10 stored, a replay of level 7 is behind; a replay of level 10 is not and
    // counts as progress.
    const int storedLevel = PlayerPrefs::GetInt(Constants::userLevel);
    const bool replayBehind = levels->isTemporary && levels->temporaryLevel < storedLevel;

    // Levels count from zero: with a levelCount of 100, finishing level 99 ends the game.
    if (levels->currentUserLevel + 1 >= info.levelCount) {
        // The last level of the game: the popup stays and its buttons take over.
        if (Events()) Events()->SendGameCompleteLog(info.currentCategoryIndex);
        levels->isGameOver = true;
        ShowPopup(gameOverPopup);
        if (particles) particles->SetActive(true);
        if (!replayBehind) {
            // The player's own progress: one level on, never past the end of the game, and the
            // inner category this level finishes pays like any other.
            PlayerPrefs::SetInt(Constants::userLevel, std::min(storedLevel + 1, info.levelCount));
            PayInnerCategoryAward(info);
        }
        // A replay of the finished game moves nothing and pays nothing, as any replay behind.
        levels->currentUserLevel = PlayerPrefs::GetInt(Constants::userLevel);
        LevelUp();
        if (!replayBehind && Events()) Events()->SendLevelUpLog(levels->currentUserLevel);
        // LockInput switched the event dispatcher off. It has to be on again here, since this
        // popup stays open and waits for its buttons.
        SetActiveInputs();
        ShowInterstitial();
        return;
    }

    // Only temporaryLevel moves in this branch; the stored level and the gems stay as they are.
    if (replayBehind) {
        // A replay behind the player's own level: on to the next replayed level, nothing paid.
        levels->temporaryLevel += 1;
        Congratulate();
        engine::TweenManager::Of(GetRuntime()).DelayedCall(&Owner(), congratsSeconds, [this] {
            // Passing false avoids a second request: this branch asks for the interstitial itself
            // as the fade-out starts, not after the load call.
            LeaveCongratulation(false);
            ShowInterstitial();
        });
        return;
    }

    if (levels->isTemporary) {
        // The replay has caught up with the player's level: from here it is normal progress.
        PlayerPrefs::SetInt(Constants::userLevel, levels->temporaryLevel + 1);
        // Lifts the replay guard in SaveGame::SaveBoard, so boards are recorded again from here
        // on.
        levels->isSaveable = true;
        // Set before temporaryLevel is raised. Finishing a replay of level 10 leaves the stored
        // level, currentUserLevel and temporaryLevel all at 11; the other order would make this
        // one 12.
        levels->currentUserLevel = levels->temporaryLevel + 1;
        levels->temporaryLevel += 1;
    } else {
        PlayerPrefs::SetInt(Constants::userLevel, PlayerPrefs::GetInt(Constants::userLevel) + 1);
        levels->currentUserLevel = PlayerPrefs::GetInt(Constants::userLevel);
    }
    if (Events()) Events()->SendLevelUpLog(levels->currentUserLevel);

    // The input is not unlocked on this path, so no bubble can be tapped while the congratulation
    // leads into the next load.
    if (!info.isInnerCategoryFinished) {
        Congratulate();
        engine::TweenManager::Of(GetRuntime()).DelayedCall(&Owner(), congratsSeconds, [this] {
            LeaveCongratulation(true);
        });
        return;
    }
    // This level completed its inner category; the popup leads on to the next level.
    PayInnerCategoryAward(info);
    if (InfoManager::instance) InfoManager::instance->currentInfo = info.infoIndexer;
    ShowPopup(innerCategoryPopup);
    if (innerCategory) engine::DOFade(*innerCategory, 1.0f, fadeSeconds);
    if (particles) particles->SetActive(true);
    SetActiveInputs();
    if (Sound()) Sound()->CategorySound();
    if (info.isCategoryFinished && Events()) Events()->SendCategoryCompleteLog(info.currentCategoryIndex);
    LevelUp();
    if (Events()) Events()->SendSubCategoryCompleteLog(info.solvedInnerCategoryCount);
    ShowInterstitial();
}

// Callers need not check first: nothing is paid unless the finished level closed its inner
// category. The amount depends on how many inner categories are solved.
void LevelCompletion::PayInnerCategoryAward(const PackageInfo& info) {
    if (info.isInnerCategoryFinished && BudgetManager::instance)
        BudgetManager::instance->Earn(
            BudgetManager::instance->GetCategoryAward(info.solvedInnerCategoryCount));
}

void LevelCompletion::NextDailyLevel() {
    LevelManager* levels = LevelManager::instance;
    // FinishDailyPuzzle has already counted this level, so equality means the run ended with it.
    // Without a LevelManager this is false and the next level is loaded.
    const bool runComplete =
        levels && inputManager && inputManager->dailyTargetLevel == levels->currentUserLevel;
    if (runComplete) {
        ShowPopup(dailyGamePopup);
        if (shownPopup) {
            engine::CanvasGroup* group = shownPopup;
            // ShowPopup hands back no tween, so a fade is started here to carry the callback. The
            // group is made interactable once that fade has finished.
            engine::DOFade(*group, 1.0f, fadeSeconds).OnComplete([group] { group->interactable = true; });
        }
        if (particles) particles->SetActive(true);
        if (AchievementsManager::instance) AchievementsManager::instance->DailyCrosswordSolve(1);
        // Stored before the log call below, which reads the value back and so includes this run.
        PlayerPrefs::SetInt(Constants::completeDailyPuzzleCount,
                            PlayerPrefs::GetInt(Constants::completeDailyPuzzleCount) + 1);
        if (Events())
            Events()->SendDailyCompleteLog(PlayerPrefs::GetInt(Constants::completeDailyPuzzleCount));
    } else {
        SceneNavigation::ToNextLevel();
    }
    LevelUp();
    ShowInterstitial();
    SetActiveInputs();
}

// Includes the LevelUp call, so the branches that congratulate must not call it again; the popup
// branches call it themselves.
void LevelCompletion::Congratulate() {
    if (congratsPopup) {
        congratsPopup->Owner().SetActive(true);
        engine::DOFade(*congratsPopup, 1.0f, fadeSeconds);
    }
    if (congratsBubble) {
        // The delay lets the panel finish fading in first: the bubble grows from 0.5 to 1.0
        // seconds, leaving half a second before the 1.5-second congratulation ends.
        engine::DOScale(congratsBubble->GetTransform(), engine::Vec3{1, 1, 0}, fadeSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(fadeSeconds);
        SetCongratsBubbleMessage(&congratsBubble->GetTransform());
    }
    if (Sound()) Sound()->WizardSound();
    LevelUp();
}

void LevelCompletion::SetCongratsBubbleMessage(engine::Transform* /*bubbleTransform*/) {
    const int n = engine::Random::Range(1, 6);
    if (!congratsBubble) return;
    if (engine::SceneObject* label = congratsBubble->Find("CongratsText"))
        if (auto* text = label->Get<engine::Text>())
            text->SetText(engine::Localization::Get("LevelFinishMessage/" + std::to_string(n)));
}

void LevelCompletion::LeaveCongratulation(bool withAdvertisement) {
    // Runs when the fade-out completes, or at once if there is no popup to fade, so the next level
    // is requested either way.
    auto load = [this, withAdvertisement] {
        SceneNavigation::ToNextLevel();
        if (withAdvertisement) ShowInterstitial();
    };
    if (congratsPopup)
        engine::DOFade(*congratsPopup, 0.0f, fadeSeconds).OnComplete(load);
    else
        load();
}
