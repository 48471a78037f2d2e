#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

namespace engine {

struct MixerCalls;

// Plays through SDL2_mixer. Clips (WAV or Ogg) are decoded once into chunks. Each audio source
// gets a channel of its own (music loops on one, at its own volume); one-shots take any free
// channel of the rest, so effects overlap.
//
// The device opens when the first clip loads (or Ok() asks), not when the backend is made: opening
// it costs a start several milliseconds before the first frame, and the splash has no sound. Where
// no device opens, every call goes to `withoutDevice`, or to a backend of its own that plays nothing.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kSourceChannels = 8;
    static constexpr int kOneShotChannels = 24;

    explicit MixerAudioBackend(AudioBackend* withoutDevice = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the device if that was not tried yet; false when there is none (or no mixer library).
    bool Ok();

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

    const MixerCalls* mix_ = nullptr;
    bool tried_ = false;
    bool open_ = false;
    bool audioInit_ = false;
    NullAudioBackend silent_;
    AudioBackend* withoutDevice_;
    std::unordered_map<AudioSourceId, int> sourceChannels_;
    // Keeps each chunk alive while a channel may still be playing it.
    std::vector<std::shared_ptr<void>> holds_;
};

}  // namespace engine
