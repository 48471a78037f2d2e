#pragma once
#include "platform/core/Component.h"

class PopupWindow;

// The menu's question before the game closes: back on the menu asks, "quit" closes the game (the
// quit hooks save everything on the way out), "stay" or a second back puts the question away.
class QuitConfirm : public engine::Component {
public:
    PopupWindow* popup = nullptr;  // set by the scene builder

    void Ask();
    void Stay();
    void Quit();
};
