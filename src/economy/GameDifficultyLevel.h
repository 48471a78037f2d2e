#pragma once
#include "economy/GameDifficultyMode.h"
#include "platform/core/Component.h"

// The player's difficulty score (0 to 40, stored as "DifficultyPoint") and the mode it gives the
// level being played. Finished levels raise the score, bought hints lower it, by steps that
// depend on the level's word count. One instance for the whole run: a later copy destroys its
// whole object.
class GameDifficultyLevel : public engine::Component {
public:
    static inline GameDifficultyLevel* instance = nullptr;
    // Fixed when a game scene opens; hints and completion during the level change only the score.
    static inline GameDifficultyMode difficultyMode = GameDifficultyMode::Easy;

    float difficultyPoint = 0;
    int wordCount = 0;  // answer words of the current level, written by the bubble builder

    void Awake() override;
    void OnDestroy() override;

    void SetDifficultyMode();
    void TakeALetter();
    void TakeAWord();
    void LevelUp();
    void SetDifficultyPoint();

    // The mode a score gives: below 10 Easy, below 30 Normal, else Hard.
    static GameDifficultyMode ModeFor(float score);

    nlohmann::ordered_json Describe() const override;

private:
    void ReadStoredScore();
    // The step for this level's size: two words or fewer, three or four, five or more.
    float StepFor(float small, float medium, float large) const;
};
