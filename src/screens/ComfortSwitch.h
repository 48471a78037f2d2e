#pragma once
// One comfort option's switch in the options panel: a tap flips the stored choice, and the switch
// shows it by more than the knob's place: the track's picture changes with it.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Image;
}

class ComfortSwitch : public engine::Component {
public:
    // Set by the scene builder.
    std::string key;  // one of ComfortOptions' keys
    engine::Image* track = nullptr;
    engine::Image* knob = nullptr;
    std::string onTrack = "SwitchOn";  // the track's pictures differ in colour and in a mark
    std::string offTrack = "SwitchOff";
    float knobX = 60;  // the knob's place right of the middle when on, left when off
    float knobSeconds = 0.15f;

    void Toggle();  // bound to the switch's button
    // Shows the stored choice; at once (the panel opening) or sliding the knob (a tap).
    void Show(bool slide);
    bool IsOn() const;

    void Start() override { Show(false); }
    nlohmann::ordered_json Describe() const override;
};
