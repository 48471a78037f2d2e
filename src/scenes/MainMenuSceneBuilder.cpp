/*
 * Builds the main menu: the backdrop, the top bar, the level progress, the play and daily buttons,
 * four side panels and the info card. Build creates the objects from back to front, then gives
 * MenuController and ChangeScene pointers to them. Button presses reach those two components
 * through listeners: ChangeScene starts games and opens or closes the side panels, MenuController
 * handles sound, music, the privacy page and closing the info card. The level map gets factories
 * instead of finished rows, so LevelSystem can make title rows and level buttons itself. The
 * panels lie on canvases with higher sorting orders than the menu's.
 */
#include "scenes/MainMenuSceneBuilder.h"

#include <string>

#include "content/ComfortOptions.h"
#include "content/Constants.h"
#include "economy/BudgetText.h"
#include "platform/core/Runtime.h"
#include "platform/input/DragScroll.h"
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
#include "scenes/BackKeyBuilder.h"
#include "scenes/InfoCardBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/WheelPanelBuilder.h"
#include "screens/ChangeScene.h"
#include "screens/ComfortSwitch.h"
#include "screens/InnerLevelButton.h"
#include "screens/LargerText.h"
#include "screens/LevelInfo.h"
#include "screens/LevelInfoSlider.h"
#include "screens/LevelSystem.h"
#include "screens/MenuController.h"
#include "screens/PanelClip.h"
#include "screens/TitleButton.h"
#include "services/SendAnalyticFromScene.h"

using engine::Color;
using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr float kRowWidth = 1000;
constexpr float kHeaderHeight = 124;
// Both the size each level button is built with and the size LevelSystem is told, so a change here
// reaches both. It is 60 narrower than a title row, which sets the levels in by 30 on either side.
constexpr engine::Vec2 kInnerSize{940, 104};

// A round button with an icon and a caption under it; the marker sits on its upper right.
engine::Button& AddRoundButton(engine::Scene& scene, const std::string& name, SceneObject& parent, float x,
                               float y, Color color, const std::string& icon, const std::string& caption) {
    auto& button = AddButton(scene, name, parent, {.x = x, .y = y, .w = 170, .h = 170}, "Circle", color);
    AddIcon(scene, button.Owner(), icon, {.w = 92, .h = 92});
    // The caption hangs from the button's centre: the disc ends 85 below it and the caption's box
    // starts at 130 - 30 = 100, a gap of 15. Boxes 300 wide under buttons 320 apart leave 20
    // between neighbouring captions.
    AddLabel(scene, button.Owner(), "Caption", {.y = -130, .w = 300, .h = 60}, caption,
             {.size = 36, .color = kMuted});
    return button;
}

// Makes a small badge for a button's corner: mint with a tick when `check` is true, otherwise the
// alert colour with an exclamation mark. It comes back active, so a caller that wants it hidden at
// first has to switch it off.
SceneObject& AddMarker(engine::Scene& scene, SceneObject& parent, const std::string& name, float x, float y,
                       bool check) {
    auto& marker = UiObject(scene, name, parent, {.x = x, .y = y, .w = 64, .h = 64});
    AddImage(marker, "Circle", check ? kMint : kAlert);
    if (check)
        AddIcon(scene, marker, "IconCheck", {.w = 40, .h = 40});
    else
        AddLabel(scene, marker, "Mark", {.y = 2, .w = 64, .h = 64}, "!", {.size = 44});
    return marker;
}

