/*
 * Works the ad network by polling and callbacks: Start hands over the placements and the
 * callbacks, then sets two repeating checks, InitCheck for the full-screen ads and CheckBanner for
 * the banner. The request flags join the two sides: one is raised before a check asks for a load,
 * and the network's answer lowers it so that a later check may ask again. Showing is kept apart
 * from loading: Update polls whether the banner belongs on screen, ShowInterstitial applies the
 * level, count and time rules, and ShowRewardedVideo remembers the kind of reward that
 * OnVideoComplete later pays.
 */
#include "services/AdController.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/core/SingleInstance.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "services/EventManager.h"

using engine::PlayerPrefs;

namespace {

// The timer starts half-way to the minimum, so the first interstitial ruled by the count can come
// after a little more than 90 seconds; later ones need more than 180 since the last show.
constexpr float kInterstitialTimerAtStart = 90;
constexpr float kInterstitialMinSeconds = 180;
// Limits the attempts CheckBanner makes in total, failed ones included; no answer from the network
// resets the count.
constexpr int kMaxBannerRequests = 3;

}  // namespace

engine::AdNetwork& AdController::Network() {
    return engine::Services::Ads();
}

void AdController::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void AdController::Start() {
    // A duplicate on its way out must not start the network again, and started_ keeps a second
    // call from doubling the timers. OnDestroy reads it too, to know whether there are callbacks
    // to take back.
    if (instance != this || started_) return;
    started_ = true;
    interstitialAdsCounter = PlayerPrefs::GetInt(Constants::interstitialCounter, 0);
    interstitialTimer = kInterstitialTimerAtStart;
    minLevelForShowAd = Constants::minLevelForShowAds;

    config = placements;
    auto& network = Network();
    network.Start(config);
    engine::AdCallbacks callbacks;
    callbacks.bannerReady = [this](const std::string& n, double e) { OnBannerReady(n, e); };
    callbacks.bannerFailed = [this](const std::string& error) { onBannerFail(error); };
    callbacks.interstitialReady = [this](const std::string& n, double e) { OnInterstitialReady(n, e); };
    callbacks.interstitialFailed = [this](const std::string& error) { OnInterstitialFail(error); };
    callbacks.interstitialShown = [this] { OnInterstitialShow(); };
    callbacks.interstitialDismissed = [this] { OnInterstitialDismiss(); };
    callbacks.rewardedReady = [this](const std::string& n, double e) { OnVideoReady(n, e); };
    callbacks.rewardedFailed = [this](const std::string& error) { OnVideoFail(error); };
    callbacks.rewardedShown = [this] { OnVideoShow(); };
    callbacks.rewardedCompleted = [this] { OnVideoComplete(); };
    callbacks.rewardedDismissed = [this] { OnVideoDismiss(); };
    network.SetCallbacks(std::move(callbacks));

    InvokeRepeating(
        "InitCheck", [this] { InitCheck(); }, 0.1f, 2.0f);
    InvokeRepeating(
        "CheckBanner", [this] { CheckBanner(); }, 1.0f, 5.0f);
}

void AdController::Update() {
    const float dt = GetRuntime().deltaTime;
    // Grows until ShowInterstitialImmediately sets it back to 0; InterstitialController compares
    // it with the minimum.
    interstitialTimer += dt;
    bannerTimer += dt;
    if (bannerTimer > 1.0f) {
        bannerTimer = 0;  // the excess is dropped: the check runs about once a second
        CheckBannerState();
    }
}

void AdController::OnDestroy() {
    // The network lives on; it must not call back into a controller that is gone.
    if (instance == this && started_) Network().SetCallbacks({});
    // Released last, because the test above needs `instance` to still point here.
    engine::ReleaseSingleInstance(instance, *this);
}

void AdController::OnApplicationPause(bool paused) {
    if (instance != this) return;
    auto& network = Network();
    if (!network.IsInitialized()) return;
    // The two branches mirror each other in the order of the Android activity lifecycle: pause
    // then stop on the way out, start then resume on the way back.
    if (paused) {
        network.OnPause();
        network.OnStop();
    } else {
        network.OnStart();
        network.OnResume();
    }
}

void AdController::OnApplicationQuit() {
    if (instance == this) Network().OnDestroy();
}

// ---- keeping the full-screen ads loaded

