#include "scenes/UpperPanelsBuilder.h"

#include "economy/BudgetText.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "screens/CategoryInfoText.h"
#include "screens/DailyInfoPanel.h"
#include "screens/LevelText.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

// The bar's own "level" label gives way to the live progress panel.
void HideStaticLabel(SceneObject& bar) {
    if (SceneObject* label = bar.Find("LevelText")) label->SetActive(false);
}

}  // namespace

void WireGems(SceneObject* bar) {
    if (!bar) return;
    if (SceneObject* gems = bar->Find("Budget/BudgetText"))
        if (auto* text = gems->Get<engine::Text>()) gems->Add<BudgetText>().budgetText = text;
}

// Classic: a badge with the level number, then the title's name over a bar of the inner category with
// "2/5" beside it.
void BuildClassicProgress(engine::Scene& scene, SceneObject& bar) {
    HideStaticLabel(bar);
    auto& panel = UiObject(scene, "CategoryInfo", bar, {.x = -40, .w = 580, .h = 120});
    auto& badge = UiObject(scene, "LevelBadge", panel, {.anchor = Anchor::Left, .x = 6, .w = 96, .h = 96});
    AddImage(badge, "Circle", kCoral);
    badge.Add<LevelText>().levelText =
        &AddLabel(scene, badge, "LevelNumber", {.y = 2, .w = 90, .h = 90}, "", {.size = 42});
    auto& info = panel.Add<CategoryInfoText>();
    info.titleText =
        &AddLabel(scene, panel, "TitleName", {.x = 40, .y = 28, .w = 440, .h = 54}, "", {.size = 38});
    info.levelProgressBar =
        AddProgressBar(scene, panel, "LevelProgressBar", {.x = 20, .y = -24, .w = 300, .h = 24}).slider;
    info.innerLevelInfoText =
        &AddLabel(scene, panel, "InnerLevelInfo", {.x = 220, .y = -24, .w = 90, .h = 44}, "0/0",
                  {.size = 34, .color = kGold});
}

// Daily: "Daily puzzle 3" over a five-step bar with tick marks.
DailyInfoPanel& BuildDailyProgress(engine::Scene& scene, SceneObject& bar) {
    HideStaticLabel(bar);
    auto& panel = UiObject(scene, "DailyInfo", bar, {.x = -10, .w = 520, .h = 120});
    auto& daily = panel.Add<DailyInfoPanel>();
    AddLabel(scene, panel, "DailyLabel", {.x = -40, .y = 28, .w = 400, .h = 54},
             Phrase("UI/Daily", "Günlük Bulmaca"), {.size = 38});
    daily.levelText = &AddLabel(scene, panel, "PuzzleNumber", {.x = 190, .y = 28, .w = 80, .h = 54}, "1",
                                {.size = 40, .color = kGold});
    ProgressBar steps = AddProgressBar(scene, panel, "DailyProgressBar", {.y = -26, .w = 440, .h = 26},
                                       {.fill = kGold, .slider = false});
    daily.levelProgressBar = steps.fill;
    auto& ticks = UiObject(scene, "Ticks", *steps.track, {.w = 440, .h = 26});
    auto& layout = ticks.Add<engine::HorizontalLayoutGroup>();
    layout.childControlWidth = true;
    daily.borderPanel = &ticks.GetTransform();
    // A tick at the left edge of each step (the panel hides the first, which sits on the bar's end).
    daily.sliderBorder = [](engine::Scene& s, engine::Transform* parent) -> SceneObject& {
        auto& step = s.Create("SliderBorder", parent);
        step.Add<engine::RectTransform>().size = {88, 26};
        auto& tick = s.Create("Tick", step);
        tick.GetTransform().localPosition = {-44, 0, 0};
        tick.Add<engine::RectTransform>().size = {4, 34};
        tick.Add<engine::Image>().color = kCard.WithAlpha(0.8f);
        step.Add<engine::Image>().color = Color::Clear();
        return step;
    };
    return daily;
}