// A full-screen side panel with its title bar and close button, resting off screen.
SceneObject& BuildSidePanel(engine::Scene& scene, SceneObject& parent, const std::string& name,
                            const std::string& title, const std::string& icon, engine::Button** close) {
    // `close` is an out parameter and must not be null; the new close button is written through it
    // with no listener yet, because what closing means differs from panel to panel.
    auto& panel = UiObject(scene, name, parent, {.w = 1080, .h = 1920});
    AddImage(panel, "", kPanelFace, true);  // takes the taps meant for the menu below
    // The panel stays active and is hidden by its place alone. ChangeScene gets the same panelRest
    // as its originalPosition in Build, so both must keep using that one constant.
    panel.GetTransform().SetPosition(
        {MainMenuSceneBuilder::panelRest.x, MainMenuSceneBuilder::panelRest.y, 0});
    auto& bar = UiObject(scene, "TitleBar", panel, {.anchor = Anchor::Top, .y = -36, .w = 1040, .h = 128});
    AddImage(bar, "Panel", kBar);
    AddIcon(scene, bar, icon, {.anchor = Anchor::Left, .x = 45, .w = 70, .h = 70}, kGold);
    AddLabel(scene, bar, "Title", {.w = 700, .h = 100}, title, {.size = 58});
    *close = &AddButton(scene, "CloseButton", bar, {.anchor = Anchor::Right, .x = -20, .w = 104, .h = 104},
                        "Circle", kAlert);
    AddIcon(scene, (*close)->Owner(), "IconClose", {.w = 56, .h = 56});
    return panel;
}

// ---- the level map's templates

SceneObject& MakeTitleRow(engine::Scene& scene, engine::Transform* parent) {
    // One title of the level map: a header to press and, below it, the panel its level buttons go
    // into. The labels start empty and the colours neutral, since the factory knows nothing of the
    // title it is made for.
    auto& row = scene.Create("TitleRow", parent);
    row.Add<engine::RectTransform>().size = {kRowWidth, kHeaderHeight};
    row.Add<engine::CanvasGroup>();  // for the list's clip
    auto& rowLayout = row.Add<engine::VerticalLayoutGroup>();
    // The row's height follows its content, so opening the inner panel pushes the titles below it
    // down. With an inner panel 300 high the row is 124 + 8 + 300 = 432.
    rowLayout.fitToContent = true;
    rowLayout.spacing = 8;
    rowLayout.childAlignment = engine::TextAnchor::UpperCenter;

    auto& header = UiObject(scene, "Header", row, {.w = kRowWidth, .h = kHeaderHeight});
    auto& face = AddImage(header, "Panel", kHeaderFace, true);
    auto& button = header.Add<engine::Button>();
    button.targetGraphic = &face;
    button.interactable = false;  // a title opens once the player reaches it
    auto& title = header.Add<TitleButton>();
    title.titleText = &AddLabel(scene, header, "Text", {.x = -150, .y = 8, .w = 620, .h = 80}, "",
                                {.size = 50, .anchor = engine::TextAnchor::MiddleLeft});
    AddLabel(scene, header, "InnerCountText", {.x = 250, .w = 300, .h = 70}, "",
             {.size = 38, .color = kMuted, .anchor = engine::TextAnchor::MiddleRight});
    // The line has the title text's x and width, so it underlines the title from -460 to 160; move
    // or resize the two together.
    auto& line = UiObject(scene, "Line", header, {.x = -150, .y = -40, .w = 620, .h = 6});
    title.lineImage = &AddImage(line, "Bar", Color::White());
    title.arrowImage =
        &AddIcon(scene, header, "IconPlay", {.x = 440, .w = 56, .h = 56}, Color::White(), "Arrow");
    title.disableColor = kLocked;
    title.lockedArrowImg = "IconLock";
    // `title` refers to a component that belongs to the scene object, not to a local, so the
    // captured reference is still good when the button is pressed long after this function has
    // returned.
    button.AddListener([&title] { title.ShowInnerLevels(); }, &title);

    // The inner panel gets a width but no height here; its rect goes to TitleButton, which works
    // the opening. It is 20 wider than a level button, a margin of 10 at each side.
    auto& inner = UiObject(scene, "InnerPanel", row, {.w = kInnerSize.x + 20});
    auto& innerLayout = inner.Add<engine::VerticalLayoutGroup>();
    // Spacing and top padding come from TitleButton's own constant, so the layout and the class
    // that works the panel share one number.
    innerLayout.spacing = TitleButton::innerSpacing;
    innerLayout.padding.top = TitleButton::innerSpacing / 2;
    innerLayout.childAlignment = engine::TextAnchor::UpperCenter;
    inner.Add<PanelClip>();
    title.innerLevelsPanel = inner.Get<engine::RectTransform>();
    return row;
}

