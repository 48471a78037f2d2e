#include "scenes/GameScenePopups.h"

#include <string>

#include "board/GameController.h"
#include "board/InputManager.h"
#include "board/LevelCompletion.h"
#include "board/SaveGame.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "economy/BudgetManager.h"
#include "economy/BudgetText.h"
#include "platform/core/Random.h"
#include "platform/data/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "screens/CategoryInfoText.h"
#include "screens/CategoryPopup.h"
#include "screens/CelebrationParticles.h"
#include "screens/ChangeScene.h"
#include "screens/DailyInfoPanel.h"
#include "screens/InnerCategoryPopup.h"
#include "screens/LevelText.h"
#include "screens/ShowTitle.h"
#include "services/AdController.h"
#include "services/EventManager.h"

using engine::Color;
using engine::SceneObject;

namespace {

// ---- the look (matches the board's night sky)
constexpr Color kInk = Color::Hex(0x23264a);
constexpr Color kSoftInk = Color::Hex(0x5a5f8c);
constexpr Color kCard = Color::Hex(0xfdfbff);
constexpr Color kDim = Color::Hex(0x0a0d24, 0.74f);
constexpr Color kTrack = Color::Hex(0x0c1030, 0.9f);
constexpr Color kTrackLight = Color::Hex(0xe4e1f5);
constexpr Color kProgress = Color::Hex(0x7ee0b5);
constexpr Color kGold = Color::Hex(0xffd166);
constexpr Color kButton = Color::Hex(0x5b74e8);
constexpr Color kRibbon = Color::Hex(0xff8a5c);
constexpr Color kMarker = Color::Hex(0xc9c5e6);
constexpr Color kMarkerDone = Color::Hex(0x34c3a0);
constexpr Color kRobe = Color::Hex(0x6a4cc4);
constexpr Color kSkin = Color::Hex(0xffd9b8);
constexpr Color kBeard = Color::Hex(0xf4f1ff);
constexpr Color kConfetti[] = {Color::Hex(0xffd166), Color::Hex(0x7ee0b5), Color::Hex(0x8fd3f4),
                               Color::Hex(0xffae8a), Color::Hex(0xf7a6c9), Color::Hex(0xc9b6ff)};

SceneObject& Ui(engine::Scene& scene, const std::string& name, SceneObject& parent, float x, float y, float w,
                float h) {
    auto& o = scene.Create(name, parent);
    o.GetTransform().localPosition = {x, y, 0};
    o.Add<engine::RectTransform>().size = {w, h};
    return o;
}

engine::Image& Paint(SceneObject& o, const std::string& sprite, Color color, bool catchesTaps = false) {
    auto& image = o.Add<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = catchesTaps;
    return image;
}

engine::Text& Write(SceneObject& o, const std::string& text, float size, Color color, bool bold = true,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = o.Add<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    t.alignment = anchor;
    return t;
}

std::string Phrase(const std::string& name, const std::string& fallback) {
    std::string text = engine::Localization::Get(name);
    return text == name ? fallback : text;
}

engine::Button& ContinueButton(engine::Scene& scene, SceneObject& card, float y, const std::string& name) {
    auto& o = Ui(scene, name, card, 0, y, 420, 124);
    auto& image = Paint(o, "Button", kButton, true);
    auto& button = o.Add<engine::Button>();
    button.targetGraphic = &image;
    button.punchOnPress = true;
    Write(Ui(scene, "Label", o, 0, 4, 380, 110), Phrase("UI/Continue", "Devam"), 54, Color::White());
    return button;
}

// A full-screen popup: a dim layer that takes every tap, and a card. Hidden and see-through until shown.
SceneObject& Popup(engine::Scene& scene, SceneObject& layer, const std::string& name, float cardHeight,
                   SceneObject*& card) {
    auto& popup = Ui(scene, name, layer, 0, 0, 1080, 1920);
    popup.Add<engine::CanvasGroup>().alpha = 0;
    Paint(popup, "", kDim, true);
    card = &Ui(scene, "Card", popup, 0, 40, 900, cardHeight);
    Paint(*card, "Panel", kCard, true);
    popup.SetActive(false);
    return popup;
}

// The award line: a gem and "+50".
engine::Text& AwardLine(engine::Scene& scene, SceneObject& parent, float y) {
    auto& award = Ui(scene, "Award", parent, 0, y, 420, 120);
    Paint(award, "Bar", kTrack);
    auto& gem = Ui(scene, "Gem", award, -110, 0, 92, 92);
    Paint(gem, "Gem", Color::White()).preserveAspect = true;
    return Write(Ui(scene, "AwardText", award, 50, 2, 240, 100), "+0", 64, kGold);
}

// A bar: a track, its fill and a slider over both.
engine::Slider& Bar(engine::Scene& scene, SceneObject& parent, const std::string& name, float x, float y,
                    float w, float h, Color track, Color fill) {
    auto& bar = Ui(scene, name, parent, x, y, w, h);
    Paint(bar, "Bar", track);
    auto& fillObject = Ui(scene, "Fill", bar, 0, 0, w, h);
    auto& fillImage = Paint(fillObject, "Bar", fill);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    auto& slider = bar.Add<engine::Slider>();
    slider.interactable = false;
    slider.fillImage = &fillImage;
    return slider;
}


// ---- upper panels

// Gems in both bars follow the budget.
void WireGems(SceneObject* bar) {
    if (!bar) return;
    if (SceneObject* gems = bar->Find("Budget/BudgetText"))
        if (auto* text = gems->Get<engine::Text>()) gems->Add<BudgetText>().budgetText = text;
}

// The bar's own "level" label gives way to the live progress panel.
void HideStaticLabel(SceneObject& bar) {
    if (SceneObject* label = bar.Find("LevelText")) label->SetActive(false);
}

// Classic: a badge with the level number, then the title's name over a bar of the inner category with
// "2/5" beside it.
void BuildClassicProgress(engine::Scene& scene, SceneObject& bar) {
    HideStaticLabel(bar);
    auto& panel = Ui(scene, "CategoryInfo", bar, -40, 0, 580, 120);
    auto& badge = Ui(scene, "LevelBadge", panel, -236, 0, 96, 96);
    Paint(badge, "Circle", kRibbon);
    badge.Add<LevelText>().levelText =
        &Write(Ui(scene, "LevelNumber", badge, 0, 2, 90, 90), "", 42, Color::White());
    auto& info = panel.Add<CategoryInfoText>();
    info.titleText = &Write(Ui(scene, "TitleName", panel, 40, 28, 440, 54), "", 38, Color::White());
    info.levelProgressBar = &Bar(scene, panel, "LevelProgressBar", 20, -24, 300, 24, kTrack, kProgress);
    info.innerLevelInfoText = &Write(Ui(scene, "InnerLevelInfo", panel, 220, -24, 90, 44), "0/0", 34, kGold);
}

// Daily: "Daily puzzle 3" over a five-step bar with tick marks.
DailyInfoPanel& BuildDailyProgress(engine::Scene& scene, SceneObject& bar) {
    HideStaticLabel(bar);
    auto& panel = Ui(scene, "DailyInfo", bar, -10, 0, 520, 120);
    auto& daily = panel.Add<DailyInfoPanel>();
    Write(Ui(scene, "DailyLabel", panel, -40, 28, 400, 54), Phrase("UI/Daily", "Günlük Bulmaca"), 38,
          Color::White());
    auto& number = Ui(scene, "PuzzleNumber", panel, 190, 28, 80, 54);
    daily.levelText = &Write(number, "1", 40, kGold);
    auto& track = Ui(scene, "DailyProgressBar", panel, 0, -26, 440, 26);
    Paint(track, "Bar", kTrack);
    auto& fill = Ui(scene, "Fill", track, 0, 0, 440, 26);
    daily.levelProgressBar = &Paint(fill, "Bar", kGold);
    daily.levelProgressBar->fillMethod = engine::FillMethod::Horizontal;
    daily.levelProgressBar->fillAmount = 0;
    auto& ticks = Ui(scene, "Ticks", track, 0, 0, 440, 26);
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
        tick.Add<engine::Image>().color = Color::Hex(0xfdfbff, 0.8f);
        step.Add<engine::Image>().color = Color::Clear();
        return step;
    };
    return daily;
}

