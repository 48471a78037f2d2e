#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/EventSlot.h"
#include "platform/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PopupWindow;

// The main menu's own state: the daily button and its markers, the achievements marker, the sound
// and music switches, the info panel and the privacy-policy page.
class MenuController : public engine::Component {
public:
    static constexpr float knobX = 60;
    static constexpr float knobSeconds = 0.15f;
    static constexpr float infoFadeSeconds = 0.5f;

    // Raised by an inner category's info button once it has picked the card.
    static inline engine::EventSlot<> showInfoPanel;
    // Raised when the achievements panel closes and when the wheel first pays a gift.
    static inline engine::EventSlot<> checkAwardWarning;
    // The achievements' side of the warning: re-count the awards that can be collected and return
    // how many wait, and rebuild the panel's rows. The achievements model plugs in here; until it
    // does, no award waits.
    static inline std::function<int()> waitingAwardCount;
    static inline std::function<void()> createAchievementObjects;

    bool isDailyActive = false;
    bool hasDailyContent = false;  // daily puzzles were loaded for the language

    // Set by the scene builder.
    engine::Button* dailyButton = nullptr;
    engine::Text* dailyButtonText = nullptr;
    engine::SceneObject* dailyWarning = nullptr;
    engine::SceneObject* dailyOK = nullptr;
    // The daily button tells its three states apart by more than colour: each has its own icon,
    // caption and face (an empty caption keeps the one the button has).
    struct DailyLook {
        std::string icon;
        std::string text;
        engine::Color face = engine::Color::White();
    };
    engine::Image* dailyButtonIcon = nullptr;
    DailyLook dailyOpenLook, dailyDoneLook, dailyLockedLook;
    // The caption's colour while the button cannot be pressed.
    engine::Color dailyOffTextColor{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1.0f};
    engine::SceneObject* infoPanel = nullptr;  // carries a CanvasGroup
    engine::SceneObject* achievementsWarningImage = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* musicButton = nullptr;
    engine::Image* soundButtonHandle = nullptr;
    engine::Image* musicButtonHandle = nullptr;
    std::string soundOnImg, soundOffImg;                // knob sprites
    std::string soundOnBackground, soundOffBackground;  // switch background sprites
    // Where the locked daily button says why it is locked.
    PopupWindow* dailyReasonPopup = nullptr;
    engine::Text* dailyReasonText = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void SoundButton();
    void MusicButton();
    void CheckSoundButtonImage();
    void CheckMusicButtonImage();
    void CheckDailyButton();
    void CheckAwardWarning();
    void OpenInfoPanel();
    void CloseInfoPanel();
    void GoToPrivacyPolicyPage();
    // A tap on the locked daily button: the lessons come first, there are no daily puzzles in this
    // language, or today's run is done and the next one opens in hh:mm (at local midnight).
    void ExplainDailyButton();
    // What that tap says; empty while the button can be played.
    std::string DailyButtonReason() const;

    nlohmann::ordered_json Describe() const override {
        return {{"isDailyActive", isDailyActive}, {"hasDailyContent", hasDailyContent}};
    }

private:
    void ShowSwitch(engine::Button* button, engine::Image* handle, bool on);
    void ShowDailyLook(const DailyLook& look);
    static void ButtonSound();
    static inline bool warnedNoDailyContent_ = false;  // one line per run is enough
};
