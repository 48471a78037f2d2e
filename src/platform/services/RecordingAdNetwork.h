#pragma once
// An ad network for tests: every call is kept in `calls`, loads stay pending until the test answers
// them with Complete*/Fail*, so the asynchronous paths of the ad controller can be driven exactly.
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace engine {

class RecordingAdNetwork final : public AdNetwork {
public:
    std::vector<std::string> calls;  // "Start", "LoadBanner", "ShowInterstitial", ...
    AdNetworkConfig config;
    AdCallbacks callbacks;
    bool initialized = false;
    bool bannerLoadPending = false, interstitialLoadPending = false, rewardedLoadPending = false;
    bool bannerLoaded = false, bannerShowing = false, interstitialReady = false, rewardedReady = false;
    // A full-screen ad on screen: only then can the player close it or watch it to the end.
    bool interstitialShowing = false, rewardedShowing = false;

    void Start(const AdNetworkConfig& c) override;
    bool IsInitialized() const override { return initialized; }
    void SetCallbacks(AdCallbacks c) override;
    void LoadBanner(bool autoShow) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo() override;
    void OnPause() override { calls.push_back("OnPause"); }
    void OnStop() override { calls.push_back("OnStop"); }
    void OnStart() override { calls.push_back("OnStart"); }
    void OnResume() override { calls.push_back("OnResume"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void StartTestSuite(const std::vector<std::string>& zoneIds) override;
    std::vector<std::string> testSuiteZones;

    // Answers to pending loads, as the network would deliver them later.
    void CompleteBannerLoad(const std::string& network = "test", double ecpm = 1.0);
    void FailBannerLoad(const std::string& error = "no fill");
    void CompleteInterstitialLoad(const std::string& network = "test", double ecpm = 1.0);
    void FailInterstitialLoad(const std::string& error = "no fill");
    void CompleteRewardedLoad(const std::string& network = "test", double ecpm = 1.0);
    void FailRewardedLoad(const std::string& error = "no fill");
    // The player closes the shown interstitial; watches (or skips) the shown rewarded video. With
    // nothing of that kind on screen they answer nothing, as a network would.
    void DismissInterstitial();
    void FinishRewardedVideo(bool watchedToTheEnd);

    int Count(const std::string& call) const;

private:
    bool bannerAutoShow_ = false;
};

}  // namespace engine
