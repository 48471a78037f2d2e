/*
 * Builds the achievements list of the menu and reads the achievements that fill it. Row lays out
 * one blank row and stores pointers to its changing parts in the row's AchievementObject.
 * BuildAchievementsPanel hands Row to the panel as its template, together with the list the rows
 * belong under. It also sets two static hooks on MenuController, which look up the manager and the
 * current panel only when they are called.
 */
#include "scenes/AchievementsPanelBuilder.h"

#include "platform/data/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rewards/AchievementObject.h"
#include "rewards/AchievementsManager.h"
#include "rewards/AchievementsPanel.h"
#include "scenes/ScreenKit.h"
#include "screens/MenuController.h"

using engine::Color;
using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr engine::Vec2 kRowSize{1000, 196};
constexpr Color kRowFace = Color::Hex(0x2c3470);
constexpr Color kRowText = Color::Hex(0xc9cdf5);
constexpr Color kOffLabel = Color::Hex(0xc9cdf5);  // greyed, still readable on the off face

SceneObject& Star(engine::Scene& scene, engine::Transform* parent, bool lit) {
    auto& star = scene.Create(lit ? "LitStar" : "UnlitStar", parent);
    star.Add<engine::RectTransform>().size = {46, 46};
    AddImage(star, lit ? "Star" : "StarEmpty", lit ? kGold : Color::Hex(0x6d7194));
    return star;
}

// Matches the signature the panel's rowTemplate takes, so the panel can make a row whenever it
// needs one. Texts that differ between achievements start empty, and the bar starts at zero.
SceneObject& Row(engine::Scene& scene, engine::Transform* parent) {
    auto& row = scene.Create("AchievementRow", parent);
    row.Add<engine::RectTransform>().size = kRowSize;
    AddImage(row, "Panel", kRowFace);
    auto& r = row.Add<AchievementObject>();

    // Positions count from the middle of the row, which is 1000 wide. The title, description and
    // bar span -120 - 260 = -380 to 140, and the widest part of the right column, the stars, spans
    // 190 to 470, so the two columns stay apart.
    AddIcon(scene, row, "IconTrophy", {.x = -430, .y = 20, .w = 86, .h = 86}, kGold);
    r.title = &AddLabel(scene, row, "Title", {.x = -120, .y = 56, .w = 520, .h = 60}, "",
                        {.size = 44, .anchor = engine::TextAnchor::MiddleLeft});
    r.desc =
        &AddLabel(scene, row, "Desc", {.x = -120, .y = 6, .w = 520, .h = 44}, "",
                  {.size = 30, .color = kRowText, .anchor = engine::TextAnchor::MiddleLeft, .bold = false});
    auto& track = UiObject(scene, "ProgressBar", row, {.x = -120, .y = -52, .w = 520, .h = 40});
    AddImage(track, "Bar", kDeepNight);
    // The fill is 12 smaller than the track both ways, 508 by 28 inside 520 by 40, which leaves a
    // rim of 6 all round. Progress changes fillAmount and not the size, so the rim stays even.
    auto& fill = UiObject(scene, "Fill", track, {.w = 508, .h = 28});
    r.progress = &AddImage(fill, "Bar", kMint);
    r.progress->fillMethod = engine::FillMethod::Horizontal;
    r.progress->fillAmount = 0;
    r.progressText = &AddLabel(scene, track, "ProgressText", {.w = 500, .h = 40}, "", {.size = 28});

    auto& stars = UiObject(scene, "Stars", row, {.x = 330, .y = 60, .w = 280, .h = 50});
    auto& starLayout = stars.Add<engine::HorizontalLayoutGroup>();
    starLayout.spacing = 6;
    r.starTransform = &stars.GetTransform();
    // The stars are handed over as two factories and not built here, because how many are lit
    // differs from row to row. Neither lambda captures anything, so they stay valid after this
    // function returns.
    r.litStar = [](engine::Scene& s, engine::Transform* p) -> SceneObject& { return Star(s, p, true); };
    r.unlitStar = [](engine::Scene& s, engine::Transform* p) -> SceneObject& { return Star(s, p, false); };

    auto& award = UiObject(scene, "Award", row, {.x = 330, .y = 4, .w = 240, .h = 50});
    AddIcon(scene, award, "Gem", {.x = -60, .w = 44, .h = 44});
    r.award = &AddLabel(scene, award, "AwardText", {.x = 30, .w = 140, .h = 50}, "",
                        {.size = 38, .color = kGold, .anchor = engine::TextAnchor::MiddleLeft});

    auto& button = AddButton(scene, "CollectButton", row, {.x = 330, .y = -54, .w = 260, .h = 76}, "Button",
                             Color::White());
    r.collectButton = &button;
    // The image that AddButton put on the button's own object; the row keeps it beside the button
    // so that the face can change along with the on and off looks set below.
    r.collectButtonImage = button.Owner().Get<engine::Image>();
    // A darker copy of the label, 3 to the right and 3 down. It has to carry the same phrase and
    // size as the label made after it, or the two no longer line up.
    auto& shadow = UiObject(scene, "Shadow", button.Owner(), {.x = 3, .y = -3, .w = 240, .h = 70});
    AddText(shadow, Phrase("UI/Collect", "Topla"), {.size = 38, .color = Color::Hex(0x000000, 0.45f)});
    r.textShadow = &shadow;
    r.collectButtonText = &AddLabel(scene, button.Owner(), "Label", {.w = 240, .h = 70},
                                    Phrase("UI/Collect", "Topla"), {.size = 38});
    // The on and off looks are only stored here: a picture name and a face colour for each, and a
    // text colour for off. The button itself is built with the on picture and a white face.
    r.collectButtonOn = "Button";
    r.collectButtonOff = "Bar";
    r.collectButtonOffTextColor = kOffLabel;
    r.collectButtonOnFace = kMint;
    r.collectButtonOffFace = Color::Hex(0x3a4170);
    // Holds the row component by reference, so the listener must not run once the row is
    // destroyed.
    button.AddListener([&r] { r.CollectAward(); }, &r);
    return row;
}

}  // namespace

