#pragma once
// The game's sound effects: each a fixed entry of the clip list, played as a one-shot on one source,
// so effects overlap. The switch in the options panel mutes them and is kept in "SoundVolume".
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class SoundManager : public engine::Component {
public:
    static inline SoundManager* instance = nullptr;

    // Set by the scene: 0 category, 1 bubble, 2 true word, 3 hint, 4 wizard, 5 button (also the
    // wheel), 6 award; and the pops for a solved word's bubbles (at least one).
    std::vector<std::shared_ptr<engine::AudioClip>> audioList;
    std::vector<std::shared_ptr<engine::AudioClip>> audioListForBubbleEffect;
    engine::AudioSource* source = nullptr;

    bool isVolumeOpen = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CategorySound() { Play(0); }
    void BubbleSound() { Play(1); }
    void TrueWordSound() { Play(2); }
    void HintSound() { Play(3); }
    void WizardSound() { Play(4); }
    void ButtonSound() { Play(5); }
    void WheelOfFortuneSound() { Play(5); }
    void GetAwardSound() { Play(6); }
    // One of the pops, picked at random.
    void BubbleEffect();

    // The options switch: off sets the source silent and stores 0; on sets full volume and stores 1.
    void ChangeSoundVolume();

    nlohmann::ordered_json Describe() const override;

private:
    void Play(std::size_t index);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
};
