#include "scenes/MainMenuSceneBuilder.h"

#include <string>

#include "content/Constants.h"
#include "economy/BudgetText.h"
#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/AchievementsPanelBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/WheelPanelBuilder.h"
#include "screens/ChangeScene.h"
#include "screens/InnerLevelButton.h"
#include "screens/LevelInfo.h"
#include "screens/LevelInfoSlider.h"
#include "screens/LevelSystem.h"
#include "screens/MenuController.h"
#include "screens/PanelClip.h"
#include "screens/TitleButton.h"

using engine::Color;
using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kHeaderHeight = 124;
constexpr engine::Vec2 kInnerSize{940, 104};

engine::Button& AddLabelledButton(engine::Scene& scene, const std::string& name, SceneObject& parent, float x,
                                  float y, float w, float h, Color color, const std::string& icon,
                                  const std::string& label, float fontSize, engine::Text** text = nullptr) {
    auto& button = AddButton(scene, name, parent, x, y, w, h, "Button", color);
    AddIcon(scene, button.Owner(), icon, -w / 2 + h * 0.55f, 0, h * 0.5f);
    auto& t = AddText(UiObject(scene, "Label", button.Owner(), h * 0.25f, 0, w - h, h), label, fontSize,
                      Color::White());
    if (text) *text = &t;
    return button;
}

// A round button with an icon and a caption under it; the marker sits on its upper right.
engine::Button& AddRoundButton(engine::Scene& scene, const std::string& name, SceneObject& parent, float x,
                               float y, Color color, const std::string& icon, const std::string& caption) {
    auto& button = AddButton(scene, name, parent, x, y, 170, 170, "Circle", color);
    AddIcon(scene, button.Owner(), icon, 0, 0, 92);
    AddText(UiObject(scene, "Caption", button.Owner(), 0, -130, 300, 60), caption, 36, kMuted);
    return button;
}

SceneObject& AddMarker(engine::Scene& scene, SceneObject& parent, const std::string& name, float x, float y,
                       bool check) {
    auto& marker = UiObject(scene, name, parent, x, y, 64, 64);
    AddImage(marker, "Circle", check ? kMint : kAlert);
    if (check)
        AddIcon(scene, marker, "IconCheck", 0, 0, 40);
    else
        AddText(UiObject(scene, "Mark", marker, 0, 2, 64, 64), "!", 44, Color::White());
    return marker;
}

// A full-screen side panel with its title bar and close button, resting off screen.
SceneObject& BuildSidePanel(engine::Scene& scene, SceneObject& parent, const std::string& name,
                            const std::string& title, const std::string& icon, engine::Button** close) {
    auto& panel = UiObject(scene, name, parent, 0, 0, 1080, 1920);
    AddImage(panel, "", kPanelFace, true);  // takes the taps meant for the menu below
    panel.GetTransform().SetPosition({MainMenuSceneBuilder::panelRest.x, MainMenuSceneBuilder::panelRest.y, 0});
    auto& bar = UiObject(scene, "TitleBar", panel, 0, 860, 1040, 128);
    AddImage(bar, "Panel", kBar);
    AddIcon(scene, bar, icon, -440, 0, 70, kGold);
    AddText(UiObject(scene, "Title", bar, 0, 0, 700, 100), title, 58, Color::White());
    *close = &AddButton(scene, "CloseButton", bar, 448, 0, 104, 104, "Circle", kAlert);
    AddIcon(scene, (*close)->Owner(), "IconClose", 0, 0, 56);
    return panel;
}

// ---- the level map's templates

