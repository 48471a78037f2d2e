#pragma once
// The ad-mediation network as the game sees it. Loads answer later through the callbacks, always on
// the main thread (a real binding queues them there); a show answers with shown/completed/dismissed.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The placements and consent values the network starts with. Every id is a UUID text; the network
// takes the Android or the iOS entry for the platform it runs on.
struct AdNetworkConfig {
    std::string androidAppId, iosAppId;
    std::string androidBannerZone, iosBannerZone;
    std::string androidInterstitialZone, iosInterstitialZone;
    std::string androidRewardedZone, iosRewardedZone;
    std::string userConsent = "1";
    std::string subjectToGdpr = "1";
};

struct AdCallbacks {
    std::function<void(const std::string& network, double ecpm)> bannerReady;
    std::function<void(const std::string& error)> bannerFailed;
    std::function<void(const std::string& network, double ecpm)> interstitialReady;
    std::function<void(const std::string& error)> interstitialFailed;
    std::function<void()> interstitialShown;
    std::function<void()> interstitialDismissed;
    std::function<void(const std::string& network, double ecpm)> rewardedReady;
    std::function<void(const std::string& error)> rewardedFailed;
    std::function<void()> rewardedShown;
    // Once per video watched to the end; never for one closed early.
    std::function<void()> rewardedCompleted;
    std::function<void()> rewardedDismissed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Start(const AdNetworkConfig& config) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetCallbacks(AdCallbacks callbacks) = 0;

    // Bottom banner; with autoShow it shows itself as soon as it has loaded.
    virtual void LoadBanner(bool autoShow) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    // True only when a show would succeed.
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // The application's lifecycle as the network wants to hear it.
    virtual void OnPause() {}
    virtual void OnStop() {}
    virtual void OnStart() {}
    virtual void OnResume() {}
    virtual void OnDestroy() {}

    // The network's own diagnostic screen for these zones.
    virtual void StartTestSuite(const std::vector<std::string>& /*zoneIds*/) {}
};

}  // namespace engine
