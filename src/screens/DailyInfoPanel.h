#pragma once
#include "board/DailyProgressBar.h"
#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The daily progress panel: the puzzle number and a bar of five steps with tick marks.
class DailyInfoPanel : public engine::Component, public DailyProgressBar {
public:
    engine::Image* levelProgressBar = nullptr;  // set by the scene builder; filled 0 to 1
    engine::Transform* borderPanel = nullptr;   // holds the tick marks
    engine::Prefab sliderBorder;                // one tick mark
    engine::Text* levelText = nullptr;          // the puzzle number
    int dailyQuestionCount = 5;
    float currentIndex = 0;  // puzzles of the run solved, as last shown

    void OnEnable() override;
    void Start() override;

    void SetInfo();
    void SetLoadingBar() override;

    // Puzzles of today's run already solved: count − (target − level), as the bar counts them.
    float RunPosition() const;

    static constexpr float barSeconds = 0.25f;

private:
    float Fill() const;
    void ShowLevelNumber();
};