void AdController::InitCheck() {
    auto& network = Network();
    // The flag goes up before the load call, so an answer that arrives during the call can lower
    // it and is not overwritten afterwards. A failed load lowers it as well, which makes the next
    // check the retry.
    if (!rewardRequested && !network.IsRewardedVideoReady()) {
        rewardRequested = true;
        LoadRewardedVideo();
    }
    if (!interRequested && !network.IsInterstitialReady()) {
        interRequested = true;
        LoadInterstitial();
    }
}

void AdController::LoadInterstitial() {
    Network().LoadInterstitial();
}

void AdController::LoadRewardedVideo() {
    Network().LoadRewardedVideo();
}

// ---- the banner

void AdController::CheckBanner() {
    // A banner that has loaded once ends the requests for good, since bannerIsReady is not lowered
    // again. With failures only, the third attempt is the last.
    if (bannerRequested || bannerIsReady || bannerRequestCount >= kMaxBannerRequests) return;
    ++bannerRequestCount;
    LoadBanner();
}

void AdController::LoadBanner() {
    bannerRequested = true;
    Network().LoadBanner(true);
}

void AdController::CheckBannerState() {
    // The stored lesson stage must be at least 3; a missing value reads as 0 and keeps the banner
    // hidden. Polling this means a scene change needs no call here and takes effect within about a
    // second.
    const bool wanted = PlayerPrefs::GetInt(Constants::tutorial, 0) > 2 &&
                        GetRuntime().ActiveSceneName() == Constants::gameSceneName;
    if (wanted)
        ShowBanner();
    else
        HideBanner();
}

void AdController::ShowBanner() {
    // CheckBannerState calls this about once a second, so the showing flag keeps the network from
    // being asked again for a banner already up.
    if (!bannerIsReady || bannerIsShowing) return;
    Network().ShowBanner();
    bannerIsShowing = true;
}

void AdController::HideBanner() {
    // Only readiness is tested, so a banner that becomes ready outside the game scene is told to
    // hide even though it was not shown yet.
    if (!bannerIsReady) return;
    Network().HideBanner();
    bannerIsShowing = false;
}

// ---- interstitials

int AdController::AdsFrequency(int level) {
    // The limits are exclusive: level 29 gives 5, levels 30 and 249 give 4, level 250 gives 3.
    if (level < 30) return 5;
    if (level < 250) return 4;
    return 3;
}

void AdController::ShowInterstitial() {
    ++interstitialDecisions;
    userLevel = PlayerPrefs::GetInt(Constants::userLevel, 0);
    // Reaching exactly the minimum level skips both the count and the timer; below it nothing is
    // counted.
    if (userLevel == minLevelForShowAd) {
        ShowInterstitialImmediately();
        return;
    }
    if (userLevel < minLevelForShowAd) return;
    // A counter that has reached the top of its range stays there rather than wrapping negative.
    if (interstitialAdsCounter < std::numeric_limits<int>::max()) ++interstitialAdsCounter;
    // Stored before the decision, so progress towards the next interstitial survives a restart
    // even when none is shown now.
    PlayerPrefs::SetInt(Constants::interstitialCounter, interstitialAdsCounter);
    InterstitialController(AdsFrequency(userLevel));
}

void AdController::InterstitialController(int adsFrequency) {
    // The count is compared with >=, so a due interstitial is put off, not lost. At level 40 the
    // frequency is 4: if the fourth chance comes too early or with no ad ready, the count goes on
    // to 5 and the next chance can show it.
    if (interstitialTimer > kInterstitialMinSeconds && Network().IsInterstitialReady() &&
        interstitialAdsCounter >= adsFrequency)
        ShowInterstitialImmediately();
}

