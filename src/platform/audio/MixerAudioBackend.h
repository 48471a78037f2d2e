#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Plays through SDL2_mixer. Clips (WAV or Ogg) are decoded once into chunks. Each audio source
// gets a channel of its own (music loops on one, at its own volume); one-shots take any free
// channel of the rest, so effects overlap.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kSourceChannels = 8;
    static constexpr int kOneShotChannels = 24;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when there is no audio device; every call then does nothing.
    bool Ok() const { return open_; }

    std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::filesystem::path& file) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    bool IsPlaying(AudioSourceId source) const override;

    // Channels playing now (sources and one-shots), for tests.
    int PlayingChannels() const;

private:
    int ChannelOf(AudioSourceId source, bool create);

    bool open_ = false;
    bool audioInit_ = false;
    std::unordered_map<AudioSourceId, int> sourceChannels_;
    // Keeps each chunk alive while a channel may still be playing it.
    std::vector<std::shared_ptr<void>> holds_;
};

}  // namespace engine
