#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The loading scene's work: the first-run value of every stored key, the daily rollover of the
// daily puzzles and the wheel, and the bar that fills while the menu loads behind it.
class LoadUserData : public engine::Component {
public:
    static constexpr float firstWaitSeconds = 1.0f;
    static constexpr float minimumShowSeconds = 3.5f;  // since the loading scene was loaded
    static constexpr float fullBarSeconds = 0.3f;      // "100%" stays this long before the menu
    static constexpr int targetFrameRate = 30;
    // A stored day more than this many days ahead of today is last year's: half a year.
    static constexpr int newYearGapDays = 183;

    std::shared_ptr<engine::AsyncOperation> async;  // the background load of the menu
    engine::Image* filledImage = nullptr;           // set by the scene builder: the bar
    engine::Text* ratioText = nullptr;              // set by the scene builder: the percentage

    void Awake() override;
    void OnEnable() override;

    // Writes the first-run value of every key that is missing; present keys are left alone.
    static void SetUserData();
    // The daily rollover: once per calendar day, a new run of five daily puzzles and a free spin.
    static void CheckDayInfo(int dayOfYear);
    void CheckDayInfo();
    engine::Routine LoadingScreen();

    // Whole percent of a load progress, as the label shows it ("57%").
    static std::string RatioText(float progress);

    // Once per start: the start-up reminders, for players past the reminder level.
    static void LoadFirstNotification();

    nlohmann::ordered_json Describe() const override;

private:
    void ShowProgress(float fill, const std::string& label);
    double sceneLoadedAt_ = 0;
    bool activated_ = false;
};
