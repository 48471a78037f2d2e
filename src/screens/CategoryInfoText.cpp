/*
 * Takes a copy of the level manager's package info on start and shows it as a title, a position
 * label and a bar. SetInfo does the whole refresh and can be called again; the other display
 * methods work from the copy it leaves in pInfo.
 */
#include "screens/CategoryInfoText.h"

#include "content/LevelManager.h"
#include "platform/data/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void CategoryInfoText::Start() {
    SetInfo();
}

// The size check keeps an empty inner category from dividing by zero.
float CategoryInfoText::SolvedShare(int solved) const {
    const int size = pInfo.totalLevelCountInInnerCategory;
    if (size <= 0) return 0;
    return static_cast<float>(solved) / static_cast<float>(size);
}

void CategoryInfoText::SetInfo() {
    // Without a level manager the panel shows what pInfo already holds.
    if (LevelManager* levels = LevelManager::instance) {
        levels->GetCategoryInfo();
        pInfo = levels->packageInfo;
    }
    // Position 3 of 10 sets the bar to 0.2 here, and SetLoadingBar then moves it to 0.3. At
    // position 0 there is no earlier step, so the bar starts from its present value.
    const int position = pInfo.currentIndexAtInnerCategory;
    // From where the previous level left it, so the bar visibly moves by one step.
    if (position != 0 && levelProgressBar) levelProgressBar->SetValue(SolvedShare(position - 1));
    ShowTitle();
    ShowInnerLevelInfo();
    SetLoadingBar();
}

void CategoryInfoText::ShowTitle() {
    if (titleText)
        titleText->SetText(pInfo.titleName.empty() ? "" : engine::Localization::Get(pInfo.titleName));
}

void CategoryInfoText::ShowInnerLevelInfo() {
    categoryInfo = std::to_string(pInfo.currentIndexAtInnerCategory) + "/" +
                   std::to_string(pInfo.totalLevelCountInInnerCategory);
    if (innerLevelInfoText) innerLevelInfoText->SetText(categoryInfo);
}

void CategoryInfoText::SetLoadingBar() {
    if (levelProgressBar)
        engine::DOValue(*levelProgressBar, SolvedShare(pInfo.currentIndexAtInnerCategory), barSeconds);
}
