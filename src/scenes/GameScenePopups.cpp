/*
 * Puts the celebration popups on a canvas of their own and hands them to the component that runs
 * the end of a level. Popups that refer to each other are built in dependency order, then the
 * confetti that goes inside them, and last the completion and controller fields that point at them
 * all. A missing bar, input or controller skips or replaces the part that needs it.
 */
#include "scenes/GameScenePopups.h"

#include "board/GameController.h"
#include "board/InputManager.h"
#include "board/LevelCompletion.h"
#include "board/SaveGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/CategoryPopupBuilder.h"
#include "scenes/CongratsPopupBuilder.h"
#include "scenes/InnerCategoryPopupBuilder.h"
#include "scenes/MessagePopupBuilder.h"
#include "scenes/ScreenKit.h"
#include "scenes/UpperPanelsBuilder.h"
#include "screens/DailyInfoPanel.h"
#include "screens/InnerCategoryPopup.h"

using engine::SceneObject;
using screenkit::Phrase;

LevelCompletion& BuildGameScenePopups(engine::Scene& scene, const GameScenePopupParts& parts) {
    WireGems(parts.classicBar);
    WireGems(parts.dailyBar);
    if (parts.classicBar) BuildClassicProgress(scene, *parts.classicBar);
    DailyInfoPanel* daily = parts.dailyBar ? &BuildDailyProgress(scene, *parts.dailyBar) : nullptr;

    auto& layer = engine::Canvas::Create(scene, "CelebrationCanvas");
    layer.sortingOrder = 9;
    auto& root = layer.Owner();

    SceneObject& gameOver = BuildMessagePopup(scene, root, "GameOverPopup", "IconTrophy",
                                              Phrase("UI/AllLevelsDone", "Tebrikler!"));
    // Filled in by the builder call below through its last argument and passed on to the
    // completion, which needs the text as well as the popup.
    engine::Text* dailyAward = nullptr;
    SceneObject& dailyPopup =
        BuildMessagePopup(scene, root, "DailyGamePopup", "IconCalendar",
                          Phrase("UI/DailyComplete", "Günlük bulmaca tamam"), &dailyAward);
    dailyPopup.Get<engine::CanvasGroup>()->interactable = false;  // until it has faded in
    CategoryPopupParts title = BuildCategoryPopup(scene, root);
    // The inner-category popup is given pieces of the title popup and the all-levels-done popup,
    // so both have to be built before it.
    InnerCategoryPopupParts inner =
        BuildInnerCategoryPopup(scene, root, *title.popup, *title.nextTitle, *title.award, gameOver);
    auto* innerView = inner.popup->Get<InnerCategoryPopup>();
    // The title popup's continue button can only be wired here: when that popup was built, the
    // inner one that starts the next game did not exist yet.
    title.next->AddListener([innerView] { innerView->StartNewGame(); }, innerView);
    CongratsPopup congrats = BuildCongratsPopup(scene, root);
    // Adds a shower to each of these four popups. The congratulation overlay is not in the list
    // and gets none.
    SceneObject& particles = BuildParticles(scene, root, {&gameOver, &dailyPopup, title.popup, inner.popup});

    // With an input, the completion sits on the input's own object; without one it gets an object
    // to itself and a null inputManager.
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
        // Saving needs both a controller and an input. The grid pointer is copied now, so the
        // input's createWordObjects must be set before this function is called.
        if (parts.input)
            parts.input->Owner().Add<SaveGame>().createWordObjects = parts.input->createWordObjects;
    }
    return completion;
}
