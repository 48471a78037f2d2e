/*
 * Plays effects as one-shots on a single source and mutes them through that source's volume. The
 * named methods in the header pass a fixed index to Play, which checks it and hands the clip to
 * PlayClip; BubbleEffect picks from its own list and joins the same path. The switch is read from
 * the preferences once, in Start, and written back on each change.
 */
#include "services/SoundManager.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PlayerPrefs.h"

void SoundManager::Awake() {
    // A second copy brought by another scene only drops its component; the object stays.
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyComponent);
}

void SoundManager::Start() {
    if (instance != this) return;
    isVolumeOpen = engine::PlayerPrefs::GetInt(Constants::soundVolume) == 1;
    if (source) source->SetVolume(isVolumeOpen ? 1.0f : 0.0f);
}

void SoundManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

// An index past the list is logged and dropped, while an empty entry within the list is skipped
// silently by PlayClip.
void SoundManager::Play(std::size_t index) {
    if (index >= audioList.size()) {
        spdlog::warn("sound: effect {} has no clip (the scene gives {})", index, audioList.size());
        return;
    }
    PlayClip(audioList[index]);
}

void SoundManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    // Started even while switched off: the source's volume of 0 makes it inaudible.
    if (source && clip) source->PlayOneShot(clip);
}

void SoundManager::BubbleEffect() {
    if (audioListForBubbleEffect.empty()) {
        spdlog::warn("sound: no bubble pop clips in the scene");
        return;
    }
    // The list is known to have entries here. With four clips the index is 0 to 3.
    int r = engine::Random::Range(0, static_cast<int>(audioListForBubbleEffect.size()));
    PlayClip(audioListForBubbleEffect[static_cast<std::size_t>(r)]);
}

// Works without a source too: the flag and the stored value still change.
void SoundManager::ChangeSoundVolume() {
    if (isVolumeOpen) {
        if (source) source->SetVolume(0);
        isVolumeOpen = false;
        engine::PlayerPrefs::SetInt(Constants::soundVolume, 0);
    } else {
        if (source) source->SetVolume(1);
        isVolumeOpen = true;
        engine::PlayerPrefs::SetInt(Constants::soundVolume, 1);
    }
}

nlohmann::ordered_json SoundManager::Describe() const {
    return {{"isVolumeOpen", isVolumeOpen}, {"volume", source ? source->GetVolume() : 0.0f}};
}
