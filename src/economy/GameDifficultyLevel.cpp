/*
 * Keeps the difficulty score and derives the mode from it. The score is loaded at creation, moved
 * by a step for a hint or a finished level, then clamped and stored. The mode changes only when
 * SetDifficultyMode is called, so it must run after the score is loaded. wordCount has to hold the
 * current level's count before a step is taken.
 */
#include "economy/GameDifficultyLevel.h"

#include "content/Constants.h"
#include "economy/DifficultyText.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PlayerPrefs.h"

void GameDifficultyLevel::Awake() {
    // The score is read at creation: the game controller fixes the mode while its own scene is
    // still being created, and the game scene may be the first scene of the run.
    if (engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject)) ReadStoredScore();
}

void GameDifficultyLevel::ReadStoredScore() {
    difficultyPoint = engine::PlayerPrefs::GetFloat(Constants::difficultyPoint);
}

void GameDifficultyLevel::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

// A bound belongs to the harder mode: 9.75 is Easy, 10 is Normal, 30 is Hard.
GameDifficultyMode GameDifficultyLevel::ModeFor(float score) {
    if (score < 10.0f) return GameDifficultyMode::Easy;
    if (score < 30.0f) return GameDifficultyMode::Normal;
    return GameDifficultyMode::Hard;
}

void GameDifficultyLevel::SetDifficultyMode() {
    difficultyMode = ModeFor(difficultyPoint);
}

// Hints cost more on short levels and finishing pays more on long ones. With 3 words at score 10,
// a letter gives 9.5, a word 8 and finishing 13.
float GameDifficultyLevel::StepFor(float small, float medium, float large) const {
    if (wordCount <= 2) return small;
    if (wordCount <= 4) return medium;
    return large;
}

void GameDifficultyLevel::TakeALetter() {
    difficultyPoint += StepFor(-1.0f, -0.5f, -0.25f);
    SetDifficultyPoint();
}

void GameDifficultyLevel::TakeAWord() {
    difficultyPoint += StepFor(-3.0f, -2.0f, -1.0f);
    SetDifficultyPoint();
}

void GameDifficultyLevel::LevelUp() {
    difficultyPoint += StepFor(2.0f, 3.0f, 4.0f);
    SetDifficultyPoint();
}

// Clamps before storing, so a five-word level finished at 39 gives 43 but stores 40.
void GameDifficultyLevel::SetDifficultyPoint() {
    if (difficultyPoint < Constants::minDifficultyPoint) difficultyPoint = Constants::minDifficultyPoint;
    if (difficultyPoint > Constants::maxDifficultyPoint) difficultyPoint = Constants::maxDifficultyPoint;
    engine::PlayerPrefs::SetFloat(Constants::difficultyPoint, difficultyPoint);
}

nlohmann::ordered_json GameDifficultyLevel::Describe() const {
    return {{"difficultyPoint", difficultyPoint}, {"difficultyMode", DifficultyText::ModeName()}};
}