// ---- celebrations

struct Congrats {
    engine::CanvasGroup* group = nullptr;
    SceneObject* bubble = nullptr;
};

// The wizard, drawn from simple shapes: robe, face, beard, a tall hat with a star.
void BuildWizard(engine::Scene& scene, SceneObject& parent, float x, float y) {
    auto& wizard = Ui(scene, "Wizard", parent, x, y, 320, 440);
    Paint(Ui(scene, "Robe", wizard, 0, -120, 300, 240), "Panel", kRobe);
    // The hat's lower half hides behind the face and the brim, so what shows is its point.
    auto& hat = Ui(scene, "Hat", wizard, 0, 150, 150, 150);
    hat.GetTransform().localRotation = 45;
    Paint(hat, "Panel", kRobe);
    Paint(Ui(scene, "HatStar", wizard, 0, 190, 60, 60), "Star", kGold).preserveAspect = true;
    Paint(Ui(scene, "Face", wizard, 0, 40, 170, 170), "Circle", kSkin);
    Paint(Ui(scene, "Beard", wizard, 0, -40, 190, 150), "Circle", kBeard);
    Paint(Ui(scene, "EyeL", wizard, -34, 60, 22, 22), "Circle", kInk);
    Paint(Ui(scene, "EyeR", wizard, 34, 60, 22, 22), "Circle", kInk);
    Paint(Ui(scene, "Brim", wizard, 0, 124, 270, 36), "Bar", kRobe);
}

