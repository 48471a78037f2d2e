#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

using AudioSourceId = std::uint64_t;

// What plays the sound: SDL_mixer in the app, a recorder in tests and headless
// runs. Volumes are 0..1, already multiplied out (mute is a volume of 0).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `file` is the clip's file under assets/Sounds, or empty when there is none.
    // Null when the clip cannot be loaded (the backend logs why).
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& name,
                                                const std::filesystem::path& file) = 0;
    // Fire and forget; one-shots overlap freely.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    // A source plays one clip at a time; playing again restarts it.
    virtual void PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(AudioSourceId source) = 0;
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    virtual bool IsPlaying(AudioSourceId source) const = 0;
};

}  // namespace engine