SceneObject& MakeTitleRow(engine::Scene& scene, engine::Transform* parent) {
    auto& row = scene.Create("TitleRow", parent);
    row.Add<engine::RectTransform>().size = {kRowWidth, kHeaderHeight};
    auto& rowLayout = row.Add<engine::VerticalLayoutGroup>();
    rowLayout.fitToContent = true;
    rowLayout.spacing = 8;
    rowLayout.childAlignment = engine::TextAnchor::UpperCenter;

    auto& header = UiObject(scene, "Header", row, 0, 0, kRowWidth, kHeaderHeight);
    auto& face = AddImage(header, "Panel", kHeaderFace, true);
    auto& button = header.Add<engine::Button>();
    button.targetGraphic = &face;
    button.interactable = false;  // a title opens once the player reaches it
    auto& title = header.Add<TitleButton>();
    title.titleText = &AddText(UiObject(scene, "Text", header, -150, 8, 620, 80), "", 50, Color::White(),
                               engine::TextAnchor::MiddleLeft);
    AddText(UiObject(scene, "InnerCountText", header, 250, 0, 300, 70), "", 38, kMuted,
            engine::TextAnchor::MiddleRight);
    auto& line = UiObject(scene, "Line", header, -150, -40, 620, 6);
    title.lineImage = &AddImage(line, "Bar", Color::White());
    title.arrowImage = &AddIcon(scene, header, "IconPlay", 440, 0, 56, Color::White(), "Arrow");
    title.disableColor = kLocked;
    button.AddListener([&title] { title.ShowInnerLevels(); }, &title);

    auto& inner = UiObject(scene, "InnerPanel", row, 0, 0, kInnerSize.x + 20, 0);
    auto& innerLayout = inner.Add<engine::VerticalLayoutGroup>();
    innerLayout.spacing = TitleButton::innerSpacing;
    innerLayout.padding.top = TitleButton::innerSpacing / 2;
    innerLayout.childAlignment = engine::TextAnchor::UpperCenter;
    inner.Add<PanelClip>();
    title.innerLevelsPanel = inner.Get<engine::RectTransform>();
    return row;
}

SceneObject& MakeInnerButton(engine::Scene& scene, engine::Transform* parent) {
    auto& o = scene.Create("InnerLevel", parent);
    o.Add<engine::RectTransform>().size = kInnerSize;
    auto& group = o.Add<engine::CanvasGroup>();
    group.alpha = 0;  // the closed panel shows nothing until it opens
    auto& background = AddImage(o, "Button", Color::White(), true);
    auto& button = o.Add<engine::Button>();
    button.targetGraphic = &background;
    button.punchOnPress = true;
    auto& inner = o.Add<InnerLevelButton>();
    inner.button = &button;
    inner.backgroundImg = &background;
    inner.disableColor = Color::Hex(0x4a4f78);
    AddText(UiObject(scene, "Text", o, -170, 0, 560, 80), "", 44, kInk, engine::TextAnchor::MiddleLeft);
    auto& levelText = UiObject(scene, "LevelText", o, 230, 0, 180, 70);
    AddText(levelText, "", 40, kInk, engine::TextAnchor::MiddleRight);
    inner.levelText = &levelText;
    inner.playImage = &AddIcon(scene, o, "IconLock", 410, 0, 60, kInk, "PlayIcon");
    inner.playNormalImg = "IconPlay";
    inner.playAgainImg = "IconBack";

    auto& info = AddButton(scene, "InfoButton", o, 310, 0, 76, 76, "Circle", kInk);
    AddIcon(scene, info.Owner(), "IconInfo", 0, 0, 46);
    info.Owner().SetActive(false);
    inner.infoButton = &info;
    info.AddListener([&inner] { inner.ShowInfo(); }, &inner);
    button.AddListener([&inner] { inner.OpenThisLevel(); }, &inner);
    return o;
}

void BuildLevelMap(engine::Scene& scene, SceneObject& panel) {
    auto& list = UiObject(scene, "TitleList", panel, 0, 770, kRowWidth, 0);
    list.Get<engine::RectTransform>()->pivot = {0.5f, 1.0f};  // grows downwards from under the title bar
    auto& layout = list.Add<engine::VerticalLayoutGroup>();
    layout.fitToContent = true;
    layout.spacing = 14;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    auto& map = panel.Add<LevelSystem>();
    map.panelTransform = &list.GetTransform();
    map.titleTemplate = &MakeTitleRow;
    map.titleInnerTemplate = &MakeInnerButton;
    map.titleInnerTemplateSize = kInnerSize;
    map.colorPalette = MainMenuSceneBuilder::TitlePalette();
}