Congrats BuildCongratulation(engine::Scene& scene, SceneObject& layer) {
    auto& overlay = Ui(scene, "CongratsPopup", layer, 0, 0, 1080, 1920);
    Congrats c;
    c.group = &overlay.Add<engine::CanvasGroup>();
    c.group->alpha = 0;
    Paint(overlay, "", kDim, true);
    BuildWizard(scene, overlay, -250, -260);
    // The speech bubble grows from nothing; its tail points down at the wizard.
    auto& bubble = Ui(scene, "CongratsBubble", overlay, 110, 160, 760, 300);
    bubble.GetTransform().localScale = {0, 0, 0};
    Paint(bubble, "Panel", kCard);
    auto& tail = Ui(scene, "Tail", bubble, -220, -150, 70, 70);
    tail.GetTransform().localRotation = 45;
    Paint(tail, "Panel", kCard);
    Paint(Ui(scene, "StarL", bubble, -300, 96, 56, 56), "Star", kGold).preserveAspect = true;
    Paint(Ui(scene, "StarR", bubble, 300, 96, 56, 56), "Star", kGold).preserveAspect = true;
    Write(Ui(scene, "CongratsText", bubble, 0, 0, 680, 240), "", 68, kInk);
    overlay.SetActive(false);
    c.bubble = &bubble;
    return c;
}

SceneObject& BuildParticles(engine::Scene& scene, SceneObject& layer) {
    auto& particles = Ui(scene, "Particles", layer, 0, 0, 1080, 1920);
    particles.Add<CelebrationParticles>();
    for (int i = 0; i < 36; ++i) {
        const bool star = i % 3 == 0;
        const float size = star ? 46.0f : 22.0f + static_cast<float>(i % 4) * 4.0f;
        auto& piece = Ui(scene, "Piece", particles, 0, 0, size, star ? size : size * 1.6f);
        Paint(piece, star ? "Star" : "Bar", kConfetti[i % 6]);
    }
    particles.SetActive(false);
    return particles;
}

struct InnerPopup {
    SceneObject* popup = nullptr;
    engine::CanvasGroup* body = nullptr;
};

// The level-marker template: a round badge with its number.
SceneObject& MakeMarker(engine::Scene& scene, engine::Transform* parent) {
    auto& marker = scene.Create("LevelObject", parent);
    marker.Add<engine::RectTransform>().size = {96, 96};
    marker.Add<engine::Image>().color = kMarker;
    marker.Get<engine::Image>()->sprite = "Circle";
    auto& label = scene.Create("Number", marker);
    label.Add<engine::RectTransform>().size = {90, 90};
    Write(label, "", 44, kSoftInk);
    return marker;
}

