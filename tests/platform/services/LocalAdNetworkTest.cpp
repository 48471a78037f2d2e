/*
 * Drives a LocalAdNetwork on a manually advanced clock and compares the callbacks it sends with an
 * expected list. Make builds the network and hooks callbacks that append a phrase to heard; a test
 * then loads, advances time, shows and closes, and checks both heard and the network's own state.
 * Time only moves through Advance, so a load needs an Advance before its answer, and a test that
 * expects a dismissal in heard advances after Close before it looks.
 */
#include "platform/services/LocalAdNetwork.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"

using engine::LocalAdNetwork;
using engine::LocalAdSettings;

namespace {

// The network on a runtime's manual clock, every callback written down as it arrives.
class LocalAds : public testing::Test, public test::EngineHarness {
protected:
    // A second call in one test destroys the first network and builds a new one, so loaded ads,
    // pending loads and the random sequence start over. What was already heard stays in the list.
    // The callbacks hold the fixture's address, which stays valid because the network is gone by
    // the end of TearDown.
    LocalAdNetwork& Make(LocalAdSettings settings) {
        network_.emplace(Runtime(), settings);
        network_->Start({});
        engine::AdCallbacks c;
        c.bannerReady = [this](const std::string&, double) { heard.push_back("banner ready"); };
        c.bannerFailed = [this](const std::string&) { heard.push_back("banner failed"); };
        c.interstitialReady = [this](const std::string&, double) { heard.push_back("interstitial ready"); };
        c.interstitialFailed = [this](const std::string&) { heard.push_back("interstitial failed"); };
        c.interstitialShown = [this] { heard.push_back("interstitial shown"); };
        c.interstitialDismissed = [this] { heard.push_back("interstitial dismissed"); };
        c.rewardedReady = [this](const std::string&, double) { heard.push_back("video ready"); };
        c.rewardedFailed = [this](const std::string&) { heard.push_back("video failed"); };
        c.rewardedShown = [this] { heard.push_back("video shown"); };
        c.rewardedCompleted = [this] { heard.push_back("video completed"); };
        c.rewardedDismissed = [this] { heard.push_back("video dismissed"); };
        network_->SetCallbacks(c);
        return *network_;
    }
    // A fill rate of 1 makes loads succeed, so tests built on this can wait out the 1 s load
    // (usually with 1.1 s) and count on having an ad. The close button comes 2 s after showing.
    static LocalAdSettings Filling(double videoSeconds = 10) {
        return {.fillRate = 1, .loadSeconds = 1, .videoSeconds = videoSeconds, .closeAfterSeconds = 2};
    }
    // The network goes before the harness's runtime.
    void TearDown() override { network_.reset(); }

    // Phrases in order of arrival, so comparing the whole list also catches a callback that is
    // extra, doubled or out of order.
    std::vector<std::string> heard;

private:
    // Empty until Make runs, because the settings differ by test and are needed by the
    // constructor.
    std::optional<LocalAdNetwork> network_;
};

TEST_F(LocalAds, ALoadAnswersAfterItsDelayInALaterFrame) {
    auto& ads = Make(Filling());
    ads.LoadInterstitial();
    ads.LoadInterstitial();  // one answer per outstanding load
    EXPECT_TRUE(heard.empty()) << "nothing answers during the call";
    Advance(0.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads.IsInterstitialReady());
    // 0.9 + 0.2 = 1.1 s, just past the 1 s load time. The single entry expected in heard answers
    // both loads.
    Advance(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"interstitial ready"});
    EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(LocalAds, NoFillFailsEveryLoad) {
    auto& ads = Make({.fillRate = 0, .loadSeconds = 0.5});
    ads.LoadBanner(true);
    ads.LoadRewardedVideo();
    Advance(1);
    // Both loads take 0.5 s and fall due together; the answers keep the order of the requests.
    EXPECT_EQ(heard, (std::vector<std::string>{"banner failed", "video failed"}));
    EXPECT_FALSE(ads.BannerVisible());
    EXPECT_FALSE(ads.IsRewardedVideoReady());
}

TEST_F(LocalAds, APartFillFailsSomeLoadsAndTheSameSeedFailsTheSameOnes) {
    // One run of 40 loads, giving a string such as "ynn..." with one letter for each load. The
    // fresh network starts again from seed 42, which is what makes two runs comparable.
    auto run = [this] {
        heard.clear();
        auto& ads = Make({.fillRate = 0.5, .loadSeconds = 0.1, .seed = 42});
        std::string outcomes;
        for (int i = 0; i < 40; ++i) {
            ads.LoadInterstitial();
            Advance(0.2);
            outcomes += ads.IsInterstitialReady() ? 'y' : 'n';
            // A filled ad has to be used up, or it would still be ready in the next round and hide
            // that load's own outcome. The close delay is not set here, so 2.1 s must cover its
            // default: a Close before the button shows is ignored.
            if (ads.IsInterstitialReady()) {
                ads.ShowInterstitial();
                Advance(2.1);
                ads.Close();
                Advance(0.1);
            }
        }
        return outcomes;
    };
    const std::string first = run();
    // With independent draws at one half, 40 equal outcomes have a chance of about 2 in 2^40, and
    // the fixed seed makes the result the same on each run.
    EXPECT_NE(first.find('y'), std::string::npos);
    EXPECT_NE(first.find('n'), std::string::npos);
    EXPECT_EQ(run(), first);
}

TEST_F(LocalAds, AnInterstitialCoversTheScreenUntilItsCloseButtonIsUsed) {
    auto& ads = Make(Filling());
    ads.LoadInterstitial();
    Advance(1.1);
    ads.ShowInterstitial();
    EXPECT_EQ(ads.Presenting(), LocalAdNetwork::Presentation::Interstitial);
    EXPECT_FALSE(ads.IsInterstitialReady()) << "a shown ad is used up";
    // 1 s after showing is short of the 2 s close delay; the later 1.1 s brings it to 2.1 s.
    Advance(1);
    EXPECT_FALSE(ads.CanClose());
    ads.Close();  // not yet: the close button has not shown
    EXPECT_EQ(ads.Presenting(), LocalAdNetwork::Presentation::Interstitial);
    Advance(1.1);
    ASSERT_TRUE(ads.CanClose());
    ads.Close();
    // The screen is free as soon as Close returns, while the dismissal is looked for only after
    // more time has passed.
    EXPECT_EQ(ads.Presenting(), LocalAdNetwork::Presentation::None);
    Advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial ready", "interstitial shown",
                                               "interstitial dismissed"}));
}

