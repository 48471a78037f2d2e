/*
 * Drives the main menu's buttons, markers and panels from stored progress and from the sound and
 * music managers. Start works out whether today's daily run is still open and whether daily
 * puzzles exist, then paints the daily button from those two flags; DailyButtonReason reads the
 * same flags later to explain a locked button. Between OnEnable and OnDisable, two static event
 * slots let other code open the info panel or refresh the achievements marker. Managers and
 * widgets may be null and are tested before use.
 */
#include "screens/MenuController.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "content/Constants.h"
#include "content/WordGameData.h"
#include "platform/core/Runtime.h"
#include "platform/data/Localization.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "screens/PopupWindow.h"
#include "services/MusicManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;

// The slots are static and the handlers capture this, so OnDisable has to remove them before the
// component goes away; this is also the key they are removed by.
void MenuController::OnEnable() {
    showInfoPanel.Add(this, [this] { OpenInfoPanel(); });
    checkAwardWarning.Add(this, [this] { CheckAwardWarning(); });
}

void MenuController::OnDisable() {
    showInfoPanel.Remove(this);
    checkAwardWarning.Remove(this);
}

void MenuController::Start() {
    // The run is open while the reached level is below the target: 7 of 10 leaves three puzzles,
    // 10 of 10 is done for today.
    isDailyActive =
        PlayerPrefs::GetInt(Constants::dailyGameLevel) < PlayerPrefs::GetInt(Constants::dailyTargetLevel);
    hasDailyContent = WordGameData::instance && WordGameData::instance->HasDailyContent();
    // Reads isDailyActive and hasDailyContent, so both must be set first.
    CheckDailyButton();
    CheckAwardWarning();
    CheckSoundButtonImage();
    CheckMusicButtonImage();
}

void MenuController::CheckDailyButton() {
    // Without daily content a daily game would open an empty board: the button stays locked like
    // before the lessons, and neither marker claims anything about today's run.
    if (!hasDailyContent && PlayerPrefs::GetInt(Constants::tutorial) > 2 && !warnedNoDailyContent_) {
        warnedNoDailyContent_ = true;
        spdlog::warn("menu: no daily puzzles are loaded for this language; the daily button stays locked");
    }
    // A stored tutorial value of 3 or more counts as all lessons done; DailyButtonReason tests the
    // same limit, and the two must change together.
    if (hasDailyContent && PlayerPrefs::GetInt(Constants::tutorial) > 2) {
        if (isDailyActive) {
            if (dailyButtonText) dailyButtonText->color = engine::Color::White();
            if (dailyWarning) dailyWarning->SetActive(true);
            if (dailyButton) dailyButton->interactable = true;
            ShowDailyLook(dailyOpenLook);
        } else {
            if (dailyButtonText) dailyButtonText->color = dailyOffTextColor;
            if (dailyOK) dailyOK->SetActive(true);
            if (dailyButton) dailyButton->interactable = false;
            ShowDailyLook(dailyDoneLook);
        }
        return;
    }
    // The daily puzzles open once every lesson is done (and there are daily puzzles to play).
    if (dailyButtonText) dailyButtonText->color = dailyOffTextColor;
    if (dailyButton) dailyButton->interactable = false;
    if (hasDailyContent) {
        ShowDailyLook(dailyLockedLook);
    } else {
        // Locked for want of puzzles, not of lessons: the lock without the lessons' caption.
        ShowDailyLook({dailyLockedLook.icon, dailyOpenLook.text, dailyLockedLook.face});
    }
}

void MenuController::ShowDailyLook(const DailyLook& look) {
    // Unset parts of a look change nothing: an empty icon or caption, or a face with zero alpha,
    // keeps what the button shows.
    if (dailyButtonIcon && !look.icon.empty()) dailyButtonIcon->sprite = look.icon;
    if (dailyButtonText && !look.text.empty()) dailyButtonText->SetText(look.text);
    if (dailyButton && dailyButton->targetGraphic && look.face.a > 0)
        dailyButton->targetGraphic->color = look.face;
}