std::vector<AchievementInfo> AuthoredAchievements() {
    // A missing file is reported by the resources; the game then runs without achievements.
    const auto text = engine::Resources::LoadText("Achievements");
    return text ? ReadAchievementInfos(*text, "Achievements.json") : std::vector<AchievementInfo>{};
}

AchievementsPanel& BuildAchievementsPanel(engine::Scene& scene, SceneObject& panel) {
    auto& list = UiObject(scene, "AchievementList", panel, {.y = 770, .w = kRowSize.x});
    list.Get<engine::RectTransform>()->pivot = {0.5f, 1.0f};  // grows downwards from under the title bar
    auto& layout = list.Add<engine::VerticalLayoutGroup>();
    // The height follows the rows: three rows of 196 with two gaps of 14 come to 616. Since the
    // pivot is at the top edge, the first row stays in place however many follow.
    layout.fitToContent = true;
    layout.spacing = 14;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    auto& achievements = panel.Add<AchievementsPanel>();
    achievements.rowTemplate = &Row;
    achievements.achievementParent = &list.GetTransform();

    // The menu's award marker counts the waiting awards and rebuilds the rows of the panel on screen
    // (unless something else is plugged in already).
    if (!MenuController::waitingAwardCount)
        MenuController::waitingAwardCount = [] {
            // Looked up on each call, because the hook is static and can be called when no manager
            // exists; the count is then 0.
            AchievementsManager* manager = AchievementsManager::instance;
            if (!manager) return 0;
            // Must come before the count is read, so that the number returned reflects this check
            // and not an earlier one.
            manager->CheckAwardsCanCollect();
            return manager->waitingAwardCount;
        };
    if (!MenuController::createAchievementObjects)
        MenuController::createAchievementObjects = [] {
            // Goes through the current panel and not the one built here. The hook is set only once
            // and may outlive this scene, so a captured panel could be left dangling.
            if (AchievementsPanel::current) AchievementsPanel::current->CreateAchievementObjects();
        };
    return achievements;
}
