#pragma once
// The completion side of the input: what happens once a word has been found, and when it was the
// level's last, how the game moves on: the stored level, the gems, the difficulty, the events, the
// interstitial, the celebration and the next load of the game scene. It sits beside the input and
// works on the input's state.
#include "board/DailyProgressBar.h"
#include "platform/core/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

struct PackageInfo;
class InputManager;
class WordContainerData;

class LevelCompletion : public engine::Component {
public:
    // Set by the scene builder.
    InputManager* inputManager = nullptr;
    engine::CanvasGroup* innerCategory = nullptr;       // a panel of the inner-category popup
    engine::SceneObject* innerCategoryPopup = nullptr;  // each popup carries a CanvasGroup
    engine::SceneObject* dailyGamePopup = nullptr;
    engine::SceneObject* gameOverPopup = nullptr;
    engine::Image* dailyLevelProgress = nullptr;
    DailyProgressBar* dailyInfoPanel = nullptr;
    engine::Text* dailyAwardText = nullptr;
    engine::SceneObject* particles = nullptr;
    engine::CanvasGroup* congratsPopup = nullptr;
    engine::SceneObject* congratsBubble = nullptr;  // its child "CongratsText" holds the message

    engine::CanvasGroup* shownPopup = nullptr;  // the popup being shown

    // Takes the input's found words over while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Finishes a found word; after the level's last one, NextLevel follows a second later.
    void PrepareForNextLevel(WordContainerData* wcd);
    void NextLevel();
    void SetCongratsBubbleMessage(engine::Transform* bubbleTransform);

    static constexpr float nextLevelDelay = 1.0f;
    static constexpr float congratsSeconds = 1.5f;
    static constexpr float fadeSeconds = 0.5f;

private:
    void FinishDailyPuzzle();
    void NextClassicLevel();
    void NextDailyLevel();
    static void PayInnerCategoryAward(const PackageInfo& info);
    void ShowPopup(engine::SceneObject* popup);
    void Congratulate();
    void LeaveCongratulation(bool withAdvertisement);
    void SetActiveInputs();
    static void LevelUp();
    static void ShowInterstitial();
};