InnerPopup BuildInnerCategoryPopup(engine::Scene& scene, SceneObject& layer, SceneObject& categoryPopup,
                                   engine::Text& categoryTitle, engine::Text& categoryAward,
                                   SceneObject& gameOverPopup) {
    SceneObject* card = nullptr;
    auto& popup = Popup(scene, layer, "InnerCategoryPopup", 1180, card);
    auto& ribbon = Ui(scene, "Ribbon", *card, 0, 560, 760, 120);
    Paint(ribbon, "Button", kRibbon);
    auto& view = popup.Add<InnerCategoryPopup>();
    view.innerCategoryPopup = &popup;
    view.categoryPopup = &categoryPopup;
    view.gameOverPopup = &gameOverPopup;
    view.categoryTitle = &categoryTitle;
    view.categoryAwardText = &categoryAward;
    view.title = &Write(Ui(scene, "Title", ribbon, 0, 4, 720, 110), "", 60, Color::White());

    auto& body = Ui(scene, "InnerCategory", *card, 0, 0, 900, 1180);
    auto& bodyGroup = body.Add<engine::CanvasGroup>();
    bodyGroup.alpha = 0;
    view.innerCategory = &Write(Ui(scene, "InnerCategoryText", body, 0, 420, 800, 80), "", 50, kInk);

    auto& markers = Ui(scene, "LevelObjects", body, 0, 300, 820, 110);
    auto& row = markers.Add<engine::HorizontalLayoutGroup>();
    row.spacing = 26;
    view.levelObjectsTransform = &markers.GetTransform();
    view.levelObjectTemplate = &MakeMarker;
    // A finished inner category's marker turns into a gold star (the star carries its own colours).
    view.solvedCircleImg = "Star";
    view.textColor = kInk;

    // The level-progress area: the bar, its handle badge and "5/5"; it gives way to the award.
    auto& progress = Ui(scene, "LevelProgress", body, 0, 110, 820, 200);
    progress.Add<engine::CanvasGroup>();
    view.levelProgressTransform = &progress;
    view.levelProgressBar =
        &Bar(scene, progress, "LevelProgressBar", 30, 10, 640, 40, kTrackLight, kProgress);
    auto& handle = Ui(scene, "Handle", progress, -330, 10, 110, 110);
    Paint(handle, "Circle", kMarkerDone);
    view.handleText = &Write(Ui(scene, "HandleText", handle, 0, 2, 100, 100), "1", 54, Color::White());
    view.innerLevelIndex = &Write(Ui(scene, "InnerLevelIndex", progress, 30, -64, 300, 70), "", 44, kSoftInk);

    auto& award = Ui(scene, "AwardImg", body, 0, 110, 820, 200);
    award.Add<engine::CanvasGroup>().alpha = 0;
    Write(Ui(scene, "AwardTitle", award, 0, 60, 700, 60), Phrase("UI/Gems", "Elmas"), 44, kSoftInk);
    view.innerAwardText = &AwardLine(scene, award, -30);
    award.SetActive(false);
    view.awardImg = &award;

    auto& infoBox = Ui(scene, "InfoBox", body, 0, -170, 800, 260);
    Paint(infoBox, "Panel", Color::Hex(0xefeafc));
    Paint(Ui(scene, "InfoIcon", infoBox, -340, 80, 64, 64), "IconInfo", kButton).preserveAspect = true;
    view.info = &Write(Ui(scene, "Info", infoBox, 20, 0, 700, 230), "", 36, kInk, false,
                       engine::TextAnchor::MiddleLeft);

    auto& next = ContinueButton(scene, *card, -460, "ContinueButton");
    next.AddListener([&view] { view.OpenNewLevel(); }, &view);
    return {&popup, &bodyGroup};
}

struct TitlePopup {
    SceneObject* popup = nullptr;
    engine::Text* nextTitle = nullptr;
    engine::Text* award = nullptr;
    engine::Button* next = nullptr;
};

TitlePopup BuildCategoryPopup(engine::Scene& scene, SceneObject& layer) {
    SceneObject* card = nullptr;
    auto& popup = Popup(scene, layer, "CategoryPopup", 1000, card);
    auto& trophy = Ui(scene, "Trophy", *card, 0, 330, 220, 220);
    Paint(Ui(scene, "Halo", trophy, 0, 0, 300, 300), "Glow", Color::Hex(0xffd166, 0.7f));
    Paint(trophy, "IconTrophy", kGold).preserveAspect = true;
    auto& view = popup.Add<CategoryPopup>();
    view.title = &Write(Ui(scene, "Title", *card, 0, 160, 820, 100), "", 66, kInk);
    Paint(Ui(scene, "Done", *card, 0, 80, 64, 64), "IconCheck", kMarkerDone).preserveAspect = true;
    TitlePopup t;
    t.award = &AwardLine(scene, *card, -40);
    Write(Ui(scene, "NextLabel", *card, 0, -150, 820, 60), Phrase("UI/Next", "Sonraki"), 40, kSoftInk);
    t.nextTitle = &Write(Ui(scene, "NextTitle", *card, 0, -220, 820, 80), "", 54, kRibbon);
    t.next = &ContinueButton(scene, *card, -380, "ContinueButton");
    t.popup = &popup;
    return t;
}

