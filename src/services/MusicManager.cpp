/*
 * Keeps one track playing and changes only its volume. Start restores the stored switch and starts
 * the track even when the music is off, so switching it on later needs just a new volume.
 * SetVolume and ChangeSoundVolume both act on the same source, and each first kills the fade that
 * may be running on it.
 */
#include "services/MusicManager.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"

void MusicManager::Awake() {
    // A second copy brought by another scene goes with its whole object.
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void MusicManager::Start() {
    // A copy that lost the claim in Awake leaves here, before it can start a second track.
    if (instance != this) return;
    // Only a stored 1 means on; any other value starts silent.
    isVolumeOpen = engine::PlayerPrefs::GetInt(Constants::musicVolume) == 1;
    if (source) source->SetVolume(isVolumeOpen ? 1.0f : 0.0f);
    PlayMusic();
}

void MusicManager::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void MusicManager::SetVolume(float volume) {
    if (!isVolumeOpen || !source) return;
    // Two fades on one source would pull its volume both ways.
    engine::TweenManager::Of(GetRuntime()).Kill(source);
    engine::DOFade(*source, volume, kFadeSeconds);
}

void MusicManager::PlayMusic() {
    if (!source) return;
    if (audioList.empty() || !audioList[0]) {
        spdlog::warn("music: the scene gives no music track");
        return;
    }
    source->clip = audioList[0];
    source->Play();
}

void MusicManager::ChangeSoundVolume() {
    if (!source) return;
    // A fade still running would pull the volume back.
    engine::TweenManager::Of(GetRuntime()).Kill(source);
    if (isVolumeOpen) {
        source->SetVolume(0);
        isVolumeOpen = false;
        engine::PlayerPrefs::SetInt(Constants::musicVolume, 0);
    } else {
        source->SetVolume(1);
        isVolumeOpen = true;
        engine::PlayerPrefs::SetInt(Constants::musicVolume, 1);
    }
}

nlohmann::ordered_json MusicManager::Describe() const {
    return {{"isVolumeOpen", isVolumeOpen},
            {"volume", source ? source->GetVolume() : 0.0f},
            {"clip", source && source->clip ? source->clip->name : ""}};
}
