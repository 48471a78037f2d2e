#pragma once
// The background music: one track on its own source, for as long as the game runs. Only its volume
// changes: a fade to a lower level in the game, back to full in the menu, and the options switch
// kept in "MusicVolume".
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class MusicManager : public engine::Component {
public:
    static inline MusicManager* instance = nullptr;
    static constexpr float kFadeSeconds = 1.0f;

    std::vector<std::shared_ptr<engine::AudioClip>> audioList;  // set by the scene; 0 is the track
    engine::AudioSource* source = nullptr;                      // looping is set by the scene

    bool isVolumeOpen = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fades to `volume` over a second while the music is on; does nothing while it is off.
    void SetVolume(float volume);
    void PlayMusic();
    // The options switch: off silences at once and stores 0; on goes straight to full and stores 1.
    void ChangeSoundVolume();

    nlohmann::ordered_json Describe() const override;
};
