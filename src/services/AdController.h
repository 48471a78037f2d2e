#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdNetwork.h"
#include "services/RewardType.h"

// The game's door to advertising. Starts the ad network with the game's placements, keeps an
// interstitial and a rewarded video loaded, loads one bottom banner and shows it only in the game
// scene once the lessons are done, decides after each completed level whether an interstitial is
// due, and pays a video watched to the end. One instance for the whole run: a later copy destroys
// its whole object.
class AdController : public engine::Component {
public:
    static inline AdController* instance = nullptr;

    // The placements of the build; the app sets them from its settings before the first scene.
    static inline engine::AdNetworkConfig placements;

    // What a watched video pays into. The gems, the achievements and the wheel live above the
    // services, so the scene builder wires them here. `extraSpin` gives the wheel of the active scene
    // its spin and says whether there was one.
    std::function<void(int gems)> earn;
    std::function<void(int count)> watchingRewardedVideo;
    std::function<bool()> extraSpin;

    RewardType rewardType = RewardType::ExtraGem;
    float interstitialTimer = 0;
    int interstitialAdsCounter = 0;
    int minLevelForShowAd = 0;
    int userLevel = 0;
    bool rewardRequested = false;
    bool interRequested = false;
    bool bannerRequested = false;
    bool bannerIsReady = false;
    bool bannerIsShowing = false;
    float bannerTimer = 0;
    int bannerRequestCount = 0;
    engine::AdNetworkConfig config;
    // How often the interstitial rules were applied in this run (the bot and the tests count them:
    // one per completed level).
    int interstitialDecisions = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // After every completed level, in both modes.
    void ShowInterstitial();
    // Kind 0 pays a wheel spin, kind 1 gems.
    void ShowRewardedVideo(int _rewardType);
    // True: is a rewarded video ready; false: is an interstitial ready.
    bool isReady(bool isRewardAd) const;
    void ShowTestSuite();

    void InitCheck();
    void CheckBanner();
    void CheckBannerState();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void InterstitialController(int adsFrequency);
    void ShowInterstitialImmediately();

    void OnBannerReady(const std::string& networkName, double ecpm);
    void onBannerFail(const std::string& error);
    void OnInterstitialReady(const std::string& networkName, double ecpm);
    void OnInterstitialFail(const std::string& error);
    void OnInterstitialShow();
    void OnInterstitialDismiss();
    void OnVideoReady(const std::string& networkName, double ecpm);
    void OnVideoFail(const std::string& errorMessage);
    void OnVideoShow();
    void OnVideoComplete();
    void OnVideoDismiss();

    // The interstitial's frequency for a classic level: every 5th chance below level 30, every 4th
    // below 250, every 3rd after.
    static int AdsFrequency(int level);

    nlohmann::ordered_json Describe() const override;

private:
    static engine::AdNetwork& Network();
    bool started_ = false;
};
