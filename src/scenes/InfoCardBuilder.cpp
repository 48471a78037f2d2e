/*
 * Adds the menu's two ways out of the game, sharing an info card and writing to support. Each
 * builder puts a component on an existing object and lets a button call it. The panel, the card
 * and its two labels come from the caller.
 */
#include "scenes/InfoCardBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ScreenKit.h"
#include "screens/ContactUsButton.h"
#include "screens/ShowInfo.h"

using namespace screenkit;

// ShowInfo keeps the addresses of both labels, so they must live as long as the panel.
void BuildInfoCardShare(engine::Scene& scene, engine::SceneObject& panel, engine::SceneObject& card,
                        engine::Text& title, engine::Text& text) {
    auto& show = panel.Add<ShowInfo>();
    show.infoTitle = &title;
    show.infoDesc = &text;

    // The share button sits in the card's upper right corner, across the card from nothing else.
    auto& share =
        AddButton(scene, "ShareButton", card,
                  {.anchor = Anchor::TopRight, .x = -40, .y = -40, .w = 120, .h = 120}, "Circle", kMint);
    AddIcon(scene, share.Owner(), "IconShare", {.w = 64, .h = 64});
    share.AddListener([&show] { show.ShareInfo(); }, &show);

    // Under the card: "on the clipboard", for a moment after a desktop share.
    auto& note = UiObject(scene, "CopiedNote", panel, {.y = -520, .w = 760, .h = 110});
    // The menu's card ends at 80 - 500 = -420 and the note begins at -520 + 55 = -465, which
    // leaves a gap of 45.
    AddImage(note, "Bar", kDeepNight);
    AddIcon(scene, note, "IconCheck", {.x = -320, .w = 56, .h = 56}, kMint);
    AddLabel(scene, note, "Label", {.x = 30, .w = 640, .h = 100}, Phrase("UI/Copied", "Panoya kopyalandı"),
             {.size = 42});
    note.SetActive(false);
    show.copiedNote = &note;
}

// The button hangs on the panel, not on the card: the card ends at 260 - 380 = -120, the button
// starts at -195.
void BuildContactButton(engine::Scene& scene, engine::SceneObject& optionsPanel) {
    const LabelledButton button = AddLabelledButton(
        scene, "ContactUsButton", optionsPanel, {.y = -260, .w = 700, .h = 130},
        {.face = kCoral, .label = Phrase("UI/ContactUs", "Bize Ulaşın"), .text = {.size = 46}});
    auto& contact = button.button->Owner().Add<ContactUsButton>();
    button.button->AddListener([&contact] { contact.ContactUs(); }, &contact);
}