// ---- the options card

struct Switch {
    engine::Button* button;
    engine::Image* handle;
};

Switch AddSwitch(engine::Scene& scene, SceneObject& card, const std::string& name, const std::string& label,
                 const std::string& icon, float y) {
    AddIcon(scene, card, icon, -330, y, 76, kGold);
    AddText(UiObject(scene, name + "Label", card, -90, y, 340, 80), label, 50, Color::White(),
            engine::TextAnchor::MiddleLeft);
    auto& button = AddButton(scene, name, card, 250, y, 220, 100, "Bar", kMint);
    auto& knob = UiObject(scene, "Handle", button.Owner(), 60, 0, 84, 84);
    auto& handle = AddImage(knob, "Circle", Color::White());
    return {&button, &handle};
}

}  // namespace

const std::vector<Color>& MainMenuSceneBuilder::TitlePalette() {
    static const std::vector<Color> palette = {
        Color::Hex(0xffd166), Color::Hex(0x7ee0b5), Color::Hex(0x8fd3f4),
        Color::Hex(0xffae8a), Color::Hex(0xf7a6c9), Color::Hex(0xc9b6ff),
        Color::Hex(0xc5e86c), Color::Hex(0xffe29a),
    };
    return palette;
}

void MainMenuSceneBuilder::Build(engine::Scene& scene) {
    BuildBudget(scene);
    BuildSingleInstances(scene);
    scene.Create("EventSystem").Add<engine::UIDispatcher>();
    BuildBackdrop(scene);

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();
    auto& menu = top.Add<MenuController>();
    auto& nav = top.Add<ChangeScene>();
    nav.originalPosition = panelRest;

    // The top bar: options on the left, the gems on the right.
    auto& bar = UiObject(scene, "TopBar", top, 0, 880, 1040, 128);
    AddImage(bar, "Panel", kBar);
    auto& optionsButton = AddButton(scene, "OptionsButton", bar, -448, 0, 104, 104, "Circle", kButton);
    AddIcon(scene, optionsButton.Owner(), "IconSettings", 0, 0, 62);
    auto& gems = UiObject(scene, "Budget", bar, 360, 0, 280, 92);
    AddImage(gems, "Bar", Color::Hex(0x0c1030, 0.9f));
    AddIcon(scene, gems, "Gem", -104, 0, 72);
    auto& budgetText = AddText(UiObject(scene, "BudgetText", gems, 30, 0, 190, 80),
                               std::to_string(engine::PlayerPrefs::GetInt(Constants::totalBudget)), 48, kGold);
    gems.Add<BudgetText>().budgetText = &budgetText;

    AddImage(UiObject(scene, "LogoGlow", top, 0, 560, 1300, 800), "Glow", Color::Hex(0xff8a5c, 0.22f));
    BuildLogo(scene, top, 0, 600, 96);

    // Where the player stands: the level and the bar of its inner category.
    auto& info = UiObject(scene, "LevelInfo", top, 0, 300, 860, 160);
    info.Add<LevelInfo>();
    AddText(UiObject(scene, "LevelLabel", info, 0, 40, 860, 70),
            Phrase("LEVEL", "SEVİYE") + " " + std::to_string(engine::PlayerPrefs::GetInt(Constants::userLevel) + 1), 52,
            Color::White());
    auto& track = UiObject(scene, "LevelBar", info, 0, -40, 760, 40);
    AddImage(track, "Bar", kDeepNight);
    auto& fill = UiObject(scene, "Fill", track, 0, 0, 744, 28);
    auto& fillImage = AddImage(fill, "Bar", kGold);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    auto& slider = track.Add<engine::Slider>();
    slider.interactable = false;
    slider.fillImage = &fillImage;
    auto& ticks = UiObject(scene, "Ticks", track, 0, 0, 744, 40);
    auto& tickLayout = ticks.Add<engine::HorizontalLayoutGroup>();
    tickLayout.childControlWidth = true;
    tickLayout.childControlHeight = true;
    auto& levelBar = track.Add<LevelInfoSlider>();
    levelBar.levelInfoSlider = &slider;
    levelBar.borderPanel = &ticks.GetTransform();
    levelBar.sliderBorder = [](engine::Scene& s, engine::Transform* parent) -> SceneObject& {
        auto& tick = s.Create("Tick", parent);
        tick.Add<engine::RectTransform>().size = {10, 40};
        // The segment's left edge only: one thin line where each level begins.
        auto& line = AddImage(tick, "", Color::Hex(0x0c1030));
        line.fillMethod = engine::FillMethod::Horizontal;
        line.fillAmount = 0.06f;
        return tick;
    };

    // Play and daily.
    auto& play = AddLabelledButton(scene, "PlayButton", top, 0, 20, 700, 190, kCoral, "IconPlay",
                                   Phrase("UI/Play", "Oyna"), 76);
    play.AddListener([&nav] { nav.LoadGameSceneWithMode(0); }, &nav);
    engine::Text* dailyLabel = nullptr;
    auto& daily = AddLabelledButton(scene, "DailyButton", top, 0, -210, 700, 160, kMint, "IconCalendar",
                                    Phrase("UI/Daily", "Günlük Bulmaca"), 56, &dailyLabel);
    daily.AddListener([&nav] { nav.LoadGameSceneWithMode(1); }, &nav);
    auto& dailyWarning = AddMarker(scene, daily.Owner(), "DailyWarning", 330, 62, false);
    auto& dailyOK = AddMarker(scene, daily.Owner(), "DailyOK", 330, 62, true);
    dailyWarning.SetActive(false);
    dailyOK.SetActive(false);

    // The side panels' buttons.
    auto& levelsButton = AddRoundButton(scene, "LevelsButton", top, -320, -560, kButton, "IconStar",
                                        Phrase("UI/Levels", "Bölümler"));
    auto& wheelButton = AddRoundButton(scene, "WheelButton", top, 0, -560, Color::Hex(0xb06ae8), "WheelRim",
                                       Phrase("UI/Wheel", "Şans Çarkı"));
    auto& wheelMarker = AddMarker(scene, wheelButton.Owner(), "WheelWarning", 62, 62, false);
    wheelMarker.SetActive(engine::PlayerPrefs::GetInt(Constants::dailyWheelCount) > 0);
    auto& achievementsButton = AddRoundButton(scene, "AchievementsButton", top, 320, -560, Color::Hex(0xe8a13a),
                                              "IconTrophy", Phrase("UI/Achievements", "Başarımlar"));
    auto& awardMarker = AddMarker(scene, achievementsButton.Owner(), "AchievementsWarning", 62, 62, false);
    awardMarker.SetActive(false);

    // The panels slide over the menu on their own canvas.
    auto& panels = engine::Canvas::Create(scene, "PanelCanvas");
    panels.sortingOrder = 10;
    engine::Button* close = nullptr;

    auto& levelPanel = BuildSidePanel(scene, panels.Owner(), "LevelPanel", Phrase("UI/Levels", "Bölümler"),
                                      "IconStar", &close);
    close->AddListener([&nav] { nav.CloseLevelCanvas(); }, &nav);
    BuildLevelMap(scene, levelPanel);

    auto& achievementsPanel = BuildSidePanel(scene, panels.Owner(), "AchievementsPanel",
                                             Phrase("UI/Achievements", "Başarımlar"), "IconTrophy", &close);
    close->AddListener([&nav] { nav.CloseAchievements(); }, &nav);
    BuildAchievementsPanel(scene, achievementsPanel);

    auto& wheelPanel = BuildSidePanel(scene, panels.Owner(), "WheelPanel", Phrase("UI/Wheel", "Şans Çarkı"),
                                      "WheelPointer", &close);
    close->AddListener([&nav] { nav.CloseDailyRewardWheel(); }, &nav);
    BuildWheelPanel(scene, wheelPanel, *close, nav);

    auto& optionsPanel = BuildSidePanel(scene, panels.Owner(), "OptionsPanel", Phrase("UI/Options", "Ayarlar"),
                                        "IconSettings", &close);
    close->AddListener([&nav] { nav.CloseOptions(); }, &nav);
    auto& card = UiObject(scene, "Card", optionsPanel, 0, 260, 900, 760);
    AddImage(card, "Panel", kHeaderFace);
    Switch sound = AddSwitch(scene, card, "SoundButton", Phrase("UI/Sound", "Ses"), "IconSound", 220);
    Switch music = AddSwitch(scene, card, "MusicButton", Phrase("UI/Music", "Müzik"), "IconMusic", 40);
    auto& privacy = AddButton(scene, "PrivacyPolicyButton", card, 0, -200, 700, 130, "Button", kButton);
    AddText(UiObject(scene, "Label", privacy.Owner(), 0, 0, 660, 110), Phrase("UI/PrivacyPolicy", "Gizlilik Politikası"),
            46, Color::White());
    sound.button->AddListener([&menu] { menu.SoundButton(); }, &menu);
    music.button->AddListener([&menu] { menu.MusicButton(); }, &menu);
    privacy.AddListener([&menu] { menu.GoToPrivacyPolicyPage(); }, &menu);

    // The info card: fades in over everything.
    auto& infoCanvas = engine::Canvas::Create(scene, "InfoCanvas");
    infoCanvas.sortingOrder = 20;
    auto& infoPanel = UiObject(scene, "InfoPanel", infoCanvas.Owner(), 0, 0, 1080, 1920);
    auto& infoGroup = infoPanel.Add<engine::CanvasGroup>();
    infoGroup.alpha = 0;
    infoGroup.interactable = false;
    AddImage(infoPanel, "", Color::Hex(0x0a0d24, 0.75f), true);
    auto& infoCard = UiObject(scene, "Card", infoPanel, 0, 80, 920, 1000);
    AddImage(infoCard, "Panel", kTile);
    AddIcon(scene, infoCard, "IconInfo", 0, 380, 120, kButton);
    AddText(UiObject(scene, "InfoTitle", infoCard, 0, 240, 820, 90), "", 56, kInk);
    AddText(UiObject(scene, "InfoText", infoCard, 0, -20, 820, 400), "", 42, kInk);
    auto& infoClose = AddButton(scene, "InfoCloseButton", infoCard, 0, -400, 420, 120, "Button", kCoral);
    AddText(UiObject(scene, "Label", infoClose.Owner(), 0, 0, 400, 100), Phrase("UI/Close", "Kapat"), 48,
            Color::White());
    infoClose.AddListener([&menu] { menu.CloseInfoPanel(); }, &menu);
    infoPanel.SetActive(false);

    // What the buttons do.
    optionsButton.AddListener([&nav] { nav.OpenOptions(); }, &nav);
    levelsButton.AddListener([&nav] { nav.OpenLevelCanvas(); }, &nav);
    wheelButton.AddListener([&nav] { nav.OpenDailyRewardWheel(); }, &nav);
    achievementsButton.AddListener([&nav] { nav.OpenAchievements(); }, &nav);

    nav.level = &levelPanel;
    nav.achievements = &achievementsPanel;
    nav.options = &optionsPanel;
    nav.dailyRewardWheel = &wheelPanel;

    menu.dailyButton = &daily;
    menu.dailyButtonText = dailyLabel;
    menu.dailyWarning = &dailyWarning;
    menu.dailyOK = &dailyOK;
    menu.infoPanel = &infoPanel;
    menu.achievementsWarningImage = &awardMarker;
    menu.soundButton = sound.button;
    menu.musicButton = music.button;
    menu.soundButtonHandle = sound.handle;
    menu.musicButtonHandle = music.handle;
    menu.soundOnImg = "Circle";
    menu.soundOffImg = "Dot";
    menu.soundOnBackground = "Bar";
    menu.soundOffBackground = "Bar";
}