void AdController::ShowInterstitialImmediately() {
    auto& network = Network();
    // With nothing loaded the count and the timer stay as they are; they are reset only once a
    // show has been asked for.
    if (!network.IsInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    network.ShowInterstitial();
    interstitialAdsCounter = 0;
    interstitialTimer = 0;
    PlayerPrefs::SetInt(Constants::interstitialCounter, 0);
}

// ---- rewarded videos

bool AdController::isReady(bool isRewardAd) const {
    auto& network = Network();
    return isRewardAd ? network.IsRewardedVideoReady() : network.IsInterstitialReady();
}

void AdController::ShowRewardedVideo(int _rewardType) {
    // Checked before the cast, so an unknown number leaves the kind remembered from an earlier
    // request untouched.
    if (_rewardType != static_cast<int>(RewardType::ExtraSpin) &&
        _rewardType != static_cast<int>(RewardType::ExtraGem)) {
        spdlog::warn("ads: a rewarded video of unknown kind {} was asked for; nothing is shown", _rewardType);
        return;
    }
    // Must be set before the show: the completion callback carries no kind, and OnVideoComplete
    // picks the payment from this field.
    rewardType = static_cast<RewardType>(_rewardType);
    rewardRequested = false;
    auto& network = Network();
    // When no video is ready this only asks for one; OnVideoReady does not show it, so the player
    // has to ask again.
    if (network.IsRewardedVideoReady())
        network.ShowRewardedVideo();
    else
        network.LoadRewardedVideo();
}

void AdController::OnVideoComplete() {
    rewardRequested = false;
    const int level = PlayerPrefs::GetInt(Constants::userLevel, 0);
    if (rewardType == RewardType::ExtraGem) {
        // Calling an empty std::function throws, so a hook that was not wired is skipped.
        if (earn) earn(Constants::rewardedVideoAward);
        if (watchingRewardedVideo) watchingRewardedVideo(1);
        if (EventManager::instance) EventManager::instance->RewardAdWatched(1, level);
        spdlog::info("ads: a rewarded video was watched; {} gems paid", Constants::rewardedVideoAward);
        return;
    }
    if (GetRuntime().ActiveSceneName() != Constants::mainSceneName) {
        spdlog::info("ads: a video for a wheel spin ended outside the menu; nothing is paid");
        return;
    }
    // The call itself gives the spin, so it must run once only and after the scene test. The
    // achievement count and the analytics event follow only when it reports success.
    if (!extraSpin || !extraSpin()) {
        spdlog::warn("ads: a video for a wheel spin ended but the menu has no wheel; nothing is paid");
        return;
    }
    if (watchingRewardedVideo) watchingRewardedVideo(1);
    if (EventManager::instance) EventManager::instance->RewardAdWatched(0, level);
    spdlog::info("ads: a rewarded video was watched; the wheel has one more spin");
}

void AdController::ShowTestSuite() {
    Network().StartTestSuite(
        {config.androidInterstitialZone, config.androidRewardedZone, config.androidBannerZone});
}

// ---- the network's answers

void AdController::OnBannerReady(const std::string& networkName, double ecpm) {
    spdlog::debug("ads: banner ready from {} (eCPM {})", networkName, ecpm);
    bannerRequested = false;
    bannerIsReady = true;
}

void AdController::onBannerFail(const std::string& error) {
    spdlog::debug("ads: banner failed to load: {}", error);
    bannerRequested = false;
}

void AdController::OnInterstitialReady(const std::string& networkName, double ecpm) {
    spdlog::debug("ads: interstitial ready from {} (eCPM {})", networkName, ecpm);
    interRequested = false;
}

void AdController::OnInterstitialFail(const std::string& error) {
    spdlog::debug("ads: interstitial failed to load: {}", error);
    interRequested = false;
}

void AdController::OnInterstitialShow() {
    spdlog::debug("ads: interstitial shown");
    interRequested = false;
}

void AdController::OnInterstitialDismiss() {
    spdlog::debug("ads: interstitial closed");
    // With the flag down, InitCheck can fetch the next interstitial as soon as the network reports
    // none ready.
    interRequested = false;
}

void AdController::OnVideoReady(const std::string& networkName, double ecpm) {
    spdlog::debug("ads: rewarded video ready from {} (eCPM {})", networkName, ecpm);
    rewardRequested = false;
}

void AdController::OnVideoFail(const std::string& errorMessage) {
    spdlog::debug("ads: rewarded video failed to load: {}", errorMessage);
    rewardRequested = false;
}

void AdController::OnVideoShow() {
    spdlog::debug("ads: rewarded video shown");
    rewardRequested = false;
}

void AdController::OnVideoDismiss() {
    spdlog::debug("ads: rewarded video closed");
    // Closing pays nothing; the reward depends on OnVideoComplete alone, so a video closed early
    // earns none.
    rewardRequested = false;
}

nlohmann::ordered_json AdController::Describe() const {
    return {{"interstitialTimer", interstitialTimer},
            {"interstitialAdsCounter", interstitialAdsCounter},
            {"interstitialDecisions", interstitialDecisions},
            {"rewardType", static_cast<int>(rewardType)},
            {"bannerRequestCount", bannerRequestCount},
            {"bannerIsReady", bannerIsReady},
            {"bannerIsShowing", bannerIsShowing}};
}
