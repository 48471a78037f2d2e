/*
 * Plays ads through a local network and checks what the overlay puts on screen for them: close
 * buttons, countdowns, offers, the banner and the back key. The tests share one fixture, which
 * installs the network as a service and then loads a scene with the overlay in it. A typical test
 * loads an ad, advances past the load time, shows the ad and runs a frame before it looks, since
 * the overlay follows the network's state. Objects are found by path, so the names the builder
 * gives them are part of what is checked.
 */
#include "scenes/AdOverlayBuilder.h"

#include <optional>

#include <gtest/gtest.h>

#include "app/SimulatedInput.h"
#include "platform/input/BackHandler.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "scenes/AdOverlay.h"
#include "services/AdController.h"
#include "support/EngineHarness.h"

using engine::LocalAdNetwork;

namespace {

// The overlay over a bare scene, following the local network; the scene's second load checks that
// one overlay survives and no copy is built.
class Overlay : public testing::Test, public test::EngineHarness {
protected:
    Overlay() {
        // These times set the numbers in the tests: Advance(0.6) outlasts the 0.5 second load, and
        // Advance(2.1) the 2 second wait for an interstitial's close button.
        network.emplace(Runtime(),
                        engine::LocalAdSettings{
                            .fillRate = 1, .loadSeconds = 0.5, .videoSeconds = 6, .closeAfterSeconds = 2});
        network->Start({});
        // Installed before the first load, so the network is in place when the builder runs. The
        // services are handed a pointer to the fixture's member, which the destructor takes out
        // again.
        engine::Services::Install(&*network);
        Runtime().RegisterScene("Bare", [this](engine::Scene& scene) {
            scene.Create("EventSystem").Add<engine::UIDispatcher>();  // as every scene of the game has
            // The screen under the ads answers the back key when nothing covers it.
            auto& screen = scene.Create("Screen").Add<engine::BackHandler>();
            screen.screen = true;
            screen.onBack = [this] { ++screenBacks; };
            BuildAdOverlay(scene);
        });
        Runtime().RegisterScene("WithAds", [](engine::Scene& scene) {
            scene.Create("EventSystem").Add<engine::UIDispatcher>();
            scene.Create("AdController").Add<AdController>();
            BuildAdOverlay(scene);
        });
        Load("Bare");
    }
    // The order matters: the harness shuts down while the network still exists, then the service
    // is cleared. The network goes last, as a member destroyed after this body.
    ~Overlay() override {
        ShutDown();
        // The cast gives the null a type, which tells Install that the ad network is the service
        // to clear.
        engine::Services::Install(static_cast<engine::AdNetwork*>(nullptr));
    }
    bool Shown(const char* path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The path must name an existing object with a Text on it.
    std::string Text(const char* path) { return Find(path)->Get<engine::Text>()->text; }
    // Works on the object itself, where Tap aims a finger at its place on the screen.
    testing::AssertionResult Press(const char* path) {
        auto* o = Find(path);
        if (!o) return testing::AssertionFailure() << "no " << path;
        InputResult r = SimulatedInput::Press(*o);
        return r.ok ? testing::AssertionSuccess() : testing::AssertionFailure() << r.detail;
    }
    // A finger on the middle of the object, through the UI's hit test: nothing covers the button.
    testing::AssertionResult Tap(const char* path) {
        auto* o = Find(path);
        if (!o) return testing::AssertionFailure() << "no " << path;
        InputResult r = SimulatedInput::Tap(Runtime(), *o);
        // An ok result alone is not enough: the detail must be "ui", so a tap that ended up
        // anywhere else counts as a failure.
        return r.ok && r.detail == "ui" ? testing::AssertionSuccess()
                                        : testing::AssertionFailure() << r.detail;
    }

    bool Back() { return engine::BackHandler::HandleBack(Runtime()); }

    std::optional<LocalAdNetwork> network;
    int screenBacks = 0;
};

TEST_F(Overlay, AnInterstitialOffersItsCloseButtonAfterItsWait) {
    network->LoadInterstitial();
    Advance(0.6);
    network->ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(Shown("AdCanvas/AdInterstitial"));
    EXPECT_FALSE(Shown("AdCanvas/AdInterstitial/AdCloseButton"));
    // One frame of the wait has passed, and the label still reads 2: a begun second is shown
    // whole.
    EXPECT_EQ(Text("AdCanvas/AdInterstitial/AdWait/Seconds"), "2");
    EXPECT_FALSE(Tap("AdCanvas/AdInterstitial/AdWait")) << "the curtain takes a tap while the ad waits";
    EXPECT_EQ(network->Presenting(), LocalAdNetwork::Presentation::Interstitial);
    Advance(2.1);
    ASSERT_TRUE(Shown("AdCanvas/AdInterstitial/AdCloseButton"));
    EXPECT_TRUE(Tap("AdCanvas/AdInterstitial/AdCloseButton"));
    EXPECT_EQ(network->Presenting(), LocalAdNetwork::Presentation::None);
    EXPECT_FALSE(Shown("AdCanvas/AdInterstitial"));
}

TEST_F(Overlay, AVideoCountsDownAndTellsWhenItsRewardIsEarned) {
    network->LoadRewardedVideo();
    Advance(0.6);
    network->ShowRewardedVideo();
    // With 2.05 of 6 seconds played, 3.95 are left, which the countdown shows as 4. The later 4.1
    // seconds bring the total to 6.15, past the end.
    Advance(2.05);
    EXPECT_TRUE(Shown("AdCanvas/AdRewardedVideo"));
    EXPECT_EQ(Text("AdCanvas/AdRewardedVideo/Countdown/Seconds"), "4");
    EXPECT_FALSE(Shown("AdCanvas/AdRewardedVideo/Done"));
    EXPECT_TRUE(Shown("AdCanvas/AdRewardedVideo/AdCloseButton")) << "a video can always be left";
    Advance(4.1);
    EXPECT_TRUE(Shown("AdCanvas/AdRewardedVideo/Done"));
    EXPECT_EQ(Text("AdCanvas/AdRewardedVideo/Countdown/Seconds"), "");
    EXPECT_TRUE(Press("AdCanvas/AdRewardedVideo/AdCloseButton"));
    EXPECT_FALSE(Shown("AdCanvas/AdRewardedVideo"));
}

TEST_F(Overlay, TheBannerShowsWhileTheNetworkShowsItAndSurvivesALoad) {
    network->LoadBanner(true);
    Advance(0.6);
    EXPECT_TRUE(Shown("AdCanvas/AdBanner"));
    network->HideBanner();
    // The overlay gets a frame to notice that the network hid the banner.
    Frames(1);
    EXPECT_FALSE(Shown("AdCanvas/AdBanner"));
    network->ShowBanner();
    Load("Bare");
    EXPECT_TRUE(Shown("AdCanvas/AdBanner"));
    EXPECT_EQ(Runtime().FindAllInActiveScene<AdOverlay>(true).size(), 1u);
}

// The back key closes a full-screen ad as its close button does, and waits with it; the screen
// under the ad never hears it while the ad is up.
TEST_F(Overlay, TheBackKeyClosesAnAdOnlyWhenItsCloseButtonCould) {
    // Both ads are loaded up front, so one wait makes them ready and the second can be shown as
    // soon as the first is gone.
    network->LoadInterstitial();
    network->LoadRewardedVideo();
    Advance(0.6);
    network->ShowInterstitial();
    Frames(1);
    // True means the key was used up, even though the ad stays open.
    EXPECT_TRUE(Back());
    EXPECT_EQ(network->Presenting(), LocalAdNetwork::Presentation::Interstitial) << "still waiting";
    Advance(2.1);
    EXPECT_TRUE(Back());
    EXPECT_EQ(network->Presenting(), LocalAdNetwork::Presentation::None);
    Frames(1);

    network->ShowRewardedVideo();
    Frames(1);
    EXPECT_TRUE(Back());
    EXPECT_EQ(network->Presenting(), LocalAdNetwork::Presentation::None) << "a video can always be left";
    EXPECT_EQ(network->SecondsLeft(), 0);
    Frames(1);
    // None of the three presses so far reached the screen's handler, not even the one made during
    // the wait.
    EXPECT_EQ(screenBacks, 0);

    EXPECT_TRUE(Back());
    EXPECT_EQ(screenBacks, 1) << "with no ad up the key is the screen's again";
}

// The line under a video tells what the video that the ad controller asked for pays.
TEST_F(Overlay, AVideoSaysWhetherItPaysGemsOrASpin) {
    Load("WithAds");
    Advance(1.0);  // the controller's first check has loaded a video
    for (const RewardType kind : {RewardType::ExtraSpin, RewardType::ExtraGem}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(AdController::instance->isReady(true));
        AdController::instance->ShowRewardedVideo(static_cast<int>(kind));
        Frames(1);
        ASSERT_TRUE(Shown("AdCanvas/AdRewardedVideo"));
        EXPECT_EQ(Text("AdCanvas/AdRewardedVideo/Offer"), kind == RewardType::ExtraSpin
                                                              ? AdOverlay::instance->spinOffer
                                                              : AdOverlay::instance->gemOffer);
        EXPECT_TRUE(Press("AdCanvas/AdRewardedVideo/AdCloseButton"));
        Advance(2.5);  // the next check loads the next video
    }
    // Without this the loop would also pass if both offers held the same text.
    EXPECT_NE(AdOverlay::instance->spinOffer, AdOverlay::instance->gemOffer);
}

}  // namespace
