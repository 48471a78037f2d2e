#pragma once
// A game scene cut down to what finishing, saving and restoring a level touch: the single instances,
// a grid of hand-made words and cells (no pool, no bubbles), the input, the completion side with its
// popups, the save component and the controller (its lessons stage left at 0, so it builds nothing
// itself). Registered as "GameScene", so a completed level reloads it; `loads` counts the builds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "support/EngineHarness.h"

class CreateWordObjects;
class GameController;
class InputManager;
class LevelCompletion;
class SaveGame;
class WordContainerData;

struct SmallBoard {
    static inline std::vector<std::u16string> words;  // the level's words, for the next build
    static inline int loads = 0;

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Scene& scene);

    // The parts of the active scene.
    static CreateWordObjects& Grid(engine::Runtime& runtime);
    static WordContainerData& Word(engine::Runtime& runtime, const std::u16string& text);
    static InputManager& Input(engine::Runtime& runtime);
    static LevelCompletion& Completion(engine::Runtime& runtime);
    static GameController& Controller(engine::Runtime& runtime);
    static SaveGame& Saver(engine::Runtime& runtime);
};

// The harness with the small board registered and cleared class-level state.
class SmallBoardTest : public testing::Test, public test::EngineHarness {
public:
    SmallBoardTest();
    ~SmallBoardTest() override;

    // Builds a level of these words.
    void Open(std::vector<std::u16string> words);
    CreateWordObjects& Grid() { return SmallBoard::Grid(Runtime()); }
    WordContainerData& Word(const std::u16string& text) { return SmallBoard::Word(Runtime(), text); }
    InputManager& Input() { return SmallBoard::Input(Runtime()); }
    LevelCompletion& Completion() { return SmallBoard::Completion(Runtime()); }
    GameController& Controller() { return SmallBoard::Controller(Runtime()); }
    SaveGame& Saver() { return SmallBoard::Saver(Runtime()); }
    // Finds the word as the input would, then finishes it.
    void Solve(const std::u16string& text);
};
