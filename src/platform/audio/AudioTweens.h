#pragma once
#include "platform/tween/Tween.h"

namespace engine {

class AudioSource;

// Fades the source's volume to `to` over `duration` seconds. The source's
// object owns the tween and the source is its target (Kill(&source) stops it).
Tween DOFade(AudioSource& source, float to, float duration);

}  // namespace engine
