/*
 * Play calls append to a log and, for a source, also replace that source's stored state, from
 * which the playing, clip and volume queries are answered. Nothing is advanced per frame: whether
 * a clip has ended is worked out at the moment of asking, from the runtime's unscaled time and the
 * length read from the WAV header.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/Runtime.h"

namespace engine {

namespace {

// Without a runtime the time stays at zero, so the backend still works, but a clip of known length
// then plays until it is stopped.
double Now() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->unscaledTime : 0.0;
}

// The top byte is widened before its shift because 0x80 or more would not fit a signed int. Bytes
// 44 AC 00 00 give 0xAC44, which is 44100.
std::uint32_t Le32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Length of a PCM WAV file from its chunks; 0 for anything else.
float WavSeconds(const std::filesystem::path& file) {
    // The comparison is case-sensitive, so ".WAV" counts as unknown length.
    if (file.extension() != ".wav") return 0;
    std::ifstream in(file, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            char fmt[16];
            if (!in.read(fmt, 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Skips what is left of a longer format chunk; RIFF pads odd-sized chunks with one
            // byte that the size does not count.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // 176400 bytes at 88200 bytes per second give 2 seconds. A data chunk met before the
            // format chunk gives 0.
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& name,
                                                      const std::filesystem::path& file) {
    loaded_.push_back(name);
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (!file.empty()) clip->duration = WavSeconds(file);
    return clip;
}

void NullAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    played_.push_back({clip.name, Kind::OneShot, 0, false, volume, Now()});
}

void NullAudioBackend::PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) {
    played_.push_back({clip.name, Kind::Source, source, loop, volume, Now()});
    // Replacing the whole state restarts the clip and undoes an earlier Stop.
    sources_[source] = SourceState{clip.name, true, loop, volume, Now(), clip.duration};
}

void NullAudioBackend::Stop(AudioSourceId source) {
    if (auto it = sources_.find(source); it != sources_.end()) it->second.playing = false;
}

void NullAudioBackend::SetVolume(AudioSourceId source, float volume) {
    // An unseen source gets an entry that is not playing, so its volume can be read back. Volume
    // changes are not logged.
    sources_[source].volume = volume;
}

bool NullAudioBackend::IsPlaying(AudioSourceId source) const {
    auto it = sources_.find(source);
    if (it == sources_.end() || !it->second.playing) return false;
    const SourceState& s = it->second;
    // A length of 0 means unknown, so only Stop ends it. A 3-second clip started at 10 plays until
    // just before 13.
    return s.loop || s.duration <= 0 || Now() < s.started + s.duration;
}

std::string NullAudioBackend::CurrentClip(AudioSourceId source) const {
    return IsPlaying(source) ? sources_.at(source).clip : std::string();
}

float NullAudioBackend::Volume(AudioSourceId source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? 1.0f : it->second.volume;
}

void NullAudioBackend::Clear() {
    played_.clear();
    loaded_.clear();
    sources_.clear();
}

}  // namespace engine