SceneObject& BuildMessagePopup(engine::Scene& scene, SceneObject& layer, const std::string& name,
                               const std::string& icon, const std::string& message, engine::Text** award) {
    SceneObject* card = nullptr;
    auto& popup = Popup(scene, layer, name, 900, card);
    auto& badge = Ui(scene, "Badge", *card, 0, 260, 220, 220);
    Paint(Ui(scene, "Halo", badge, 0, 0, 300, 300), "Glow", Color::Hex(0xffd166, 0.7f));
    Paint(badge, icon, kGold).preserveAspect = true;
    Write(Ui(scene, "Message", *card, 0, 40, 800, 200), message, 46, kInk);
    if (award) *award = &AwardLine(scene, *card, -140);
    auto& home = Ui(scene, "MenuButton", *card, 0, -330, 140, 140);
    auto& image = Paint(home, "Circle", kButton, true);
    auto& button = home.Add<engine::Button>();
    button.targetGraphic = &image;
    button.punchOnPress = true;
    Paint(Ui(scene, "Icon", home, 0, 0, 80, 80), "IconHome", Color::White()).preserveAspect = true;
    // Home takes the game scene's one way back to the menu.
    auto& nav = home.Add<ChangeScene>();
    button.AddListener([&nav] { nav.LoadMainMenuScene(); }, &nav);
    return popup;
}

}  // namespace

LevelCompletion& BuildGameScenePopups(engine::Scene& scene, const GameScenePopupParts& parts) {
    WireGems(parts.classicBar);
    WireGems(parts.dailyBar);
    if (parts.classicBar) BuildClassicProgress(scene, *parts.classicBar);
    DailyInfoPanel* daily = parts.dailyBar ? &BuildDailyProgress(scene, *parts.dailyBar) : nullptr;

    auto& layer = engine::Canvas::Create(scene, "CelebrationCanvas");
    layer.sortingOrder = 9;
    auto& root = layer.Owner();

    SceneObject& gameOver = BuildMessagePopup(scene, root, "GameOverPopup", "IconTrophy",
                                              Phrase("UI/AllLevelsDone", "Tebrikler!"), nullptr);
    engine::Text* dailyAward = nullptr;
    SceneObject& dailyPopup =
        BuildMessagePopup(scene, root, "DailyGamePopup", "IconCalendar",
                          Phrase("UI/DailyComplete", "Günlük bulmaca tamam"), &dailyAward);
    dailyPopup.Get<engine::CanvasGroup>()->interactable = false;  // until it has faded in
    TitlePopup title = BuildCategoryPopup(scene, root);
    InnerPopup inner =
        BuildInnerCategoryPopup(scene, root, *title.popup, *title.nextTitle, *title.award, gameOver);
    auto* innerView = inner.popup->Get<InnerCategoryPopup>();
    title.next->AddListener([innerView] { innerView->StartNewGame(); }, innerView);
    Congrats congrats = BuildCongratulation(scene, root);
    SceneObject& particles = BuildParticles(scene, root);

    auto& completion = parts.input ? parts.input->Owner().Add<LevelCompletion>()
                                   : scene.Create("LevelCompletion").Add<LevelCompletion>();
    completion.inputManager = parts.input;
    completion.innerCategory = inner.body;
    completion.innerCategoryPopup = inner.popup;
    completion.dailyGamePopup = &dailyPopup;
    completion.gameOverPopup = &gameOver;
    completion.dailyInfoPanel = daily;
    completion.dailyLevelProgress = daily ? daily->levelProgressBar : nullptr;
    completion.dailyAwardText = dailyAward;
    completion.particles = &particles;
    completion.congratsPopup = congrats.group;
    completion.congratsBubble = congrats.bubble;

    if (parts.controller) {
        parts.controller->gameOverPopup = &gameOver;
        parts.controller->particles = &particles;
        if (parts.input)
            parts.input->Owner().Add<SaveGame>().createWordObjects = parts.input->createWordObjects;
    }
    return completion;
}
