#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace engine {

class Button;
class Runtime;

// What the back key (a phone's back, Escape on a desktop) does while this object is open: a popup
// or a panel closes, a screen goes back. Of the open handlers the one on top answers (higher canvas
// order, then later in the hierarchy), and a screen's own handler only when no popup or panel is
// open over it. An open handler takes the key even when it can do nothing just now (a popup still
// fading in), so the key never falls through to the screen under it.
class BackHandler : public Component {
public:
    // What back does. Empty: presses `button` when a tap could press it now.
    std::function<void()> onBack;
    Button* button = nullptr;
    // Whether it is open. Empty: while its object is active and not wholly faded out.
    std::function<bool()> isOpen;
    // The screen's own answer (the menu asks before quitting, the game goes to the menu).
    bool screen = false;

    bool IsOpen() const;
    void Back();

    // The back key: the topmost open handler of the runtime's scenes answers. False when none is open.
    static bool HandleBack(Runtime& runtime);
    // The handler that would answer now, or null.
    static BackHandler* Topmost(Runtime& runtime);

    nlohmann::ordered_json Describe() const override { return {{"open", IsOpen()}, {"screen", screen}}; }
};

}  // namespace engine
