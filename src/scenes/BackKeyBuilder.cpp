/*
 * Attaches a BackHandler to each screen, panel and popup that should answer the back key. A
 * handler gets a button to press or a callback to run, and where being active is not enough to
 * count as open, an isOpen test as well. Those marked as screen stand for the whole scene and not
 * for something opened on top of it. Objects are found by path, so renaming one in its builder
 * breaks the link here.
 */
#include "scenes/BackKeyBuilder.h"

#include <spdlog/spdlog.h>

#include "platform/input/BackHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/MessagePopupBuilder.h"
#include "scenes/QuitConfirmPopupBuilder.h"
#include "screens/ChangeScene.h"
#include "screens/MenuController.h"
#include "screens/PopupWindow.h"
#include "screens/QuitConfirm.h"

using engine::SceneObject;

namespace {

// Gives null for a missing root, an empty path, a path that leads nowhere or an object without a
// Button. Callers store the result as it is.
engine::Button* ButtonAt(SceneObject* root, std::string_view path) {
    SceneObject* o = root && !path.empty() ? root->Find(path) : nullptr;
    return o ? o->Get<engine::Button>() : nullptr;
}

// Back on a popup presses its one way out, while the popup shows.
void BackPresses(SceneObject* popup, std::string_view buttonPath) {
    if (!popup) return;
    auto& back = popup->Add<engine::BackHandler>();
    back.button = ButtonAt(popup, buttonPath);
}

void BackClosesPanel(SceneObject* panel, ChangeScene& nav) {
    if (!panel) return;
    auto& back = panel->Add<engine::BackHandler>();
    // A panel's object can be active while the panel is closed, so ChangeScene is asked. The panel
    // pointer is copied into the lambda, since the parameter is gone by the time it runs.
    back.isOpen = [&nav, panel] { return nav.IsPanelOpen(panel); };
    back.button = ButtonAt(panel, "TitleBar/CloseButton");
}

}  // namespace

void WireMenuBackKeys(engine::Scene& scene, SceneObject& menuCanvas, ChangeScene& nav, MenuController& menu) {
    // Over every panel and the info card.
    auto& dialogs = engine::Canvas::Create(scene, "DialogCanvas");
    // Lower than the ad canvas, which sorts at 100, so a full-screen ad still covers these
    // dialogs.
    dialogs.sortingOrder = 30;

    NoticePopup reason = BuildNoticePopup(scene, dialogs.Owner(), "DailyReasonPopup", "IconCalendar");
    menu.dailyReasonPopup = reason.window;
    menu.dailyReasonText = reason.message;
    auto& reasonBack = reason.window->Owner().Add<engine::BackHandler>();
    // Copies the window pointer out of the local struct, which no longer exists when the key is
    // pressed.
    reasonBack.isOpen = [window = reason.window] { return window->IsOpen(); };
    reasonBack.button = reason.close;
    if (menu.dailyButton) menu.dailyButton->onRefused.Add(&menu, [&menu] { menu.ExplainDailyButton(); });

    QuitConfirm& confirm = BuildQuitConfirmPopup(scene, dialogs.Owner());

    // A panel the scene did not set is null and is skipped.
    for (SceneObject* panel : {nav.level, nav.achievements, nav.options, nav.dailyRewardWheel})
        BackClosesPanel(panel, nav);
    if (SceneObject* info = menu.infoPanel) {
        auto& back = info->Add<engine::BackHandler>();
        // Open from the moment it starts fading in until it starts fading out.
        back.isOpen = [info] {
            auto* group = info->Get<engine::CanvasGroup>();
            // Without a CanvasGroup, being active is enough. With one, interactable must be on
            // too, so a card that is fading out no longer takes the key.
            return info->ActiveInHierarchy() && (!group || group->interactable);
        };
        back.button = ButtonAt(info, "Card/InfoCloseButton");
    }

    auto& screen = menuCanvas.Add<engine::BackHandler>();
    screen.screen = true;
    // The reference is to the component in the scene, not to a local, so it stays valid after this
    // function for as long as the dialog exists.
    screen.onBack = [&confirm] { confirm.Ask(); };
}

void WireGameBackKeys(engine::Scene& scene) {
    // Home, on whichever top bar the level shows.
    for (const char* bar : {"Canvas/UpperInfoPanel", "Canvas/DailyUpperInfoPanel"}) {
        // Each bar gets its own handler, and a missing one costs only itself: the loop warns and
        // goes on to the next.
        SceneObject* o = scene.Find(bar);
        if (!o) {
            spdlog::warn("back key: the game scene has no {}; back will not go home from it", bar);
            continue;
        }
        auto& back = o->Add<engine::BackHandler>();
        back.screen = true;
        back.button = ButtonAt(o, "HomeButton");
    }
    SceneObject* layer = scene.Find("CelebrationCanvas");
    // The home handlers are already in place here, so without this canvas only the popups go
    // unwired.
    if (!layer) return;
    BackPresses(layer->Find("GameOverPopup"), "Card/MenuButton");
    BackPresses(layer->Find("DailyGamePopup"), "Card/MenuButton");
    BackPresses(layer->Find("CategoryPopup"), "Card/ContinueButton");
    BackPresses(layer->Find("InnerCategoryPopup"), "Card/ContinueButton");
    // The congratulations go by themselves; back waits for them.
    BackPresses(layer->Find("CongratsPopup"), "");
}
