/*
 * Builds the canvas for the local network's ads and hands its parts to one AdOverlay. Three
 * helpers each make one kind of ad and store in the overlay the pointers it later shows, hides or
 * rewrites. After this, control runs through the overlay: it follows the network each frame, and a
 * tap on a close button goes to the overlay's Close, which passes it to the network.
 */
#include "scenes/AdOverlayBuilder.h"

#include "platform/input/BackHandler.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdOverlay.h"
#include "scenes/ScreenKit.h"
#include "services/AdController.h"

using engine::SceneObject;
using namespace screenkit;

namespace {

constexpr int kAdLayer = 100;                            // above every popup of every scene
constexpr Color kCurtain = Color::Hex(0x05060f, 0.97f);  // behind a full-screen ad
constexpr Color kScreenFace = Color::Hex(0x0f1330);      // the video's picture
constexpr Color kBannerFace = Color::Hex(0xfdfbff, 0.98f);

// The close button of a full-screen ad, at the top right of its parent.
engine::Button& CloseButton(engine::Scene& scene, SceneObject& parent, AdOverlay& overlay) {
    auto& close =
        AddButton(scene, "AdCloseButton", parent,
                  {.anchor = Anchor::TopRight, .x = -30, .y = -30, .w = 110, .h = 110}, "Circle", kAlert);
    AddIcon(scene, close.Owner(), "IconClose", {.w = 56, .h = 56});
    // The listener holds the overlay by reference; both live under the same canvas, so the button
    // does not outlast the object it calls.
    close.AddListener([&overlay] { overlay.Close(); }, &overlay);
    // A phone's back key does what the close button does, and nothing while the button waits: the
    // key never reaches the game under the ad.
    parent.Add<engine::BackHandler>().button = &close;
    return close;
}

void BuildBanner(engine::Scene& scene, SceneObject& layer, AdOverlay& overlay) {
    auto& banner = UiObject(scene, "AdBanner", layer, {.anchor = Anchor::Bottom, .w = 1080, .h = 120});
    // The last argument makes the bar take taps, so a tap on the banner does not reach the game
    // behind it.
    AddImage(banner, "Panel", kBannerFace, true);
    auto& tag = UiObject(scene, "AdTag", banner, {.anchor = Anchor::Left, .x = 24, .w = 140, .h = 56});
    AddImage(tag, "Button", kGold);
    AddLabel(scene, tag, "Label", {.w = 130, .h = 50}, Phrase("Ads/Tag", "REKLAM"),
             {.size = 24, .color = kInk});
    // The parts sit side by side on a bar 1080 wide. The tag ends at 24 + 140 = 164, the gem runs
    // from 184 to 256, and the centred text starts at 540 + 110 - 380 = 270.
    AddIcon(scene, banner, "Gem", {.anchor = Anchor::Left, .x = 184, .w = 72, .h = 72});
    AddLabel(scene, banner, "AdText", {.x = 110, .w = 760, .h = 90},
             Phrase("Ads/BannerText", "Günün bulmacaları seni bekliyor!"), {.size = 38, .color = kInk});
    overlay.banner = &banner;
}

void BuildInterstitial(engine::Scene& scene, SceneObject& layer, AdOverlay& overlay) {
    auto& ad = UiObject(scene, "AdInterstitial", layer, {.w = 1080, .h = 1920});
    AddImage(ad, "White", kCurtain, true);  // takes every tap while it covers the game
    auto& card = UiObject(scene, "Card", ad, {.y = 20, .w = 940, .h = 1400});
    AddImage(card, "Panel", kHeaderFace);
    AddRibbon(scene, card, "Ribbon", {.anchor = Anchor::Top, .y = -70, .w = 700, .h = 130},
              Phrase("Ads/Interstitial", "Reklam"));
    AddImage(UiObject(scene, "Glow", card, {.y = 120, .w = 800, .h = 800}), "Glow", kGold);
    AddIcon(scene, card, "IconTrophy", {.y = 140, .w = 380, .h = 380}, kGold, "Picture");
    AddLabel(scene, card, "Headline", {.y = -210, .w = 820, .h = 100},
             Phrase("Ads/Headline", "Yeni kelimeler, yeni rekorlar"), {.size = 56});
    AddLabel(scene, card, "Line", {.y = -310, .w = 820, .h = 80},
             Phrase("Ads/Line", "Her gün beş yeni bulmaca"), {.size = 40, .color = kMuted});
    // Has the same anchor, offset and size as the close button, so the seconds stand exactly where
    // the button will appear. Change one and the other must follow.
    auto& wait =
        UiObject(scene, "AdWait", ad, {.anchor = Anchor::TopRight, .x = -30, .y = -30, .w = 110, .h = 110});
    AddImage(wait, "Circle", kTrack);
    overlay.interstitialWait = &AddLabel(scene, wait, "Seconds", {.w = 100, .h = 100}, "", {.size = 48});
    // The overlay needs the button's whole object, since it keeps it inactive until the network
    // lets the ad be closed. At that moment the seconds text is emptied as well.
    overlay.interstitialClose = &CloseButton(scene, ad, overlay).Owner();
    overlay.interstitial = &ad;
}

void BuildRewardedVideo(engine::Scene& scene, SceneObject& layer, AdOverlay& overlay) {
    auto& ad = UiObject(scene, "AdRewardedVideo", layer, {.w = 1080, .h = 1920});
    AddImage(ad, "White", kCurtain, true);
    AddLabel(scene, ad, "Title", {.anchor = Anchor::Top, .y = -190, .w = 900, .h = 90},
             Phrase("Ads/VideoTitle", "Ödüllü video"), {.size = 56, .color = kGold});
    auto& picture = UiObject(scene, "Picture", ad, {.y = 160, .w = 1000, .h = 720});
    AddImage(picture, "Panel", kScreenFace);
    AddImage(UiObject(scene, "Glow", picture, {.w = 700, .h = 700}), "Glow", kButton);
    AddIcon(scene, picture, "IconVideo", {.w = 300, .h = 300}, kMuted);
    // Built without the slider part, as the bar only displays progress. The overlay needs just its
    // fill image and sets fillAmount on it each frame while the video shows.
    auto bar = AddProgressBar(scene, ad, "Progress", {.y = -250, .w = 900, .h = 40}, {.slider = false});
    overlay.videoProgress = bar.fill;
    // Both lines are fetched once, here, and kept as strings. The overlay then picks between them
    // while a video shows, without looking up a phrase each frame.
    overlay.gemOffer = Phrase("Ads/VideoOffer", "Sonuna kadar izle, 150 elmas kazan");
    overlay.spinOffer = Phrase("Ads/VideoOfferSpin", "Sonuna kadar izle, çarkı bir kez daha çevir");
    overlay.videoOffer = &AddLabel(scene, ad, "Offer", {.y = -340, .w = 940, .h = 80}, overlay.gemOffer,
                                   {.size = 42, .color = kMuted});
    // Asked again on each frame of a video, because the same overlay serves both rewards. It
    // captures nothing and reads the controller of that moment; without one the answer is no and
    // the gem line shows.
    overlay.videoPaysASpin = [] {
        return AdController::instance && AdController::instance->rewardType == RewardType::ExtraSpin;
    };
    // Stays hidden until the countdown reaches zero. It shares the screen with the close button,
    // which is there from the first second of a video.
    auto& note = UiObject(scene, "Done", ad, {.y = -450, .w = 900, .h = 100});
    AddImage(note, "Button", kMint);
    AddLabel(scene, note, "Label", {.w = 860, .h = 90},
             Phrase("Ads/VideoDone", "Ödülün hazır! Kapatabilirsin"), {.size = 44});
    overlay.videoDone = &note;
    // Placed at the top left because the close button holds the top right for the whole video. The
    // interstitial can use one corner for both, as it shows them in turn.
    auto& countdown =
        UiObject(scene, "Countdown", ad, {.anchor = Anchor::TopLeft, .x = 30, .y = -30, .w = 110, .h = 110});
    AddImage(countdown, "Circle", kTrack);
    overlay.videoCountdown = &AddLabel(scene, countdown, "Seconds", {.w = 100, .h = 100}, "", {.size = 48});
    overlay.videoClose = &CloseButton(scene, ad, overlay).Owner();
    overlay.video = &ad;
}

}  // namespace

void BuildAdOverlay(engine::Scene& scene) {
    // The cast gives null when another network is in use, and then nothing is built.
    auto* network = dynamic_cast<engine::LocalAdNetwork*>(&engine::Services::Ads());
    // A later scene finds the overlay of the first one and leaves it alone, so there is one canvas
    // and one set of listeners.
    if (!network || AdOverlay::instance) return;
    auto& canvas = engine::Canvas::Create(scene, "AdCanvas");
    canvas.sortingOrder = kAdLayer;
    // The overlay is added before its parts exist, because the build helpers write into it. Its
    // network and object pointers are null until then, which Follow allows for.
    auto& overlay = canvas.Owner().Add<AdOverlay>();
    overlay.network = network;
    BuildBanner(scene, canvas.Owner(), overlay);
    BuildInterstitial(scene, canvas.Owner(), overlay);
    BuildRewardedVideo(scene, canvas.Owner(), overlay);
    // Switched off once all is built, so that no ad shows before the network presents one. The
    // overlay itself sits on the canvas, which stays active, so its Update goes on running and can
    // switch them on.
    overlay.banner->SetActive(false);
    overlay.interstitial->SetActive(false);
    overlay.video->SetActive(false);
}
