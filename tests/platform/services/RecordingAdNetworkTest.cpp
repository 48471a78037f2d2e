/*
 * Plays the ad network's part by hand. A load request answers nothing by itself; a Complete, Fail,
 * Dismiss or Finish call from the test makes the callbacks run. They write to locals captured by
 * reference, so those locals must outlive the last call on the network.
 */
#include "platform/services/RecordingAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AdCallbacks;
using engine::RecordingAdNetwork;

TEST(RecordingAdNetwork, LoadsAnswerLaterThroughTheCallbacks) {
    RecordingAdNetwork ads;
    std::vector<std::string> heard;
    AdCallbacks callbacks;
    callbacks.interstitialReady = [&](const std::string& network, double) {
        heard.push_back("ready " + network);
    };
    callbacks.interstitialFailed = [&](const std::string& error) { heard.push_back("failed " + error); };
    callbacks.interstitialShown = [&] { heard.push_back("shown"); };
    callbacks.interstitialDismissed = [&] { heard.push_back("dismissed"); };
    ads.SetCallbacks(callbacks);

    ads.LoadInterstitial();
    EXPECT_TRUE(heard.empty()) << "nothing answers during the call";
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowInterstitial();  // nothing loaded: nothing shows
    ads.FailInterstitialLoad("no fill");
    ads.LoadInterstitial();
    ads.CompleteInterstitialLoad("net");
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    ads.DismissInterstitial();

    // One comparison covers order and absence: had the early ShowInterstitial shown anything, a
    // "shown" would stand before "failed no fill".
    EXPECT_EQ((std::vector<std::string>{"failed no fill", "ready net", "shown", "dismissed"}), heard);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "a shown ad is used up";
    // Counts requests, not successes: one failed and one completed load make 2.
    EXPECT_EQ(ads.Count("LoadInterstitial"), 2);
}

TEST(RecordingAdNetwork, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    RecordingAdNetwork ads;
    int completed = 0, dismissed = 0;
    AdCallbacks callbacks;
    callbacks.rewardedCompleted = [&] { ++completed; };
    callbacks.rewardedDismissed = [&] { ++dismissed; };
    ads.SetCallbacks(callbacks);
    ads.LoadRewardedVideo();
    ads.CompleteRewardedLoad();
    ads.ShowRewardedVideo();
    // Ending early with false raises dismissed to 1 and leaves completed at 0; the second round,
    // with true, raises both.
    ads.FinishRewardedVideo(false);
    ads.LoadRewardedVideo();
    ads.CompleteRewardedLoad();
    ads.ShowRewardedVideo();
    ads.FinishRewardedVideo(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(dismissed, 2);
}
