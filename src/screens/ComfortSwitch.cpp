/*
 * Shows and flips one stored comfort option. The switch keeps no state of its own: Toggle changes
 * the stored value, then Show reads it back for the track picture and the knob.
 */
#include "screens/ComfortSwitch.h"

#include "content/ComfortOptions.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "services/SoundManager.h"

bool ComfortSwitch::IsOn() const {
    return ComfortOptions::Read(key);
}

void ComfortSwitch::Toggle() {
    ComfortOptions::Toggle(key);
    if (SoundManager::instance) SoundManager::instance->ButtonSound();
    Show(true);
}

void ComfortSwitch::Show(bool slide) {
    const bool on = IsOn();
    if (track) track->sprite = on ? onTrack : offTrack;
    if (!knob) return;
    engine::Transform& t = knob->GetTransform();
    // Stops a slide still running, which would otherwise pull the knob towards the previous side
    // after a quick second tap.
    engine::TweenManager::Of(GetRuntime()).Kill(&t);
    const float x = on ? knobX : -knobX;
    if (slide)
        engine::DOLocalMoveX(t, x, knobSeconds);
    else
        t.localPosition.x = x;
}

nlohmann::ordered_json ComfortSwitch::Describe() const {
    return {{"key", key}, {"on", IsOn()}};
}
