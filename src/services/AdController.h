#pragma once
#include "platform/core/Component.h"
#include "services/CallLog.h"

// The game's door to advertising. Until the ad network is wired up, every request is only written
// down in `calls` and no ad is ever ready. One instance for the whole run: a later copy destroys
// its whole object.
class AdController : public engine::Component {
public:
    static inline AdController* instance = nullptr;

    CallLog calls;

    void Awake() override;
    void OnDestroy() override;

    // After every completed level, in both modes.
    void ShowInterstitial() { calls.Record("ShowInterstitial"); }
    void ShowRewardedVideo(int rewardType) { calls.Record("ShowRewardedVideo", {rewardType}); }
    bool isReady(bool isRewardAd) {
        calls.Record("isReady", {isRewardAd ? 1 : 0});
        return false;
    }
    void ShowTestSuite() { calls.Record("ShowTestSuite"); }
};
