/*
 * Shows the daily run from two stored numbers, the target level and the current level. Enabling
 * the panel sets the bar at once, while SetLoadingBar animates it to a newly read position; the
 * tick marks are added once, in Start.
 */
#include "screens/DailyInfoPanel.h"

#include "content/Constants.h"
#include "platform/core/Math.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

using engine::PlayerPrefs;

// With a target of 15, a level of 12 and a count of 5, three puzzles remain and the result is 2, a
// fill of 0.4.
float DailyInfoPanel::RunPosition() const {
    const int target = PlayerPrefs::GetInt(Constants::dailyTargetLevel);
    const int level = PlayerPrefs::GetInt(Constants::dailyGameLevel);
    return static_cast<float>(dailyQuestionCount) - static_cast<float>(target - level);
}

float DailyInfoPanel::Fill() const {
    if (dailyQuestionCount <= 0) return 0;
    // The position can fall below 0 when the target is more than a full run ahead; the bar then
    // stays empty.
    return engine::Clamp01(currentIndex / static_cast<float>(dailyQuestionCount));
}

void DailyInfoPanel::OnEnable() {
    currentIndex = RunPosition();
    if (levelProgressBar) levelProgressBar->fillAmount = Fill();
}

void DailyInfoPanel::Start() {
    ShowLevelNumber();
    if (!borderPanel) return;
    // One tick for each puzzle. The first has only its image switched off below, so it remains
    // among the children.
    for (int i = 0; i < dailyQuestionCount; ++i) {
        if (sliderBorder)
            GetRuntime().Instantiate(sliderBorder, borderPanel);
        else
            GetRuntime().CreateObject("SliderBorder", borderPanel);
    }
    // The first tick would sit on the bar's left edge.
    if (borderPanel->ChildCount() > 0)
        if (auto* first = borderPanel->GetChild(0)->Owner().Get<engine::Image>()) first->SetEnabled(false);
}

void DailyInfoPanel::ShowLevelNumber() {
    // The stored level counts from 0, the label from 1.
    if (levelText) levelText->SetText(std::to_string(PlayerPrefs::GetInt(Constants::dailyGameLevel) + 1));
}

void DailyInfoPanel::SetInfo() {
    ShowLevelNumber();
    SetLoadingBar();
}

void DailyInfoPanel::SetLoadingBar() {
    // Must come before Fill, which reads currentIndex.
    currentIndex = RunPosition();
    if (levelProgressBar) engine::DOFillAmount(*levelProgressBar, Fill(), barSeconds);
}
