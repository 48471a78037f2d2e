/*
 * Drives the rewarded-video button through simulated time on a scripted ad network and checks its
 * colours, its shaking and what a press pays. Open stores a gem budget and loads the scene
 * registered in the constructor; MarkStart then sets the zero that AdvanceTo counts from. Tests
 * flip the network's readiness flag between polls, so what the button shows or does follows its
 * last poll, not the flag's present value. Gems reach BudgetManager through the ad controller's
 * earn hook, and the press tests read them there.
 */
#include "rewards/WatchRewardedVideo.h"

#include <cmath>

#include <gtest/gtest.h>

#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/services/RecordingAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RewardedVideoButtonBuilder.h"
#include "services/AdController.h"
#include "support/EngineHarness.h"

namespace {

// The game scene's button as its builder makes it, beside the gems and the ad controller, on the
// recording network.
class VideoButton : public testing::Test, public test::EngineHarness {
protected:
    VideoButton() {
        engine::Services::Install(&network);
        // The lambda runs when Open loads the scene, so button_ is null and B() must not be called
        // before that.
        Runtime().RegisterScene("Game", [this](engine::Scene& scene) {
            scene.Create("BudgetManager").Add<BudgetManager>();
            auto& ads = scene.Create("AdController").Add<AdController>();
            ads.earn = [](int gems) { BudgetManager::instance->Earn(gems); };
            auto& canvas = engine::Canvas::Create(scene);
            auto& bar = scene.Create("HintBar", canvas.Owner());
            button_ = &BuildRewardedVideoButton(scene, bar);
        });
    }
    ~VideoButton() override {
        ShutDown();
        // The network member is destroyed right after this body, so the installed pointer is
        // replaced first.
        engine::Services::Install(static_cast<engine::AdNetwork*>(nullptr));
    }
    void Open(int gems) {
        // Stored before the load, so the managers created by it start from this budget.
        Prefs().SetInt(Constants::totalBudget, gems);
        Load("Game");
    }
    WatchRewardedVideo& B() { return *button_; }
    engine::Color Face() { return B().rewardedVideoButton->targetGraphic->color; }
    // Samples a single instant: a shake that happens to pass through scale 1 reads as still. The
    // tolerance absorbs float rounding.
    bool Shaking() {
        const auto s = B().rewardedVideoButton->GetTransform().localScale;
        return std::abs(s.x - 1) > 1e-3f;
    }
    // The time since the button became active, on the harness's clock.
    double Since() { return Runtime().time - start_; }
    // Takes a time since MarkStart, not a step: after AdvanceTo(2.0), AdvanceTo(5.4) advances 3.4
    // s. Times must ascend, or the step turns negative.
    void AdvanceTo(double t) { Advance(t - Since()); }
    void MarkStart() { start_ = Runtime().time; }

    engine::RecordingAdNetwork network;

private:
    WatchRewardedVideo* button_ = nullptr;
    double start_ = 0;
};

TEST_F(VideoButton, TakesTheReadyLookAtThePollAfterAVideoLoads) {
    Open(1000);
    MarkStart();
    EXPECT_EQ(Face(), B().offColor) << "no video at creation: the grey look";
    EXPECT_EQ(B().awardText->color, B().offWhiteColor);
    AdvanceTo(2.0);
    network.rewardedReady = true;
    AdvanceTo(5.4);
    EXPECT_EQ(Face(), B().offColor) << "the button only looks at the polls";
    AdvanceTo(5.6);
    EXPECT_EQ(Face(), B().onColor);
    EXPECT_EQ(B().awardText->color, engine::Color::White());
    EXPECT_EQ(B().gemImg->color, engine::Color::White());

    // The same readiness twice leaves the look alone: a look set by hand stays.
    B().awardText->color = engine::Color::Black();
    AdvanceTo(10.6);
    // The ready look paints this text white, so a repeated repaint would have wiped out the black.
    EXPECT_EQ(B().awardText->color, engine::Color::Black());

    network.rewardedReady = false;
    AdvanceTo(15.6);
    EXPECT_EQ(Face(), B().offColor);
    EXPECT_EQ(B().iconImg->color, B().offWhiteColor);
}

struct ShakeCase {
    const char* name;
    int gems;
    bool ready;
    bool shakes;
};

class VideoButtonShake : public VideoButton, public testing::WithParamInterface<ShakeCase> {};

// Every ten seconds from 5.5 s, only with a video ready and too few gems for a word hint.
TEST_P(VideoButtonShake, ShakesWhenAVideoWouldBuyAWordHint) {
    const ShakeCase& c = GetParam();
    network.rewardedReady = c.ready;
    Open(c.gems);
    MarkStart();
    // For 5.5 the samples fall at 5.4, 5.7 and 6.7 s: still, shaking if the case expects it, and
    // still again.
    for (double at : {5.5, 15.5, 25.5}) {
        AdvanceTo(at - 0.1);
        EXPECT_FALSE(Shaking()) << "before " << at;
        AdvanceTo(at + 0.2);
        EXPECT_EQ(Shaking(), c.shakes) << "at " << at;
        AdvanceTo(at + 1.2);
        EXPECT_FALSE(Shaking()) << "the shake is over and back to size after " << at;
    }
}

// 299 and 300 straddle the gem limit, and the last case shows that too few gems alone cause no
// shake.
INSTANTIATE_TEST_SUITE_P(Ads, VideoButtonShake,
                         testing::Values(ShakeCase{"ReadyAnd299Gems", 299, true, true},
                                         ShakeCase{"ReadyAnd300Gems", 300, true, false},
                                         ShakeCase{"NoVideoAnd0Gems", 0, false, false}),
                         [](const testing::TestParamInfo<ShakeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VideoButton, APressPaysOnlyAfterTheVideoHasPlayedToTheEnd) {
    // Set before Open, because the button reads readiness at creation: currentState is already
    // true with no time advanced.
    network.rewardedReady = true;
    Open(100);
    ASSERT_TRUE(B().currentState);
    B().rewardedVideoButton->Press();
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(AdController::instance->rewardType, RewardType::ExtraGem);
    // Showing the video and letting time pass must not pay; only the finish callback does.
    Advance(1);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 100);
    network.FinishRewardedVideo(true);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 100 + Constants::rewardedVideoAward);
}

TEST_F(VideoButton, APressWithoutAVideoAtTheLastPollDoesNothing) {
    Open(100);
    network.rewardedReady = true;  // ready since the last poll, which the press goes by
    B().rewardedVideoButton->Press();
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 0);
    // The refused press left no reward pending, so even a finished video adds nothing to the 100
    // gems.
    network.FinishRewardedVideo(true);
    EXPECT_EQ(BudgetManager::instance->targetBudget, 100);
}

}  // namespace