// One level button for a title's inner panel. Like the row, it is a blank: InnerLevelButton gets
// the parts, pictures and locked colours it needs to show a state, and the lock is the icon it
// starts with.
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
    inner.disableColor = kLockedFace;
    inner.lockedTextColor = kInk;
    AddLabel(scene, o, "Text", {.x = -170, .w = 560, .h = 80}, "",
             {.size = 44, .color = kInk, .anchor = engine::TextAnchor::MiddleLeft});
    auto& levelText = UiObject(scene, "LevelText", o, {.x = 230, .w = 180, .h = 70});
    AddText(levelText, "", {.size = 40, .color = kInk, .anchor = engine::TextAnchor::MiddleRight});
    inner.levelText = &levelText;
    inner.playImage = &AddIcon(scene, o, "IconLock", {.x = 410, .w = 60, .h = 60}, kInk, "PlayIcon");
    inner.playNormalImg = "IconPlay";
    inner.playAgainImg = "IconReplay";

    auto& info = AddButton(scene, "InfoButton", o, {.x = 310, .w = 76, .h = 76}, "Circle", kInk);
    AddIcon(scene, info.Owner(), "IconInfo", {.w = 46, .h = 46});
    // The info button starts hidden; InnerLevelButton holds it as infoButton. It is a child placed
    // on top of the level button and has its own listener, so showing the info and opening the
    // level stay separate actions.
    info.Owner().SetActive(false);
    inner.infoButton = &info;
    info.AddListener([&inner] { inner.ShowInfo(); }, &inner);
    button.AddListener([&inner] { inner.OpenThisLevel(); }, &inner);
    return o;
}

// Fills the level panel with a scrolling list and the LevelSystem that populates it. The panel
// must already have its title bar, which is looked up by name below.
void BuildLevelMap(engine::Scene& scene, SceneObject& panel) {
    // The list's top edge is 190 below the top of the 1920 high panel (960 - 770). The title bar
    // uses the first 36 + 128 = 164, so the first row starts 26 under it.
    auto& list = UiObject(scene, "TitleList", panel, {.y = 770, .w = kRowWidth});
    list.Get<engine::RectTransform>()->pivot = {0.5f, 1.0f};  // grows downwards from under the title bar
    auto& layout = list.Add<engine::VerticalLayoutGroup>();
    layout.fitToContent = true;
    layout.spacing = 14;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    // The list scrolls in the window under the title bar; the bar is drawn over the rows passing
    // under it, and rows past the window neither show over the menu nor take its taps.
    auto& window = UiObject(scene, "TitleWindow", panel, {.anchor = Anchor::Bottom, .w = 1080, .h = 1740});
    // The window is a sibling of the list, not its parent, so it cuts nothing off by itself. Clip
    // and scroll are both given its rect and must keep the same one, or rows would stop or vanish
    // at different edges.
    list.Add<PanelClip>().clipTo = window.Get<engine::RectTransform>();
    list.Add<engine::DragScroll>().viewport = window.Get<engine::RectTransform>();
    // Siblings are drawn in order, and the list was added after the title bar. Without this move
    // the rows would pass over the bar and its close button.
    if (SceneObject* bar = panel.Find("TitleBar")) bar->GetTransform().SetAsLastSibling();

    auto& map = panel.Add<LevelSystem>();
    map.panelTransform = &list.GetTransform();
    // Factories are handed over, not finished objects: LevelSystem calls them with a scene and a
    // parent when it needs a row or a button. Their signatures must stay in step with what it
    // expects.
    map.titleTemplate = &MakeTitleRow;
    map.titleInnerTemplate = &MakeInnerButton;
    map.titleInnerTemplateSize = kInnerSize;
    map.colorPalette = MainMenuSceneBuilder::TitlePalette();
}

