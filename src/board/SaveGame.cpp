/*
 * Stores a half-played board as JSON and reads it back, with separate keys for daily and classic
 * play. A pause goes straight to SaveBoard, while quitting raises the saveCurrentGame slot, whose
 * handler saves and then ends a replay. Saving and reading both take their key from the current
 * gameMode, so the mode must be set before either.
 */
#include "board/SaveGame.h"

#include "board/CreateWordObjects.h"
#include "board/GameController.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

void SaveGame::OnEnable() {
    saveCurrentGame.Add(this, [this] { SaveCurrentGame(); });
}

void SaveGame::OnDisable() {
    saveCurrentGame.Remove(this);
}

void SaveGame::OnApplicationPause(bool paused) {
    if (paused) SaveBoard();
}

void SaveGame::OnApplicationQuit() {
    saveCurrentGame.Raise();
}

const std::string& SaveGame::StoredKey() {
    return GameController::gameMode == GameMode::DailyGame ? Constants::lastDailySave : Constants::lastSave;
}

LevelData SaveGame::RecordOf(const CreateWordObjects& grid) {
    LevelData record;
    for (const auto& [text, word] : grid.wordContainers) {
        if (!word || !word->isSave) continue;
        ContainerInfo entry;
        entry.containerName = engine::Utf16ToUtf8(word->containerText);
        entry.isContainerSolved = word->isSolved;
        entry.hintUsage = word->hintUsage;
        // Open letters are listed only for unsolved words, since the solved flag already covers
        // the rest. A word with its first and third cells open is stored with indexes 0 and 2.
        if (!word->isSolved) {
            for (std::size_t i = 0; i < word->containerWordCellsList.size(); ++i)
                if (word->containerWordCellsList[i]->isSolved)
                    entry.letterIndexList.push_back(static_cast<int>(i));
        }
        record.savedContainers.push_back(std::move(entry));
    }
    return record;
}

LevelData SaveGame::ReadStoredRecord() {
    LevelData record;
    engine::FromJson(PlayerPrefs::GetString(StoredKey()), record, "saved level " + StoredKey());
    return record;
}

void SaveGame::SaveBoard() {
    // With userLevel at 10, an unsaveable replay of level 7 returns here, while one of level 10 is
    // recorded.
    const LevelManager* levels = LevelManager::instance;
    // A replay of an earlier level starts clean every time, so it keeps nothing either.
    if (levels && !levels->isSaveable && levels->isTemporary &&
        levels->temporaryLevel != PlayerPrefs::GetInt(Constants::userLevel))
        return;
    if (!createWordObjects) return;
    const LevelData record = RecordOf(*createWordObjects);
    // Nothing touched: the record of an earlier visit stays as it was.
    if (!record.savedContainers.empty()) PlayerPrefs::SetString(StoredKey(), engine::ToJson(record));
}

// The board is saved first because its replay check reads isTemporary and temporaryLevel, which
// the reset may change.
void SaveGame::SaveCurrentGame() {
    SaveBoard();
    // Leaving the scene ends a replay.
    if (LevelManager* levels = LevelManager::instance) levels->ResetTemporaryLevel();
}
