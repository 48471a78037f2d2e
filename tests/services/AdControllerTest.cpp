/*
 * Checks when AdController loads, shows and pays for ads by reading back what reached a recording
 * ad network, an analytics recorder and the stored preferences. The fixture registers three scenes
 * with the same contents, so a difference between them can come only from the scene name. A test
 * writes its preferences, calls Open to load a scene and start the controller, then answers loads
 * or finishes videos by hand while it advances game time. Interstitial decisions, banner
 * visibility and the extra spin are driven by case tables; the remaining tests walk through a
 * sequence of steps.
 */
#include "services/AdController.h"

#include <string>

#include <gtest/gtest.h>

#include "content/Constants.h"
#include "platform/services/RecordingAdNetwork.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "services/EventManager.h"
#include "support/EngineHarness.h"

namespace {

// The controller alone in scenes named as the game's, on the recording network: loads wait until
// the test answers them. What a watched video pays is counted through the controller's hooks.
class Ads : public testing::Test, public test::EngineHarness {
protected:
    // Both recorders have to be in place before a scene loads, because the controller starts with
    // the scene. The hooks below capture this fixture, so the scenes must be gone before it is.
    Ads() {
        engine::Services::Install(&network);
        engine::Services::Install(&analytics);
        // A braced list in a range-for needs a single element type, which is why the literal is
        // wrapped in std::string.
        for (const std::string& name :
             {Constants::gameSceneName, Constants::mainSceneName, std::string("Other")})
            Runtime().RegisterScene(name, [this](engine::Scene& scene) {
                scene.Create("EventManager").Add<EventManager>();
                auto& ads = scene.Create("AdController").Add<AdController>();
                ads.earn = [this](int gems) { earned += gems; };
                ads.watchingRewardedVideo = [this](int count) { watched += count; };
                ads.extraSpin = [this] {
                    ++spins;
                    return true;
                };
            });
    }
    // ShutDown goes first, while the recorders, which are members of this fixture, still exist.
    // The service pointers are cleared afterwards so that Services does not keep the addresses of
    // destroyed members. The casts choose the Install overload, which a bare nullptr could not do.
    ~Ads() override {
        ShutDown();
        engine::Services::Install(static_cast<engine::AdNetwork*>(nullptr));
        engine::Services::Install(static_cast<engine::AnalyticsService*>(nullptr));
    }

    // A scene with the controller started and its first loads asked for.
    void Open(const std::string& scene = Constants::gameSceneName) {
        Load(scene);
        Advance(0.2);
    }
    // Dereferences the static instance, so call it only after Open.
    AdController& C() { return *AdController::instance; }
    // Reads the saved value, which can be compared with the controller's own field to see that
    // both were updated.
    int StoredCounter() { return Prefs().GetInt(Constants::interstitialCounter); }
    // The kind is the tail of the event name: "InGame" counts the events named RewardAd-InGame.
    int RewardEvents(const std::string& kind) {
        return analytics.Count(engine::AnalyticsEvent::kAppAnalytics, "RewardAd-" + kind);
    }