TEST_F(LocalAds, AVideoPaysOnlyOnceItHasPlayedToTheEnd) {
    auto& ads = Make(Filling(10));
    ads.LoadRewardedVideo();
    Advance(1.1);
    ads.ShowRewardedVideo();
    Advance(5);
    // 10 - 5 = 5 s remain. The tolerance allows for play time that adds up from frame steps.
    EXPECT_NEAR(ads.SecondsLeft(), 5, 0.05);
    Advance(5.1);
    // 10.1 s have been played by now. The countdown stops at exactly 0 and does not run on to
    // -0.1.
    EXPECT_EQ(ads.SecondsLeft(), 0);
    Advance(3);  // the player lingers on the end screen: still one completion
    ads.Close();
    Advance(0.1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"video ready", "video shown", "video completed", "video dismissed"}));
}

TEST_F(LocalAds, AVideoClosedEarlyPaysNothing) {
    auto& ads = Make(Filling(10));
    ads.LoadRewardedVideo();
    Advance(1.1);
    ads.ShowRewardedVideo();
    Advance(9.5);
    // 9.5 s lies past the 2 s close delay but before the video's end at 10 s, so closing is
    // allowed and nothing has been earned.
    ASSERT_TRUE(ads.CanClose());
    ads.Close();
    // Carries the clock past the moment the video would have ended, so a completion still pending
    // after the close would turn up in heard.
    Advance(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"video ready", "video shown", "video dismissed"}));
}

TEST_F(LocalAds, NothingShowsWithoutALoadedAdOrOverAnother) {
    auto& ads = Make(Filling());
    ads.ShowRewardedVideo();
    ads.ShowInterstitial();
    EXPECT_EQ(ads.Presenting(), LocalAdNetwork::Presentation::None);
    ads.LoadInterstitial();
    ads.LoadRewardedVideo();
    Advance(1.1);
    ads.ShowInterstitial();
    // Both loads were answered by 1.1 s, so the video is loaded. Readiness also depends on the
    // screen being free.
    EXPECT_FALSE(ads.IsRewardedVideoReady()) << "no video over the interstitial";
    ads.ShowRewardedVideo();
    EXPECT_EQ(ads.Presenting(), LocalAdNetwork::Presentation::Interstitial);
}

TEST_F(LocalAds, ABannerShowsItselfWhenAskedToAndHidesOnRequest) {
    auto& ads = Make(Filling());
    ads.ShowBanner();
    EXPECT_FALSE(ads.BannerVisible()) << "nothing loaded, nothing to show";
    // The argument asks the banner to appear by itself once loaded, so ShowBanner is not called
    // again before the check.
    ads.LoadBanner(true);
    Advance(1.1);
    EXPECT_TRUE(ads.BannerVisible());
    ads.HideBanner();
    // Hiding a hidden banner changes nothing. The ad also stays loaded, since the ShowBanner below
    // brings it back without another load.
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerVisible());
    ads.ShowBanner();
    EXPECT_TRUE(ads.BannerVisible());
}

TEST_F(LocalAds, OutOfRangeSettingsAreKeptInRange) {
    // Each value is moved to the nearest end of its range: 7 becomes 1, while -3 and -1 become 0.
    auto& ads = Make({.fillRate = 7, .loadSeconds = -3, .videoSeconds = -1});
    EXPECT_EQ(ads.Settings().fillRate, 1);
    EXPECT_EQ(ads.Settings().loadSeconds, 0);
    EXPECT_EQ(ads.Settings().videoSeconds, 0);
}

}  // namespace
