/*
 * Builds a volume fade as a tween that reads and writes through the source, so each step is
 * clamped and reaches the backend.
 */
#include "platform/audio/AudioTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/tween/TweenManager.h"

namespace engine {

Tween DOFade(AudioSource& source, float to, float duration) {
    AudioSource* s = &source;
    return TweenManager::Of(source.GetRuntime())
        .To(&source.Owner(), s, std::function<float()>([s] { return s->GetVolume(); }),
            std::function<void(float)>([s](float v) { s->SetVolume(v); }), to, duration);
}

}  // namespace engine
