#include "board/GameController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/SceneNavigation.h"
#include "board/StartAnimations.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

using engine::PlayerPrefs;

namespace {

bool Daily() {
    return GameController::gameMode == GameMode::DailyGame;
}

const std::string& SaveKey() {
    return Daily() ? Constants::lastDailySave : Constants::lastSave;
}

}  // namespace

void GameController::Awake() {
    // A daily game without daily content would be an empty board that can never be finished.
    if (Daily() && WordGameData::instance && !WordGameData::instance->HasDailyContent()) {
        spdlog::warn(
            "game: a daily game was asked for, but no daily puzzles are loaded; the classic level opens");
        gameMode = GameMode::Classic;
    }
    LevelManager* levels = LevelManager::instance;
    if (Daily())
        userLevel = PlayerPrefs::GetInt(Constants::dailyGameLevel);
    else if (levels && levels->isTemporary)
        userLevel = levels->temporaryLevel;
    else
        userLevel = PlayerPrefs::GetInt(Constants::userLevel);
    if (levels) {
        levels->currentUserLevel = userLevel;
        levels->GetCategoryInfo();
    }
    if (GameDifficultyLevel::instance) GameDifficultyLevel::instance->SetDifficultyMode();
}

void GameController::OnEnable() {
    loadLevel.Add(this, [this](int level) { LoadLevel(level); });
}

void GameController::OnDisable() {
    loadLevel.Remove(this);
}

void GameController::Start() {
    // The stage is read afresh for each test, as a lesson may move it on.
    if (PlayerPrefs::GetInt(Constants::tutorial) == 0) {
        ShowUpperPanel();
        if (tutorial) tutorial->FirstTutorial();
        return;
    }
    if (PlayerPrefs::GetInt(Constants::tutorial) == 1) {
        ShowUpperPanel();
        if (tutorial) tutorial->SecondTutorial();
        return;
    }
    if (PlayerPrefs::GetInt(Constants::tutorial) == 2) {
        ShowUpperPanel();
        if (tutorial) tutorial->ThirdTutorial();
        return;
    }
    if (!Daily()) {
        if (inputManager) inputManager->sendNotify = true;
        const LevelManager* levels = LevelManager::instance;
        if (!levels || !levels->isGameOver || levels->isTemporary) {
            LoadLevel(userLevel);
            if (upperInfoPanel) upperInfoPanel->SetActive(true);
            return;
        }
        if (gameOverPopup) {
            gameOverPopup->SetActive(true);
            if (auto* group = gameOverPopup->Get<engine::CanvasGroup>()) engine::DOFade(*group, 1.0f, 0.5f);
        }
        if (particles) particles->SetActive(true);
        return;
    }
    LoadLevel(userLevel);
    if (dailyUpperInfoPanel) dailyUpperInfoPanel->SetActive(true);
    if (inputManager) inputManager->sendNotify = false;
}

void GameController::LoadLevel(int currentUserLevel) {
    currentWordContainer->GetCurrentCategoryWords(currentUserLevel);
    createWordObjects->CreateNewLevel(gameMode, currentUserLevel);
    // After the word objects exist (it marks them) and before the bubbles (they skip solved words).
    LoadSavedLevel();
    createCircleWordObjects->CreateCircleGameObjects();
    startAnimations->StartAnimationsInOrder();
    CheckForUpdate();
}

void GameController::CheckForUpdate() {
    const auto& words = createWordObjects->wordContainers;
    // A level without words (content missing for it) is not a solved one: skipping it would
    // run through every later level in a row of reloads.
    if (words.empty()) return;
    const auto solved =
        std::count_if(words.begin(), words.end(), [](const auto& w) { return w.second->isSolved; });
    if (static_cast<std::size_t>(solved) != words.size()) return;
    // Restored fully solved: the last word was found but the level never advanced. Advance the
    // progress of the mode being played, so a daily puzzle never moves the classic level on.
    if (Daily()) {
        PlayerPrefs::SetInt(Constants::dailyGameLevel, PlayerPrefs::GetInt(Constants::dailyGameLevel) + 1);
        PlayerPrefs::SetString(Constants::lastDailySave, engine::ToJson(LevelData{}));
    } else {
        PlayerPrefs::SetInt(Constants::userLevel, PlayerPrefs::GetInt(Constants::userLevel) + 1);
        PlayerPrefs::SetString(Constants::lastSave, engine::ToJson(LevelData{}));
    }
    PlayerPrefs::Save();
    StartNextLevel();
}

void GameController::StartNextLevel() {
    SceneNavigation::ToNextLevel();
}

void GameController::ShowUpperPanel() {
    engine::SceneObject* panel = Daily() ? dailyUpperInfoPanel : upperInfoPanel;
    if (panel) panel->SetActive(true);
}

void GameController::LoadSavedData() {
    // A damaged record reads as an empty one (the reader logs why); no record at all is simply
    // nothing saved yet.
    LevelData record;
    const std::string text = PlayerPrefs::GetString(SaveKey());
    if (!text.empty()) engine::FromJson(text, record, "saved level " + SaveKey());
    loadSavedGame = std::move(record);
}

void GameController::LoadSavedLevel() {
    const LevelManager* levels = LevelManager::instance;
    if (levels && levels->isTemporary && levels->temporaryLevel != PlayerPrefs::GetInt(Constants::userLevel))
        return;
    LoadSavedData();
    const auto& currentWords = currentWordContainer->currentWordList;
    auto wordOf = [&](const ContainerInfo& entry) -> WordContainerData* {
        const std::u16string name = engine::Utf8ToUtf16(entry.containerName);
        WordContainerData* word = createWordObjects->FindWord(name);
        if (!word || std::find(currentWords.begin(), currentWords.end(), name) == currentWords.end())
            return nullptr;
        return word;
    };
    // A letter that does not fit its word means the record is not this level's as saved: it is
    // treated as empty, so the level starts clean rather than half wrong.
    for (const ContainerInfo& entry : loadSavedGame.savedContainers) {
        const WordContainerData* word = wordOf(entry);
        if (!word || entry.isContainerSolved) continue;
        for (int index : entry.letterIndexList)
            if (index < 0 || static_cast<std::size_t>(index) >= word->containerWordCellsList.size()) {
                spdlog::warn(
                    "saved level {}: letter {} of {} is outside the word's {} cells; the record is "
                    "ignored and the level starts clean",
                    SaveKey(), index, entry.containerName, word->containerWordCellsList.size());
                loadSavedGame = LevelData{};
                return;
            }
    }
    for (const ContainerInfo& entry : loadSavedGame.savedContainers) {
        WordContainerData* word = wordOf(entry);
        if (!word) continue;
        word->isHint = true;
        word->isSave = true;
        word->hintUsage = entry.hintUsage;
        if (entry.isContainerSolved) {
            word->isSolved = true;
            continue;
        }
        for (int index : entry.letterIndexList) {
            word->containerWordCellsList[static_cast<std::size_t>(index)]->isSolved = true;
        }
    }
}
