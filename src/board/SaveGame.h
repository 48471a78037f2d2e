#pragma once
#include "board/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"

class CreateWordObjects;

// Keeps a half-played level: the words found, the letters revealed and whether a hint touched a
// word go to the store as a small record when the player leaves the game scene, pauses or quits.
// Classic and daily play keep separate records.
class SaveGame : public engine::Component {
public:
    // Raised on quit (by this component) and by the navigation when it leaves the game scene.
    static inline engine::EventSlot<> saveCurrentGame;

    CreateWordObjects* createWordObjects = nullptr;  // set by the scene builder: the grid

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Saves the board and ends a replay: the scene is being left.
    void SaveCurrentGame();
    // Saves the board only. A pause leaves the scene open, so a level opened as a replay stays one
    // and completes as one.
    void SaveBoard();

    // The record of the grid's touched words (those marked isSave), in the grid's word order.
    static LevelData RecordOf(const CreateWordObjects& grid);
    // The stored record of the current mode. An unreadable one reads as empty, with a log line.
    static LevelData ReadStoredRecord();
    // The key of the current mode: "LastSavedDailyData" in daily play, else "LastSavedData".
    static const std::string& StoredKey();
};