    engine::RecordingAdNetwork network;
    engine::RecordingAnalytics analytics;
    int earned = 0, watched = 0, spins = 0;
};

// ---- interstitials

struct DecisionCase {
    // Ends up in the generated test name, so it must be unique within the table and made of
    // characters that are legal in an identifier.
    const char* name;
    int level;
    int counterBefore;
    // From level 6 on, the cases show an ad only when this is above 180; level 5 ignores it.
    float timer;
    bool ready;
    bool shown;
    // Expected after a single call: 0 when the ad was shown, otherwise the old value or one more.
    int counterAfter;
};

class InterstitialDecision : public Ads, public testing::WithParamInterface<DecisionCase> {};

TEST_P(InterstitialDecision, FollowsTheLevelTimerAndCounter) {
    const DecisionCase& c = GetParam();
    // The level is stored before Open so that it is in place when the controller starts.
    Prefs().SetInt(Constants::userLevel, c.level);
    Open();
    network.interstitialReady = c.ready;
    // Counter and timer are set after Open because starting brings the counter back from the
    // store, which would overwrite an earlier value, and because Open itself lets time pass.
    C().interstitialAdsCounter = c.counterBefore;
    C().interstitialTimer = c.timer;
    // Open has already asked for an interstitial, so the last check needs the difference and not
    // the total.
    const int loads = network.Count("LoadInterstitial");

    C().ShowInterstitial();

    EXPECT_EQ(network.Count("ShowInterstitial"), c.shown ? 1 : 0);
    EXPECT_EQ(C().interstitialAdsCounter, c.counterAfter);
    // Showing an ad resets the counter in memory and in the store together; a reset of the field
    // alone would bring the old count back in the next run.
    if (c.shown) {
        EXPECT_EQ(C().interstitialTimer, 0);
        EXPECT_EQ(StoredCounter(), 0);
    } else {
        // No game time passes between setting the timer and this line, so an exact comparison of
        // the float holds.
        EXPECT_EQ(C().interstitialTimer, c.timer);
    }
    // At or below that level the stored counter is not looked at; the field was checked above.
    if (c.level > Constants::minLevelForShowAds) EXPECT_EQ(StoredCounter(), c.counterAfter);
    // Only level 5 turns a missing interstitial into a load of its own.
    EXPECT_EQ(network.Count("LoadInterstitial") - loads, c.level == 5 && !c.ready ? 1 : 0);
}

// The counter goes up before it is compared. At level 6 a counter of 3 becomes 4 and nothing
// shows, while 4 becomes 5, the ad shows and the counter returns to 0. The frequency is five up to
// level 29, four from 30 to 249 and three from 250, so the cases sit on both sides of each border.
// The timer has to be strictly above 180: at exactly 180 a counter of 10 merely becomes 11. When
// no ad is ready the counter still rises, so the chance is kept for later.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialDecision,
    testing::Values(DecisionCase{"Level4ChangesNothing", 4, 3, 500, true, false, 3},
                    DecisionCase{"Level5ShowsWhateverTimerAndCounter", 5, 0, 0, true, true, 0},
                    DecisionCase{"Level5WithoutAnAdAsksForOne", 5, 2, 10, false, false, 2},
                    DecisionCase{"Level6CountsUpBelowTheFrequency", 6, 3, 200, true, false, 4},
                    DecisionCase{"Level6ShowsAtTheFifthChance", 6, 4, 200, true, true, 0},
                    DecisionCase{"Level29EveryFifth", 29, 3, 200, true, false, 4},
                    DecisionCase{"Level29AtTheFifth", 29, 4, 200, true, true, 0},
                    DecisionCase{"Level30EveryFourth", 30, 3, 200, true, true, 0},
                    DecisionCase{"Level30BelowTheFourth", 30, 2, 200, true, false, 3},
                    DecisionCase{"Level249EveryFourth", 249, 3, 200, true, true, 0},
                    DecisionCase{"Level249BelowTheFourth", 249, 2, 200, true, false, 3},
                    DecisionCase{"Level250EveryThird", 250, 2, 200, true, true, 0},
                    DecisionCase{"Level250BelowTheThird", 250, 1, 200, true, false, 2},
                    DecisionCase{"Timer180IsNotEnough", 6, 10, 180, true, false, 11},
                    DecisionCase{"TimerJustOver180", 6, 10, 180.5f, true, true, 0},
                    DecisionCase{"NoAdReadyOnlyCounts", 6, 10, 500, false, false, 11}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Calls twice without touching the fields in between, which the table above does not do: 3 becomes
// 4 and is stored, then 4 becomes 5, shows the ad and clears both values.
TEST_F(Ads, ACounterOfThreeAtLevelSixShowsAtTheSecondLevelAfter) {
    Prefs().SetInt(Constants::userLevel, 6);
    Open();
    network.interstitialReady = true;
    C().interstitialAdsCounter = 3;
    C().interstitialTimer = 200;
    C().ShowInterstitial();
    EXPECT_EQ(StoredCounter(), 4);
    EXPECT_EQ(network.Count("ShowInterstitial"), 0);
    C().ShowInterstitial();
    EXPECT_EQ(network.Count("ShowInterstitial"), 1);
    EXPECT_EQ(C().interstitialAdsCounter, 0);
    EXPECT_EQ(C().interstitialTimer, 0);
}

// The counter comes back from the store; the timer does not, so a new run waits its 90 seconds.
TEST_F(Ads, ANewRunWaitsForItsTimerWhateverTheStoredCounter) {
    Prefs().SetInt(Constants::userLevel, 40);
    // At level 40 every fourth chance shows an ad, so a counter of 50 is far past the frequency
    // and only the timer can hold the first call back.
    Prefs().SetInt(Constants::interstitialCounter, 50);
    Open();
    EXPECT_EQ(C().interstitialAdsCounter, 50);
    network.interstitialReady = true;
    C().ShowInterstitial();
    EXPECT_EQ(network.Count("ShowInterstitial"), 0);
    Advance(91);
    C().ShowInterstitial();
    EXPECT_EQ(network.Count("ShowInterstitial"), 1);
    EXPECT_EQ(StoredCounter(), 0);
}

// ---- keeping the full-screen ads loaded

TEST_F(Ads, AFailedLoadIsAskedForAgainAtTheNextCheck) {
    Open();
    EXPECT_EQ(network.Count("LoadRewardedVideo"), 1);
    EXPECT_EQ(network.Count("LoadInterstitial"), 1);
    Advance(4);
    EXPECT_EQ(network.Count("LoadRewardedVideo"), 1) << "no second load while one is outstanding";
    // Until the outstanding loads are answered the repeated check leaves them alone. Failing them
    // frees it to ask again, and the next two seconds contain such a check.
    network.FailRewardedLoad();
    network.FailInterstitialLoad();
    Advance(2);
    EXPECT_EQ(network.Count("LoadRewardedVideo"), 2);
    EXPECT_EQ(network.Count("LoadInterstitial"), 2);
    network.CompleteRewardedLoad();
    Advance(6);
    EXPECT_EQ(network.Count("LoadRewardedVideo"), 2) << "a loaded video is kept, not reloaded";
    // The argument true asks about the rewarded video and false about the interstitial, whose
    // second load has not been answered here.
    EXPECT_TRUE(C().isReady(true));
    EXPECT_FALSE(C().isReady(false));
}

// ---- the banner

TEST_F(Ads, AtMostThreeBannerLoadsARun) {
    Prefs().SetInt(Constants::tutorial, 3);
    Open();
    Advance(1);
    // In each round exactly one more load has been asked for; failing it and waiting five seconds
    // brings the next. The third failure is followed by no further request, even after another
    // minute.
    for (int request = 1; request <= 3; ++request) {
        EXPECT_EQ(network.Count("LoadBanner"), request);
        network.FailBannerLoad();
        Advance(5);
    }
    Advance(60);
    EXPECT_EQ(network.Count("LoadBanner"), 3);
    EXPECT_FALSE(network.bannerShowing);

    // The next run starts from nothing.
    Runtime().Destroy(C().Owner());
    Frames(1);
    Open();
    Advance(1);
    EXPECT_EQ(network.Count("LoadBanner"), 4);
    network.CompleteBannerLoad();
    Advance(30);
    EXPECT_EQ(network.Count("LoadBanner"), 4) << "a loaded banner is never loaded again";
}

struct BannerCase {
    const char* name;
    int tutorial;
    std::string scene;
    // Expected both on the network and in the controller's bannerIsShowing, which must not drift
    // apart.
    bool showing;
};

class BannerVisibility : public Ads, public testing::WithParamInterface<BannerCase> {};

// The network shows a banner by itself as it loads; within about a second it is hidden wherever it
// is not wanted.
TEST_P(BannerVisibility, OnlyInTheGameSceneAfterTheLessons) {
    const BannerCase& c = GetParam();
    Prefs().SetInt(Constants::tutorial, c.tutorial);
    Open(c.scene);
    Advance(1);
    ASSERT_EQ(network.Count("LoadBanner"), 1);
    network.CompleteBannerLoad();
    // Confirms that the banner starts out visible, so a later false means that the controller hid
    // it.
    EXPECT_TRUE(network.bannerShowing);
    Advance(1.1);
    EXPECT_EQ(network.bannerShowing, c.showing);
    EXPECT_EQ(C().bannerIsShowing, c.showing);
}

// The first two cases differ only in the lesson count, 2 against 3, and the last two only in the
// scene, so each condition is tested alone.
INSTANTIATE_TEST_SUITE_P(Ads, BannerVisibility,
                         testing::Values(BannerCase{"LessonsNotDone", 2, Constants::gameSceneName, false},
                                         BannerCase{"LessonsDone", 3, Constants::gameSceneName, true},
                                         BannerCase{"Menu", 3, Constants::mainSceneName, false}),
                         [](const testing::TestParamInfo<BannerCase>& info) {
                             return std::string(info.param.name);
                         });

// One loaded banner is hidden in the menu and shown again in the game scene by the same
// controller; the load count staying at 1 rules out a reload.
TEST_F(Ads, TheBannerFollowsTheSceneItIsIn) {
    Prefs().SetInt(Constants::tutorial, 3);
    Open();
    Advance(1);
    network.CompleteBannerLoad();
    Advance(1.1);
    EXPECT_TRUE(network.bannerShowing);
    Open(Constants::mainSceneName);
    Advance(1.1);
    EXPECT_FALSE(network.bannerShowing);
    Open(Constants::gameSceneName);
    Advance(1.1);
    EXPECT_TRUE(network.bannerShowing);
    EXPECT_EQ(network.Count("LoadBanner"), 1);
}

// ---- rewarded videos

TEST_F(Ads, AVideoWatchedForGemsPaysOnceItHasPlayedToTheEnd) {
    Prefs().SetInt(Constants::userLevel, 12);
    Open();
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraGem));
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(earned, 0) << "nothing is paid when the video starts";
    network.FinishRewardedVideo(true);
    EXPECT_EQ(earned, Constants::rewardedVideoAward);
    EXPECT_EQ(watched, 1);
    // Asserted and not merely expected, because the next line dereferences the event it looks up.
    // The 12 there is the stored user level.
    ASSERT_EQ(RewardEvents("InGame"), 1);
    EXPECT_EQ(analytics.Last(engine::AnalyticsEvent::kAppAnalytics, "RewardAd-InGame")->Int("level"), 12);
}

