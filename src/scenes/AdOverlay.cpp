/*
 * Copies the state of the local ad network onto the overlay's objects. Update calls Follow each
 * frame; Awake and Close call it too, so a change shows without waiting for the next frame. The
 * network alone decides what is showing, and the overlay keeps no state of its own about it.
 */
#include "scenes/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/core/SingleInstance.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::LocalAdNetwork;

namespace {

void Show(engine::SceneObject* o, bool on) {
    // Follow runs each frame, so the object is touched only when its own active flag really
    // differs.
    if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void SetText(engine::Text* t, const std::string& text) {
    if (t && t->text != text) t->text = text;
}

}  // namespace

void AdOverlay::Awake() {
    if (engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject)) Follow();
}

void AdOverlay::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

void AdOverlay::Update() {
    Follow();
}

void AdOverlay::Close() {
    if (network) network->Close();
    Follow();
}

void AdOverlay::Follow() {
    const auto showing = network ? network->Presenting() : LocalAdNetwork::Presentation::None;
    // The banner gives way while a full-screen ad is up and returns after it, if the network still
    // wants it.
    Show(banner, network && network->BannerVisible() && showing == LocalAdNetwork::Presentation::None);
    Show(interstitial, showing == LocalAdNetwork::Presentation::Interstitial);
    Show(video, showing == LocalAdNetwork::Presentation::RewardedVideo);
    if (!network) return;
    const double left = network->SecondsLeft();
    // Rounded up, so 4.2 seconds left reads 5 and the number does not reach 0 while time remains.
    const auto whole = static_cast<int>(std::ceil(left));
    if (showing == LocalAdNetwork::Presentation::Interstitial) {
        Show(interstitialClose, network->CanClose());
        SetText(interstitialWait, network->CanClose() ? "" : std::to_string(whole));
    } else if (showing == LocalAdNetwork::Presentation::RewardedVideo) {
        const double length = network->Settings().videoSeconds;
        const bool done = left <= 0;
        Show(videoClose, true);
        SetText(videoCountdown, done ? "" : std::to_string(whole));
        Show(videoDone, done);
        SetText(videoOffer, videoPaysASpin && videoPaysASpin() ? spinOffer : gemOffer);
        // With 30 seconds in all and 7.5 left the bar stands at 0.75. A length of zero shows a
        // full bar and avoids the division.
        if (videoProgress)
            videoProgress->fillAmount = length > 0 ? static_cast<float>(1.0 - left / length) : 1.0f;
    }
}