// ---- the options card

// The comfort options, on a card of their own under the contact button. The switch keeps the look of
// the sound and music ones: the track's picture tells on from off, not only the knob's place.
void AddComfortSwitch(engine::Scene& scene, SceneObject& card, const std::string& name,
                      const std::string& key, const std::string& label, const std::string& icon, float y) {
    AddIcon(scene, card, icon, {.x = -330, .y = y, .w = 76, .h = 76}, kGold);
    AddLabel(scene, card, name + "Label", {.x = -70, .y = y, .w = 380, .h = 80}, label,
             {.size = 42, .anchor = engine::TextAnchor::MiddleLeft});
    // The switch is built in its off look, with the off picture and the knob 60 left of centre.
    // ComfortSwitch gets the option's key along with the track and knob, which it needs to show
    // the stored state.
    auto& button =
        AddButton(scene, name, card, {.x = 250, .y = y, .w = 220, .h = 100}, "SwitchOff", Color::White());
    auto& knob = UiObject(scene, "Handle", button.Owner(), {.x = -60, .w = 84, .h = 84});
    auto& comfort = button.Owner().Add<ComfortSwitch>();
    comfort.key = key;
    comfort.track = button.targetGraphic;
    comfort.knob = &AddImage(knob, "SwitchKnob", Color::White());
    button.AddListener([&comfort] { comfort.Toggle(); }, &comfort);
}

// The card covers -880 to -360 of the options panel. The main options card above ends at -120,
// which leaves a band 240 high for the contact button. The three switches stand 150 apart, centred
// on the card.
void BuildComfortCard(engine::Scene& scene, SceneObject& optionsPanel) {
    auto& card = UiObject(scene, "ComfortCard", optionsPanel, {.y = -620, .w = 900, .h = 520});
    AddImage(card, "Panel", kHeaderFace);
    AddComfortSwitch(scene, card, "ColorBlindButton", ComfortOptions::colorBlindKey,
                     Phrase("UI/ColorBlind", "Renk körü"), "Bubble", 150);
    AddComfortSwitch(scene, card, "ReducedMotionButton", ComfortOptions::reducedMotionKey,
                     Phrase("UI/ReducedMotion", "Az hareket"), "IconShuffle", 0);
    AddComfortSwitch(scene, card, "LargeTextButton", ComfortOptions::largeTextKey,
                     Phrase("UI/LargeText", "Büyük yazı"), "IconInfo", -150);
}

}  // namespace

const std::vector<Color>& MainMenuSceneBuilder::TitlePalette() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for callers in other scenes too.
    static const std::vector<Color> palette(std::begin(kBright), std::end(kBright));
    return palette;
}

