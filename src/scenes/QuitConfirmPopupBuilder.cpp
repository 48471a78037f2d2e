/*
 * Builds the quit question as a popup card whose window, controller and back handler all live on
 * the popup object. Both buttons and the back handler call the QuitConfirm component, which holds
 * the pointer to the window.
 */
#include "scenes/QuitConfirmPopupBuilder.h"

#include "platform/input/BackHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/PopupWindow.h"
#include "screens/QuitConfirm.h"

using engine::SceneObject;
using namespace screenkit;

QuitConfirm& BuildQuitConfirmPopup(engine::Scene& scene, SceneObject& layer) {
    auto [popup, card] =
        AddPopupCard(scene, layer, "QuitConfirmPopup", {.card = {.y = 40, .w = 900, .h = 640}});
    auto& window = popup->Add<PopupWindow>();
    auto& confirm = popup->Add<QuitConfirm>();
    confirm.popup = &window;
    AddIcon(scene, *card, "IconHome", {.y = 190, .w = 120, .h = 120}, kButton);
    AddLabel(scene, *card, "Question", {.y = 30, .w = 800, .h = 140},
             Phrase("UI/QuitQuestion", "Oyundan çıkmak istiyor musun?"), {.size = 50, .color = kInk});
    const TextLook label{.size = 50, .color = kInk};
    // The two buttons are mirrored about the card's middle: 380 wide at -210 and 210, they span
    // -400 to -20 and 20 to 400. That leaves a gap of 40 between them and 50 to each edge of the
    // 900 wide card.
    auto& stay = *AddLabelledButton(scene, "StayButton", *card, {.x = -210, .y = -190, .w = 380, .h = 140},
                                    {.face = kMint,
                                     .label = Phrase("UI/Stay", "Kal"),
                                     .text = label,
                                     .labelPlace = {.y = 4, .w = 340, .h = 120}})
                      .button;
    auto& quit = *AddLabelledButton(scene, "QuitButton", *card, {.x = 210, .y = -190, .w = 380, .h = 140},
                                    {.face = kCoral,
                                     .label = Phrase("UI/Quit", "Çık"),
                                     .text = label,
                                     .labelPlace = {.y = 4, .w = 340, .h = 120}})
                      .button;
    // The listeners hold the component by reference, so it has to exist for as long as a button
    // can be pressed.
    stay.AddListener([&confirm] { confirm.Stay(); }, &confirm);
    quit.AddListener([&confirm] { confirm.Quit(); }, &confirm);
    // A second back while the question is up puts it away.
    auto& back = popup->Add<engine::BackHandler>();
    // Whether the question is open is asked of the window at each call, so no second flag has to
    // be kept in step with it.
    back.isOpen = [&window] { return window.IsOpen(); };
    back.onBack = [&confirm] { confirm.Stay(); };
    return confirm;
}
