#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

namespace engine {

// The backend that plays sound for the whole process (a NullAudioBackend until
// the app sets a real one) and the clip loader.
class Audio {
public:
    // Null restores the process's recording backend. The caller keeps ownership.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend& Backend();
    // The recording backend used when none is set.
    static NullAudioBackend& DefaultBackend();

    // Loads assets/Sounds/<name>.ogg (or .wav). Names are letters, digits, '_',
    // '-' and '/' only, without empty parts; anything else is refused with a log line.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view name);
    static bool IsSafeName(std::string_view name);
    static void SetSoundsFolder(const std::filesystem::path& folder);  // tests
    static const std::filesystem::path& SoundsFolder();
};

}  // namespace engine
