/*
 * Opens SDL_mixer on first need and turns the backend's calls into operations on numbered mixer
 * channels. Ok() makes the one attempt to open the device, and LoadClip is what triggers it here;
 * the playback calls only look at open_ and hand over to withoutDevice_ while it is false. Sources
 * get channels 0 to 7 through sourceChannels_, and one-shots share the remaining 24. A channel's
 * slot in holds_ keeps its latest chunk alive, so a clip the game has dropped can still play to
 * its end.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

// The calls of SDL_mixer that the backend makes. On the desktop the library is loaded when the
// device opens, not when the game starts: its decoders bring some twenty libraries with them
// (MIDI synthesis, tracker formats, a sound-file library and their own dependencies), and the first
// sound is only loaded after the splash. The browser build links it.
struct MixerCalls {
    // decltype takes only the function's type and never uses its address, so these fields add no
    // link dependency on the library.
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
};

namespace {

// Maps 0..1 onto the mixer's 0..128 with rounding: 0.5 gives 64, 0.3 gives 38. Values outside the
// range are clamped first.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#ifdef __EMSCRIPTEN__
const MixerCalls* LoadMixer() {
    // Filled by position, so this list must keep the field order of MixerCalls.
    static const MixerCalls calls{Mix_Init,
                                  Mix_Quit,
                                  Mix_OpenAudio,
                                  Mix_CloseAudio,
                                  Mix_AllocateChannels,
                                  Mix_ReserveChannels,
                                  Mix_HaltChannel,
                                  Mix_LoadWAV_RW,
                                  Mix_QuerySpec,
                                  Mix_FreeChunk,
                                  Mix_PlayChannelTimed,
                                  Mix_Volume,
                                  Mix_Playing};
    return &calls;
}
#else
// The compiler cannot check `name` against the type of `call`: a mismatched pair would be called
// through the wrong signature.
template <class Call>
bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
    if (!call) spdlog::warn("audio: SDL_mixer has no {} ({})", name, SDL_GetError());
    return call != nullptr;
}

// Null, with a log line, when the library or one of its calls is missing. Loaded once and kept for
// the life of the process.
const MixerCalls* LoadMixer() {
    // The static's initializer runs once, so a failed load is remembered as null and not tried
    // again.
    static const MixerCalls* loaded = []() -> const MixerCalls* {
        void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!library) {
            spdlog::warn("audio: SDL_mixer cannot be loaded ({})", SDL_GetError());
            return nullptr;
        }
        // Static because the returned pointer has to outlive this lambda.
        static MixerCalls calls;
        // The chain stops at the first missing call, so only that one is logged.
        const bool ok = Find(library, "Mix_Init", calls.init) && Find(library, "Mix_Quit", calls.quit) &&
                        Find(library, "Mix_OpenAudio", calls.openAudio) &&
                        Find(library, "Mix_CloseAudio", calls.closeAudio) &&
                        Find(library, "Mix_AllocateChannels", calls.allocateChannels) &&
                        Find(library, "Mix_ReserveChannels", calls.reserveChannels) &&
                        Find(library, "Mix_HaltChannel", calls.haltChannel) &&
                        Find(library, "Mix_LoadWAV_RW", calls.loadWavRw) &&
                        Find(library, "Mix_QuerySpec", calls.querySpec) &&
                        Find(library, "Mix_FreeChunk", calls.freeChunk) &&
                        Find(library, "Mix_PlayChannelTimed", calls.playChannelTimed) &&
                        Find(library, "Mix_Volume", calls.volume) &&
                        Find(library, "Mix_Playing", calls.playing);
        return ok ? &calls : nullptr;
    }();
    return loaded;
}
#endif

}  // namespace

MixerAudioBackend::MixerAudioBackend(AudioBackend* withoutDevice)
    : withoutDevice_(withoutDevice ? withoutDevice : &silent_) {}

// Order matters: playback halts before the chunks are released, and the chunks go before the
// device closes. The later steps have their own conditions because Ok() can fail after the audio
// subsystem or the library is already up.
MixerAudioBackend::~MixerAudioBackend() {
    if (open_) {
        mix_->haltChannel(-1);
        holds_.clear();
        mix_->closeAudio();
    }
    if (mix_) mix_->quit();
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Ok() {
    if (tried_) return open_;
    // Set before the attempt, so a failure is final: later calls return false without trying or
    // logging again.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("audio: no audio device ({}); the game stays silent", SDL_GetError());
        return false;
    }
    audioInit_ = true;
    mix_ = LoadMixer();
    if (!mix_) {
        spdlog::warn("audio: no mixer; the game stays silent");
        return false;
    }
    mix_->init(MIX_INIT_OGG);
    if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("audio: cannot open the mixer ({}); the game stays silent", SDL_GetError());
        return false;
    }
    open_ = true;
    mix_->allocateChannels(kSourceChannels + kOneShotChannels);
    // Channels 0..7 belong to sources; a one-shot on any free channel never picks them.
    mix_->reserveChannels(kSourceChannels);
    // One slot per channel, indexed by channel number.
    holds_.resize(kSourceChannels + kOneShotChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    spdlog::info("audio: device open ({})", driver ? driver : "?");
    return true;
}

std::shared_ptr<AudioClip> MixerAudioBackend::LoadClip(const std::string& name,
                                                       const std::filesystem::path& file) {
    if (!Ok()) return withoutDevice_->LoadClip(name, file);
    if (file.empty()) {
        spdlog::warn("audio: no sound file for \"{}\"", name);
        return nullptr;
    }
    // The 1 makes the mixer close the file stream itself, also when loading fails.
    Mix_Chunk* chunk = mix_->loadWavRw(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!chunk) {
        spdlog::warn("audio: cannot load {} ({})", file.string(), SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Loading converts the samples to the device's format, so the length follows from the device's
    // spec, not the file's. At 44100 Hz, stereo, 16 bits, a second takes 176400 bytes, and a chunk
    // of 88200 bytes lasts 0.5 s.
    if (mix_->querySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        clip->duration = static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
    }
    // The deleter copies the function pointer, so releasing a clip does not go through the backend
    // object.
    clip->handle =
        std::shared_ptr<void>(chunk, [free = mix_->freeChunk](void* c) { free(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

void MixerAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    if (!open_) return withoutDevice_->PlayOneShot(clip, volume);
    auto* chunk = static_cast<Mix_Chunk*>(clip.handle.get());
    if (!chunk) return;
    // -1 asks for any free unreserved channel, 0 means no repeats, and the last -1 sets no time
    // limit.
    int channel = mix_->playChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) return;  // every effect channel busy: this one is skipped, as on any mixer
    // A channel keeps the volume of its previous sound, so it is set for each one, and only now is
    // the channel known.
    mix_->volume(channel, MixVolume(volume));
    holds_[static_cast<std::size_t>(channel)] = clip.handle;
}

// Finds the source's channel, or -1. With `create`, a source without one gets the lowest
// unassigned channel, else takes over one that has gone quiet. The source that loses it is
// forgotten: Stop and SetVolume do nothing for it until it plays again and gets a new channel.
int MixerAudioBackend::ChannelOf(AudioSourceId source, bool create) {
    if (auto it = sourceChannels_.find(source); it != sourceChannels_.end()) return it->second;
    if (!create) return -1;
    // A channel no source holds, or one whose source is silent now.
    for (int ch = 0; ch < kSourceChannels; ++ch) {
        bool taken = std::any_of(sourceChannels_.begin(), sourceChannels_.end(),
                                 [ch](const auto& kv) { return kv.second == ch; });
        if (!taken) return sourceChannels_[source] = ch;
    }
    for (auto it = sourceChannels_.begin(); it != sourceChannels_.end(); ++it)
        if (!mix_->playing(it->second)) {
            // Copied first, because erase invalidates the iterator.
            int ch = it->second;
            sourceChannels_.erase(it);
            return sourceChannels_[source] = ch;
        }
    spdlog::warn("audio: more than {} sources playing at once; source {} stays silent", kSourceChannels,
                 source);
    return -1;
}

void MixerAudioBackend::PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) {
    if (!open_) return withoutDevice_->PlayOnSource(source, clip, loop, volume);
    auto* chunk = static_cast<Mix_Chunk*>(clip.handle.get());
    if (!chunk) return;
    int channel = ChannelOf(source, true);
    if (channel < 0) return;
    mix_->haltChannel(channel);
    // Set before playing, so the sound does not start at the channel's old volume.
    mix_->volume(channel, MixVolume(volume));
    // -1 repeats without end, 0 plays once.
    if (mix_->playChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        spdlog::warn("audio: cannot play \"{}\" ({})", clip.name, SDL_GetError());
        return;
    }
    // Replaces the previous clip only after its channel was halted, so a chunk freed here is no
    // longer playing on it.
    holds_[static_cast<std::size_t>(channel)] = clip.handle;
}

// The source keeps its channel after stopping, so its next clip returns there unless another
// source has taken it over meanwhile.
void MixerAudioBackend::Stop(AudioSourceId source) {
    if (!open_) return withoutDevice_->Stop(source);
    int channel = ChannelOf(source, false);
    if (channel >= 0) mix_->haltChannel(channel);
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
    if (!open_) return withoutDevice_->SetVolume(source, volume);
    int channel = ChannelOf(source, false);
    if (channel >= 0) mix_->volume(channel, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(AudioSourceId source) const {
    if (!open_) return withoutDevice_->IsPlaying(source);
    auto it = sourceChannels_.find(source);
    return it != sourceChannels_.end() && mix_->playing(it->second) != 0;
}

int MixerAudioBackend::PlayingChannels() const {
    // Given -1, the mixer returns the number of channels playing.
    return open_ ? mix_->playing(-1) : 0;
}

}  // namespace engine
