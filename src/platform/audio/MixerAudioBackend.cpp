/*
 * Plays clips through SDL_mixer on a fixed set of channels in two groups: the lower ones are lent
 * to sources by id, the upper ones serve one-shots. LoadClip wraps the decoded chunk in a shared
 * handle that frees it, and each channel keeps a copy of the handle it last played, so the chunk
 * outlives its playback. Without a device or mixer open_ stays false, loading gives null and
 * playing does nothing.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest of SDL_mixer's steps up to 128: 0.5 gives 64, 0.3 gives 38. The clamp
// matters because Mix_Volume treats a negative value as a query and changes nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("audio: no audio device ({}); the game stays silent", SDL_GetError());
        return;
    }
    audioInit_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("audio: cannot open the mixer ({}); the game stays silent", Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    // Channels 0..7 belong to sources; Mix_PlayChannel(-1) never picks them.
    Mix_ReserveChannels(kSourceChannels);
    holds_.resize(kSourceChannels + kOneShotChannels);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (open_) {
        // Playback ends before the handles are dropped, since dropping the last one frees a chunk,
        // and this happens while the mixer is still open.
        Mix_HaltChannel(-1);
        holds_.clear();
        Mix_CloseAudio();
    }
    Mix_Quit();
    // SDL counts subsystem starts, so this undoes only a successful one, including when the mixer
    // then failed to open.
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioBackend::LoadClip(const std::string& name,
                                                       const std::filesystem::path& file) {
    if (!open_) return nullptr;
    if (file.empty()) {
        spdlog::warn("audio: no sound file for \"{}\"", name);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        spdlog::warn("audio: cannot load {} ({})", file.string(), Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        // The chunk was converted to the mixer's output format on loading, so its length is
        // measured by that format, not the file's. At 44100 Hz, 16-bit stereo, a second is 176400
        // bytes and 352800 bytes give 2 seconds.
        clip->duration = static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
    }
    clip->handle = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

void MixerAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.handle.get());
    if (!open_ || !chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every effect channel busy: this one is skipped, as on any mixer
    // The volume can be set only now, because the mixer picks the channel while starting the
    // sound.
    Mix_Volume(channel, MixVolume(volume));
    holds_[static_cast<std::size_t>(channel)] = clip.handle;
}

// Returns the source's channel, lending one if `create` is set. Stop and SetVolume pass false, so
// for a source without a channel they do nothing and no volume is remembered; playing brings its
// own.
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
        if (!Mix_Playing(it->second)) {
            // Reached only when every source channel is held. The silent source loses its entry,
            // so its later Stop cannot cut off the new sound. The number is copied first because
            // erasing invalidates the iterator.
            int ch = it->second;
            sourceChannels_.erase(it);
            return sourceChannels_[source] = ch;
        }
    spdlog::warn("audio: more than {} sources playing at once; source {} stays silent", kSourceChannels,
                 source);
    return -1;
}

void MixerAudioBackend::PlayOnSource(AudioSourceId source, const AudioClip& clip, bool loop, float volume) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.handle.get());
    if (!open_ || !chunk) return;
    int channel = ChannelOf(source, true);
    if (channel < 0) return;
    // Halting first restarts a clip already playing and ends use of the old chunk before its
    // handle is replaced below. The volume precedes the start so that the sound does not begin at
    // the channel's former level.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    // The argument counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        spdlog::warn("audio: cannot play \"{}\" ({})", clip.name, Mix_GetError());
        return;
    }
    holds_[static_cast<std::size_t>(channel)] = clip.handle;
}

void MixerAudioBackend::Stop(AudioSourceId source) {
    int channel = open_ ? ChannelOf(source, false) : -1;
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(AudioSourceId source, float volume) {
    int channel = open_ ? ChannelOf(source, false) : -1;
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(AudioSourceId source) const {
    if (!open_) return false;
    // A source whose channel was lent to another has no entry and reports false, even while that
    // channel plays.
    auto it = sourceChannels_.find(source);
    return it != sourceChannels_.end() && Mix_Playing(it->second) != 0;
}

int MixerAudioBackend::PlayingChannels() const {
    // Channel -1 asks for the number of playing channels, sources and one-shots together.
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace engine
