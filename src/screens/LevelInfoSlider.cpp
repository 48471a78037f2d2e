#include "screens/LevelInfoSlider.h"

#include "content/LevelManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void LevelInfoSlider::Start() {
    if (!LevelManager::instance) return;
    const PackageInfo& info = LevelManager::instance->packageInfo;
    // Past the last classic level there is no inner category to show: the bar stays as authored.
    if (info.totalLevelCountInInnerCategory < 1) return;
    if (borderPanel && sliderBorder) {
        for (int i = 0; i < info.totalLevelCountInInnerCategory; ++i)
            GetRuntime().Instantiate(sliderBorder, borderPanel);
        if (auto* first = borderPanel->GetChild(0)->Owner().Get<engine::Image>()) first->SetEnabled(false);
    }
    if (levelInfoSlider)
        levelInfoSlider->SetValue(static_cast<float>(info.currentIndexAtInnerCategory) /
                                  static_cast<float>(info.totalLevelCountInInnerCategory));
}