TEST_F(Ads, AVideoClosedEarlyPaysNothing) {
    Open();
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraGem));
    network.FinishRewardedVideo(false);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(RewardEvents("InGame"), 0);
}

// Open's own load is still unanswered at this point. Unlike the repeated check, a direct request
// does not wait for it and loads once more.
TEST_F(Ads, AVideoAskedForBeforeOneIsReadyOnlyLoadsOne) {
    Open();
    const int loads = network.Count("LoadRewardedVideo");
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraGem));
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 0);
    EXPECT_EQ(network.Count("LoadRewardedVideo"), loads + 1);
    EXPECT_EQ(earned, 0);
}

struct SpinCase {
    const char* name;
    std::string scene;
    // The spin, the watched count and the analytics event come together or not at all.
    bool paid;
};

class ExtraSpinVideo : public Ads, public testing::WithParamInterface<SpinCase> {};

TEST_P(ExtraSpinVideo, PaysOnlyInTheMenu) {
    const SpinCase& c = GetParam();
    Open(c.scene);
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraSpin));
    network.FinishRewardedVideo(true);
    EXPECT_EQ(spins, c.paid ? 1 : 0);
    EXPECT_EQ(watched, c.paid ? 1 : 0);
    EXPECT_EQ(RewardEvents("DailyGiftMultiplier"), c.paid ? 1 : 0);
    EXPECT_EQ(earned, 0) << "a spin is not paid in gems";
}

