#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace engine {

// Plays one clip at a time (music, a looping hum) and any number of one-shots
// (effects) through the current audio backend. Volume and mute apply to both;
// a muted or silent source still starts its sounds, they are only inaudible.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the component is enabled

    AudioSource();
    ~AudioSource() override;

    float GetVolume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool IsMuted() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    // volumeScale multiplies the source's volume for this sound only.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    AudioSourceId Id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;
    nlohmann::ordered_json Describe() const override;

private:
    float Effective() const { return mute_ ? 0.0f : volume_; }
    AudioSourceId id_;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace engine
