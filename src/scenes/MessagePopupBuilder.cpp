/*
 * Builds two popups on one shared card: a message with a home button, and a notice with a close
 * button. AddMessageCard makes the card, badge and text; the two public builders add their own
 * buttons below and wire them to a component. AddPopupCard leaves the popup inactive and at zero
 * alpha, so nothing here shows it.
 */
#include "scenes/MessagePopupBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ScreenKit.h"
#include "screens/ChangeScene.h"
#include "screens/PopupWindow.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

// The card with its glowing badge and the message under it.
PopupCard AddMessageCard(engine::Scene& scene, SceneObject& layer, const std::string& name,
                         const std::string& icon, const std::string& message, engine::Text** text) {
    PopupCard parts = AddPopupCard(scene, layer, name, {.card = {.y = 40, .w = 900, .h = 900}});
    auto& badge = UiObject(scene, "Badge", *parts.card, {.y = 260, .w = 220, .h = 220});
    AddImage(UiObject(scene, "Halo", badge, {.w = 300, .h = 300}), "Glow", kGold.WithAlpha(0.7f));
    AddImage(badge, icon, kGold).preserveAspect = true;
    auto& label = AddLabel(scene, *parts.card, "Message", {.y = 40, .w = 800, .h = 200}, message,
                           {.size = 46, .color = kInk});
    // The text is handed out only on request: the message popup passes null because its words are
    // final, the notice asks for it because it starts with an empty one.
    if (text) *text = &label;
    return parts;
}

}  // namespace

SceneObject& BuildMessagePopup(engine::Scene& scene, SceneObject& layer, const std::string& name,
                               const std::string& icon, const std::string& message, engine::Text** award) {
    auto [popup, card] = AddMessageCard(scene, layer, name, icon, message, nullptr);
    // The award line is 120 high, so at -140 it spans -200 to -80, clear of the message, which
    // ends at -60.
    if (award) *award = &AddAwardLine(scene, *card, -140);
    auto& home = AddButton(scene, "MenuButton", *card, {.y = -330, .w = 140, .h = 140}, "Circle", kButton);
    AddIcon(scene, home.Owner(), "IconHome", {.w = 80, .h = 80});
    // Home takes the game scene's one way back to the menu.
    auto& nav = home.Owner().Add<ChangeScene>();
    home.AddListener([&nav] { nav.LoadMainMenuScene(); }, &nav);
    return *popup;
}

NoticePopup BuildNoticePopup(engine::Scene& scene, SceneObject& layer, const std::string& name,
                             const std::string& icon) {
    NoticePopup notice;
    auto [popup, card] = AddMessageCard(scene, layer, name, icon, "", &notice.message);
    notice.window = &popup->Add<PopupWindow>();
    auto& close = *AddLabelledButton(scene, "CloseButton", *card, {.y = -300, .w = 420, .h = 124},
                                     {.face = kCoral,
                                      .label = Phrase("UI/Close", "Kapat"),
                                      .text = {.size = 50, .color = kInk},
                                      .labelPlace = {.y = 4, .w = 380, .h = 110}})
                       .button;
    // The listener copies the window pointer, since `notice` is a local that a captured reference
    // would outlive.
    close.AddListener([window = notice.window] { window->Close(); }, notice.window);
    notice.close = &close;
    return notice;
}