std::string MenuController::DailyButtonReason() const {
    if (PlayerPrefs::GetInt(Constants::tutorial) <= 2)
        return engine::Localization::Get("UI/DailyAfterLessons");
    if (!hasDailyContent) return engine::Localization::Get("UI/DailyNoPuzzles");
    if (isDailyActive) return {};
    // A new run comes with the new calendar day.
    const int secondsLeft = 86400 - GetRuntime().GetClock().LocalSecondsOfDay();
    // Rounds up to whole minutes so the wait never reads 00:00: 30 seconds left give 00:01, 11,400
    // seconds give 03:10, and exactly midnight gives 24:00.
    const int minutes = (secondsLeft + 59) / 60;
    char clock[8];
    // The remainder by 100 holds the hours to two digits, so the text fits the buffer.
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    std::string text = engine::Localization::Get("UI/DailyDoneToday");
    // The placeholder is six characters long; a translation without it gets the time appended
    // after a space.
    if (const auto at = text.find("{time}"); at != std::string::npos)
        text.replace(at, 6, clock);
    else
        text += std::string(" ") + clock;
    return text;
}

void MenuController::ExplainDailyButton() {
    const std::string reason = DailyButtonReason();
    // An empty reason means the button can be played, so neither popup nor sound follows.
    if (reason.empty()) return;
    if (dailyReasonText) dailyReasonText->SetText(reason);
    if (dailyReasonPopup) dailyReasonPopup->Open();
    ButtonSound();
}

void MenuController::CheckAwardWarning() {
    if (GetRuntime().ActiveSceneName() != Constants::mainSceneName) return;
    // An unset hook counts as no waiting awards; calling an empty std::function would throw. The
    // count runs before the rows are rebuilt.
    const int waiting = waitingAwardCount ? waitingAwardCount() : 0;
    if (achievementsWarningImage) achievementsWarningImage->SetActive(waiting > 0);
    if (createAchievementObjects) createAchievementObjects();
}

void MenuController::SoundButton() {
    // Switch first, then redraw: the image is read back from the manager's isVolumeOpen.
    if (SoundManager::instance) SoundManager::instance->ChangeSoundVolume();
    CheckSoundButtonImage();
}

void MenuController::MusicButton() {
    if (MusicManager::instance) MusicManager::instance->ChangeSoundVolume();
    CheckMusicButtonImage();
}

void MenuController::CheckSoundButtonImage() {
    // Without a manager the switch shows off.
    ShowSwitch(soundButton, soundButtonHandle,
               SoundManager::instance && SoundManager::instance->isVolumeOpen);
}

void MenuController::CheckMusicButtonImage() {
    ShowSwitch(musicButton, musicButtonHandle,
               MusicManager::instance && MusicManager::instance->isVolumeOpen);
}

void MenuController::ShowSwitch(engine::Button* button, engine::Image* handle, bool on) {
    if (button && button->targetGraphic)
        button->targetGraphic->sprite = on ? soundOnBackground : soundOffBackground;
    if (!handle) return;
    handle->sprite = on ? soundOnImg : soundOffImg;
    // The knob slides to x = 60 for on and -60 for off, while the sprites change at once.
    engine::DOLocalMoveX(handle->GetTransform(), on ? knobX : -knobX, knobSeconds);
}

void MenuController::OpenInfoPanel() {
    if (infoPanel) {
        infoPanel->SetActive(true);
        if (auto* group = infoPanel->Get<engine::CanvasGroup>()) {
            engine::DOFade(*group, 1.0f, infoFadeSeconds);
            group->interactable = true;
        }
    }
    ButtonSound();
}

void MenuController::CloseInfoPanel() {
    if (infoPanel) {
        if (auto* group = infoPanel->Get<engine::CanvasGroup>()) {
            // The callback holds the panel itself, so it doesn't read the member when the fade
            // ends.
            engine::SceneObject* panel = infoPanel;
            engine::DOFade(*group, 0.0f, infoFadeSeconds).OnComplete([panel] { panel->SetActive(false); });
            // Taps are refused from the start of the fade, though the panel is hidden only at its
            // end.
            group->interactable = false;
        }
    }
    ButtonSound();
}

void MenuController::GoToPrivacyPolicyPage() {
    engine::Services::Share().OpenUrl(Constants::privacyPolicy);
    ButtonSound();
}

void MenuController::ButtonSound() {
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
}
