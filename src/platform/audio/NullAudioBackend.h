#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Plays nothing and writes down everything, for tests and headless runs. Any
// clip name loads (the sound files need not exist); a WAV file gives its length.
class NullAudioBackend : public AudioBackend {
public:
    enum class Kind { OneShot, Source };
    struct Play {
        std::string clip;
        Kind kind;
        AudioSourceId source;  // 0 for one-shots
        bool loop;
        float volume;
        double time;  // the runtime's unscaled time when it started
    };

    std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::filesystem::path& file) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    // A source plays until stopped, or to the end of a clip of known length that does not loop.
    bool IsPlaying(AudioSourceId source) const override;

    const std::vector<Play>& Played() const { return played_; }
    // The name of every clip loaded (decoded, with a real backend), in order.
    const std::vector<std::string>& Loaded() const { return loaded_; }
    // What the source plays now, or an empty name.
    std::string CurrentClip(AudioSourceId source) const;
    float Volume(AudioSourceId source) const;
    void Clear();

private:
    struct SourceState {
        std::string clip;
        bool playing = false;
        bool loop = false;
        float volume = 1;
        double started = 0;
        float duration = 0;
    };
    std::vector<Play> played_;
    std::vector<std::string> loaded_;
    std::unordered_map<AudioSourceId, SourceState> sources_;
};

}  // namespace engine