INSTANTIATE_TEST_SUITE_P(Ads, ExtraSpinVideo,
                         testing::Values(SpinCase{"Menu", Constants::mainSceneName, true},
                                         SpinCase{"GameScene", Constants::gameSceneName, false},
                                         SpinCase{"Other", "Other", false}),
                         [](const testing::TestParamInfo<SpinCase>& info) {
                             return std::string(info.param.name);
                         });

// The kind is the one of the latest request: a spin asked for after a gem video pays a spin.
TEST_F(Ads, TheLatestRequestDecidesWhatTheVideoPays) {
    // The first video is closed early and pays nothing, so a kind left over from it would show up
    // as gems after the second one.
    Open(Constants::mainSceneName);
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraGem));
    network.FinishRewardedVideo(false);
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraSpin));
    network.FinishRewardedVideo(true);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(earned, 0);
}

TEST_F(Ads, AMenuWithoutAWheelGetsNoSpinAndNoEvent) {
    Open(Constants::mainSceneName);
    // Replaced after Open, because building the scene sets the hook. Returning false stands for a
    // menu without a wheel, and the controller then skips the watched count and the event as well.
    C().extraSpin = [] { return false; };
    network.CompleteRewardedLoad();
    C().ShowRewardedVideo(static_cast<int>(RewardType::ExtraSpin));
    network.FinishRewardedVideo(true);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(RewardEvents("DailyGiftMultiplier"), 0);
}

// ---- lifecycle

TEST_F(Ads, TellsTheNetworkOfPauseAndResume) {
    Open();
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    std::vector<std::string> lifecycle;
    // The record also holds loads and the start, so the four lifecycle calls are picked out with
    // their order kept.
    for (const auto& call : network.calls)
        if (call == "OnPause" || call == "OnStop" || call == "OnStart" || call == "OnResume")
            lifecycle.push_back(call);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"OnPause", "OnStop", "OnStart", "OnResume"}));
    EXPECT_EQ(network.Count("Start"), 1) << "the network starts once a run";
}

// Each registered scene creates its own AdController. The second one must give way without
// starting the network again, and the first must outlive the scene it came from.
TEST_F(Ads, ALaterCopyLeavesTheFirstInCharge) {
    Open();
    AdController* first = &C();
    Open(Constants::mainSceneName);
    EXPECT_EQ(&C(), first);
    EXPECT_EQ(network.Count("Start"), 1);
}

}  // namespace
