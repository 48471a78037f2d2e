#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Image;
class LocalAdNetwork;
class Text;
}  // namespace engine

// What the local ad network shows, on a canvas above every scene: the bottom banner, the
// interstitial with its close button, the rewarded video with its countdown. It follows the
// network's state each frame and hands the close buttons' taps back to it. One for the run; it
// survives scene loads, so an ad asked for as a scene ends stays on screen across the load.
class AdOverlay : public engine::Component {
public:
    static inline AdOverlay* instance = nullptr;

    // Set by the builder.
    engine::LocalAdNetwork* network = nullptr;
    engine::SceneObject* banner = nullptr;
    engine::SceneObject* interstitial = nullptr;
    engine::SceneObject* interstitialClose = nullptr;
    engine::Text* interstitialWait = nullptr;
    engine::SceneObject* video = nullptr;
    engine::SceneObject* videoClose = nullptr;
    engine::Text* videoCountdown = nullptr;
    engine::SceneObject* videoDone = nullptr;  // the note that the reward is earned
    engine::Image* videoProgress = nullptr;
    // The line under the video says what it pays: gems, or a wheel spin when `videoPaysASpin` says so.
    engine::Text* videoOffer = nullptr;
    std::string gemOffer, spinOffer;
    std::function<bool()> videoPaysASpin;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The close button of either full-screen ad.
    void Close();
    // Brings the look in line with the network.
    void Follow();
};