// Order matters in here: later siblings are drawn over earlier ones, shared services come before
// the screens that use them, and the two controllers exist before the listeners that capture them.
void MainMenuSceneBuilder::Build(engine::Scene& scene) {
    BuildBudget(scene);
    BuildSingleInstances(scene);
    scene.Create("SendAnalyticFromScene").Add<SendAnalyticFromScene>();
    scene.Create("EventSystem").Add<engine::UIDispatcher>();
    scene.Create("LargerText").Add<LargerText>();
    BuildBackdrop(scene);

    auto& canvas = engine::Canvas::Create(scene);
    auto& top = canvas.Owner();
    auto& menu = top.Add<MenuController>();
    auto& nav = top.Add<ChangeScene>();
    nav.originalPosition = panelRest;

    // The top bar: options on the left, the gems on the right.
    auto& bar = UiObject(scene, "TopBar", top, {.anchor = Anchor::Top, .y = -16, .w = 1040, .h = 128});
    AddImage(bar, "Panel", kBar);
    auto& optionsButton = AddButton(scene, "OptionsButton", bar,
                                    {.anchor = Anchor::Left, .x = 20, .w = 104, .h = 104}, "Circle", kButton);
    AddIcon(scene, optionsButton.Owner(), "IconSettings", {.w = 62, .h = 62});
    // The pill opens with the saved gem count, so the right number is there from the start;
    // BudgetText then takes over the label.
    auto& budgetText =
        AddCounterPill(scene, bar, "Budget", {.anchor = Anchor::Right, .x = -20, .w = 280, .h = 92},
                       std::to_string(engine::PlayerPrefs::GetInt(Constants::totalBudget)));
    // The pill is found again by the name it was given just above. The result is used directly, so
    // the two strings have to stay the same.
    bar.Find("Budget")->Add<BudgetText>().budgetText = &budgetText;

    // The glow comes before the logo so that it is drawn behind it.
    AddImage(UiObject(scene, "LogoGlow", top, {.y = 560, .w = 1300, .h = 800}), "Glow",
             kGlowCoral.WithAlpha(0.22f));
    BuildLogo(scene, top, 0, 600, 96);

    // Where the player stands: the level and the bar of its inner category.
    auto& info = UiObject(scene, "LevelInfo", top, {.y = 300, .w = 860, .h = 160});
    info.Add<LevelInfo>();
    // The stored level counts from zero and the player's from one: a stored 0 reads as level 1, a
    // stored 11 as level 12.
    AddLabel(scene, info, "LevelLabel", {.y = 40, .w = 860, .h = 70},
             Phrase("LEVEL", "SEVİYE") + " " +
                 std::to_string(engine::PlayerPrefs::GetInt(Constants::userLevel) + 1),
             {.size = 52});
    // The slider option is left at its default, unlike on the loading screen, because
    // LevelInfoSlider drives this bar through its slider.
    ProgressBar levelBarParts = AddProgressBar(scene, info, "LevelBar", {.y = -40, .w = 760, .h = 40},
                                               {.track = kDeepNight, .fill = kGold, .inset = {8, 6}});
    auto& track = *levelBarParts.track;
    // The ticks cover just the part that fills: the 760 wide track less an inset of 8 at both ends
    // is 744. Changing the width or the inset means changing this number, or the ticks drift away
    // from the fill.
    auto& ticks = UiObject(scene, "Ticks", track, {.w = 744, .h = 40});
    auto& tickLayout = ticks.Add<engine::HorizontalLayoutGroup>();
    // The layout sets the ticks' width and height, so the 10 by 40 a tick is created with is just
    // a starting size. Four ticks sharing 744 are 186 wide each.
    tickLayout.childControlWidth = true;
    tickLayout.childControlHeight = true;
    auto& levelBar = track.Add<LevelInfoSlider>();
    levelBar.levelInfoSlider = levelBarParts.slider;
    levelBar.borderPanel = &ticks.GetTransform();
    // The factory captures nothing and gets its scene and parent as arguments, so it can be called
    // at any time after Build has returned.
    levelBar.sliderBorder = [](engine::Scene& s, engine::Transform* parent) -> SceneObject& {
        auto& tick = s.Create("Tick", parent);
        tick.Add<engine::RectTransform>().size = {10, 40};
        // The segment's left edge only: one thin line where each level begins.
        auto& line = AddImage(tick, "", Color::Hex(0x0c1030));
        line.fillMethod = engine::FillMethod::Horizontal;
        // The line is a share of the segment, not a fixed width: 0.06 of a 186 wide tick is about
        // 11. Fewer levels in a category give wider segments and slightly thicker lines.
        line.fillAmount = 0.06f;
        return tick;
    };

    // Play and daily.
    auto& play =
        *AddLabelledButton(
             scene, "PlayButton", top, {.y = 20, .w = 700, .h = 190},
             {.face = kCoral, .label = Phrase("UI/Play", "Oyna"), .text = {.size = 76}, .icon = "IconPlay"})
             .button;
    // The argument is the game mode: 0 for the ordinary levels here, 1 for the daily puzzle below.
    play.AddListener([&nav] { nav.LoadGameSceneWithMode(0); }, &nav);
    LabelledButton dailyParts = AddLabelledButton(scene, "DailyButton", top, {.y = -210, .w = 700, .h = 160},
                                                  {.face = kMint,
                                                   .label = Phrase("UI/Daily", "Günlük Bulmaca"),
                                                   .text = {.size = 50},
                                                   .icon = "IconCalendar"});
    auto& daily = *dailyParts.button;
    engine::Text* dailyLabel = dailyParts.label;
    // The icon is looked up by name and may be missing; the pointer is checked before its image is
    // taken further down.
    engine::SceneObject* dailyIcon = daily.Owner().Find("Icon");
    daily.AddListener([&nav] { nav.LoadGameSceneWithMode(1); }, &nav);
    // Both markers stand on the same spot, so showing both would put one over the other. They
    // start hidden and go to MenuController. At 330, 62 they reach 12 past the button's right edge
    // and 14 above its top.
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
    // Read once while the menu is built: the mark shows if at least one spin is left at that
    // moment. Nothing in this function updates it afterwards.
    wheelMarker.SetActive(engine::PlayerPrefs::GetInt(Constants::dailyWheelCount) > 0);
    auto& achievementsButton =
        AddRoundButton(scene, "AchievementsButton", top, 320, -560, Color::Hex(0xe8a13a), "IconTrophy",
                       Phrase("UI/Achievements", "Başarımlar"));
    auto& awardMarker = AddMarker(scene, achievementsButton.Owner(), "AchievementsWarning", 62, 62, false);
    awardMarker.SetActive(false);

    // The panels slide over the menu on their own canvas.
    auto& panels = engine::Canvas::Create(scene, "PanelCanvas");
    panels.sortingOrder = 10;
    // One variable serves all four panels and is overwritten by each BuildSidePanel call. A
    // panel's close button must therefore be wired before the next panel is built, and a listener
    // must not capture this variable.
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
    // The wheel builder also gets the close button and the navigation, so this call has to stay
    // ahead of the options panel, which replaces `close`.
    BuildWheelPanel(scene, wheelPanel, *close, nav);

    auto& optionsPanel = BuildSidePanel(scene, panels.Owner(), "OptionsPanel",
                                        Phrase("UI/Options", "Ayarlar"), "IconSettings", &close);
    close->AddListener([&nav] { nav.CloseOptions(); }, &nav);
    auto& card = UiObject(scene, "Card", optionsPanel, {.y = 260, .w = 900, .h = 760});
    AddImage(card, "Panel", kHeaderFace);
    Switch sound = AddSwitch(scene, card, "SoundButton", Phrase("UI/Sound", "Ses"), "IconSound", 220);
    Switch music = AddSwitch(scene, card, "MusicButton", Phrase("UI/Music", "Müzik"), "IconMusic", 40);
    auto& privacy =
        AddButton(scene, "PrivacyPolicyButton", card, {.y = -200, .w = 700, .h = 130}, "Button", kButton);
    AddLabel(scene, privacy.Owner(), "Label", {.w = 660, .h = 110},
             Phrase("UI/PrivacyPolicy", "Gizlilik Politikası"), {.size = 46});
    sound.button->AddListener([&menu] { menu.SoundButton(); }, &menu);
    music.button->AddListener([&menu] { menu.MusicButton(); }, &menu);
    privacy.AddListener([&menu] { menu.GoToPrivacyPolicyPage(); }, &menu);
    BuildContactButton(scene, optionsPanel);
    BuildComfortCard(scene, optionsPanel);

    // The info card: fades in over everything.
    auto& infoCanvas = engine::Canvas::Create(scene, "InfoCanvas");
    infoCanvas.sortingOrder = 20;
    auto& infoPanel = UiObject(scene, "InfoPanel", infoCanvas.Owner(), {.w = 1080, .h = 1920});
    auto& infoGroup = infoPanel.Add<engine::CanvasGroup>();
    infoGroup.alpha = 0;
    // The card is hidden in three ways: transparent, not interactable and, once built, inactive.
    // Whatever opens it has to undo all three.
    infoGroup.interactable = false;
    // The dimming sheet fills the screen and takes taps, so the menu and panels behind it cannot
    // be pressed while the card is open.
    AddImage(infoPanel, "", Color::Hex(0x0a0d24, 0.75f), true);
    auto& infoCard = UiObject(scene, "Card", infoPanel, {.y = 80, .w = 920, .h = 1000});
    AddImage(infoCard, "Panel", kTile);
    AddIcon(scene, infoCard, "IconInfo", {.y = 380, .w = 120, .h = 120}, kButton);
    auto& infoTitle = AddLabel(scene, infoCard, "InfoTitle", {.y = 240, .w = 820, .h = 90}, "",
                               {.size = 56, .color = kInk});
    auto& infoText = AddLabel(scene, infoCard, "InfoText", {.y = -20, .w = 820, .h = 400}, "",
                              {.size = 42, .color = kInk});
    // The share part gets the same two labels that are filled when a card is shown, so they have
    // to exist before this call.
    BuildInfoCardShare(scene, infoPanel, infoCard, infoTitle, infoText);
    auto& infoClose =
        AddButton(scene, "InfoCloseButton", infoCard, {.y = -400, .w = 420, .h = 120}, "Button", kCoral);
    AddLabel(scene, infoClose.Owner(), "Label", {.w = 400, .h = 100}, Phrase("UI/Close", "Kapat"),
             {.size = 48});
    infoClose.AddListener([&menu] { menu.CloseInfoPanel(); }, &menu);
    infoPanel.SetActive(false);

    // What the buttons do.
    optionsButton.AddListener([&nav] { nav.OpenOptions(); }, &nav);
    levelsButton.AddListener([&nav] { nav.OpenLevelCanvas(); }, &nav);
    wheelButton.AddListener([&nav] { nav.OpenDailyRewardWheel(); }, &nav);
    achievementsButton.AddListener([&nav] { nav.OpenAchievements(); }, &nav);

    // The open and close listeners above run on a press, not while they are added, so it is enough
    // that these pointers are set before Build returns.
    nav.level = &levelPanel;
    nav.achievements = &achievementsPanel;
    nav.options = &optionsPanel;
    nav.dailyRewardWheel = &wheelPanel;

    menu.dailyButton = &daily;
    menu.dailyButtonText = dailyLabel;
    menu.dailyButtonIcon = dailyIcon ? dailyIcon->Get<engine::Image>() : nullptr;
    // Each look is an icon, a caption and a face colour. The open caption is read back from the
    // label, so this line has to run before anything changes that text; a later read could store
    // another state's words.
    menu.dailyOpenLook = {"IconCalendar", dailyLabel->text, kMint};
    menu.dailyDoneLook = {"IconCheck", Phrase("UI/DailyDone", "Bugünlük tamam"), kMint};
    menu.dailyLockedLook = {"IconLock", Phrase("UI/DailyLocked", "Derslerden sonra"), kOffFace};
    menu.dailyOffTextColor = Color::White();
    menu.dailyWarning = &dailyWarning;
    menu.dailyOK = &dailyOK;
    menu.infoPanel = &infoPanel;
    menu.achievementsWarningImage = &awardMarker;
    menu.soundButton = sound.button;
    menu.musicButton = music.button;
    menu.soundButtonHandle = sound.handle;
    menu.musicButtonHandle = music.handle;
    // The knob's picture is the same for on and off; the state shows in the track's background,
    // which differs.
    menu.soundOnImg = kSwitchKnob;
    menu.soundOffImg = kSwitchKnob;
    menu.soundOnBackground = kSwitchOn;
    menu.soundOffBackground = kSwitchOff;

    // Comes last, when the navigation and the menu have their panels and the back key has
    // something to close.
    WireMenuBackKeys(scene, top, nav, menu);
}
