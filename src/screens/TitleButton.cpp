/*
 * Folds and unfolds a title's panel of inner buttons by animating its height. Start measures the
 * open size once, and ShowInnerLevels then switches between that size and zero height, with
 * isClicked holding the current state.
 */
#include "screens/TitleButton.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "screens/LevelSystem.h"
#include "services/SoundManager.h"

void TitleButton::Start() {
    if (!isLevelOpen) {
        SetColors(disableColor);
        if (arrowImage && !lockedArrowImg.empty()) arrowImage->sprite = lockedArrowImg;
    }
    if (!innerLevelsPanel) return;
    const auto count = static_cast<float>(innerLevelsPanel->GetTransform().ChildCount());
    // Needs the inner buttons and titleInnerHeight in place before Start. Each child adds its
    // height plus one spacing: three buttons of 100 with spacing 20 give 360.
    panelSize = {innerLevelsPanel->size.x, (LevelSystem::titleInnerHeight + innerSpacing) * count};
}

void TitleButton::ShowInnerLevels() {
    // A locked title ignores the tap, without a sound.
    if (!isLevelOpen) return;
    if (isClicked) {
        // Only the height closes; the width stays as measured.
        ResizePanel({panelSize.x, 0});
        if (arrowImage)
            engine::DORotate(arrowImage->GetTransform(), 0, arrowSeconds).SetEase(engine::Ease::Linear);
        isClicked = false;
    } else {
        ResizePanel(panelSize);
        if (arrowImage)
            engine::DORotate(arrowImage->GetTransform(), -90, arrowSeconds).SetEase(engine::Ease::Linear);
        isClicked = true;
    }
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
}

void TitleButton::ResizePanel(engine::Vec2 size) {
    if (!innerLevelsPanel) return;
    engine::RectTransform* panel = innerLevelsPanel;
    // The rows below follow the panel on every step, not a frame late.
    engine::DOSizeDelta(*panel, size, panelSeconds).OnUpdate([panel] {
        // Rebuilds from the root canvas because the rows that must move lie outside this panel.
        if (auto* canvas = engine::Canvas::RootOf(panel->Owner()))
            if (auto* rect = canvas->Get<engine::RectTransform>())
                engine::LayoutRebuilder::ForceRebuildImmediate(*rect);
    });
}

void TitleButton::SetColors(engine::Color color) {
    if (titleText) titleText->color = color;
    if (lineImage) lineImage->color = color;
    if (arrowImage) arrowImage->color = color;
}
