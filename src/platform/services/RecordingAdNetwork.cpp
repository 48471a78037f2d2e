/*
 * Plays both sides of an ad network through shared flags. The game's calls append their name to
 * `calls` and set state, while the Complete*, Fail*, Dismiss and Finish methods stand in for the
 * network and fire the callbacks. A load only raises its pending flag; completing it makes the ad
 * ready, showing a full-screen ad uses that readiness up, and dismissing or finishing ends the
 * show. Flags change before the callback runs, so a handler that calls back into this object meets
 * the new state.
 */
#include "platform/services/RecordingAdNetwork.h"

#include <algorithm>

namespace engine {

namespace {
// Invoking an empty std::function throws std::bad_function_call, so a callback nobody set is
// skipped.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}
}  // namespace

void RecordingAdNetwork::Start(const AdNetworkConfig& c) {
    calls.push_back("Start");
    config = c;
    initialized = true;
}

void RecordingAdNetwork::SetCallbacks(AdCallbacks c) {
    calls.push_back("SetCallbacks");
    callbacks = std::move(c);
}

void RecordingAdNetwork::LoadBanner(bool autoShow) {
    calls.push_back("LoadBanner");
    bannerLoadPending = true;
    bannerAutoShow_ = autoShow;
}

void RecordingAdNetwork::ShowBanner() {
    calls.push_back("ShowBanner");
    // A show before the banner has loaded is logged but not remembered; a later load then shows it
    // only if it was requested with autoShow.
    if (bannerLoaded) bannerShowing = true;
}

void RecordingAdNetwork::HideBanner() {
    calls.push_back("HideBanner");
    bannerShowing = false;
}

void RecordingAdNetwork::LoadInterstitial() {
    calls.push_back("LoadInterstitial");
    interstitialLoadPending = true;
}

void RecordingAdNetwork::ShowInterstitial() {
    calls.push_back("ShowInterstitial");
    if (!interstitialReady) return;
    // One load serves one show: a second call without a newly completed load is still logged, but
    // returns above without a callback.
    interstitialReady = false;
    interstitialShowing = true;
    Call(callbacks.interstitialShown);
}

void RecordingAdNetwork::LoadRewardedVideo() {
    calls.push_back("LoadRewardedVideo");
    rewardedLoadPending = true;
}

void RecordingAdNetwork::ShowRewardedVideo() {
    calls.push_back("ShowRewardedVideo");
    if (!rewardedReady) return;
    rewardedReady = false;
    rewardedShowing = true;
    Call(callbacks.rewardedShown);
}

void RecordingAdNetwork::StartTestSuite(const std::vector<std::string>& zoneIds) {
    calls.push_back("StartTestSuite");
    testSuiteZones = zoneIds;
}

void RecordingAdNetwork::CompleteBannerLoad(const std::string& network, double ecpm) {
    bannerLoadPending = false;
    bannerLoaded = true;
    if (bannerAutoShow_) bannerShowing = true;
    Call(callbacks.bannerReady, network, ecpm);
}

void RecordingAdNetwork::FailBannerLoad(const std::string& error) {
    // Only the pending flag falls, so a banner loaded earlier stays loaded and showing.
    bannerLoadPending = false;
    Call(callbacks.bannerFailed, error);
}

void RecordingAdNetwork::CompleteInterstitialLoad(const std::string& network, double ecpm) {
    interstitialLoadPending = false;
    interstitialReady = true;
    Call(callbacks.interstitialReady, network, ecpm);
}

void RecordingAdNetwork::FailInterstitialLoad(const std::string& error) {
    interstitialLoadPending = false;
    Call(callbacks.interstitialFailed, error);
}

void RecordingAdNetwork::CompleteRewardedLoad(const std::string& network, double ecpm) {
    rewardedLoadPending = false;
    rewardedReady = true;
    Call(callbacks.rewardedReady, network, ecpm);
}

void RecordingAdNetwork::FailRewardedLoad(const std::string& error) {
    rewardedLoadPending = false;
    Call(callbacks.rewardedFailed, error);
}

void RecordingAdNetwork::DismissInterstitial() {
    if (!interstitialShowing) return;
    interstitialShowing = false;
    Call(callbacks.interstitialDismissed);
}

void RecordingAdNetwork::FinishRewardedVideo(bool watchedToTheEnd) {
    if (!rewardedShowing) return;
    rewardedShowing = false;
    // Completion is reported before dismissal, so a handler of the dismissal already knows whether
    // the video was watched; a skipped video reports the dismissal alone.
    if (watchedToTheEnd) Call(callbacks.rewardedCompleted);
    Call(callbacks.rewardedDismissed);
}

int RecordingAdNetwork::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace engine
