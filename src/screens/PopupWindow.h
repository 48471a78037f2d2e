#pragma once
#include "platform/core/Component.h"

// A small popup of the menu (a question, a notice) on the object that carries its CanvasGroup: it
// fades in taking taps at once, and fades out taking none before it hides.
class PopupWindow : public engine::Component {
public:
    static constexpr float fadeSeconds = 0.2f;

    void Open();
    void Close();
    // Shown and not on its way out.
    bool IsOpen() const;
};
