/*
 * Gives a scene object a voice on the current audio backend. Calls for its clip pass the source's
 * own id, so the playing state lives in the backend and is asked for anew each time. Disabling and
 * destruction both stop the clip.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace engine {

namespace {
// Ids count up and are not reused, so a backend's record of a destroyed source cannot be taken for
// a newer one.
AudioSourceId NextId() {
    static AudioSourceId next = 1;
    return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

AudioSource::~AudioSource() {
    Audio::Backend().Stop(id_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio::Backend().SetVolume(id_, Effective());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Audio::Backend().SetVolume(id_, Effective());
}

void AudioSource::Play() {
    if (!clip) return;
    Audio::Backend().PlayOnSource(id_, *clip, loop, Effective());
}

void AudioSource::Stop() {
    Audio::Backend().Stop(id_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Volume 0.5 with scale 0.5 plays at 0.25. No id is passed, so later volume changes, mute and
    // Stop on this source do not address the sound.
    Audio::Backend().PlayOneShot(*oneShot, Effective() * std::clamp(volumeScale, 0.0f, 1.0f));
}

bool AudioSource::IsPlaying() const {
    return Audio::Backend().IsPlaying(id_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

nlohmann::ordered_json AudioSource::Describe() const {
    return {{"clip", clip ? clip->name : ""},
            {"volume", volume_},
            {"mute", mute_},
            {"loop", loop},
            {"isPlaying", IsPlaying()}};
}

}  // namespace engine
