/*
 * Keeps the look of the gem button in step with the ad controller and turns a press into a request
 * for a video. Awake paints the button once; Start then sets two repeating calls, one for the poll
 * and one for the shake. Both the press and the shake read currentState, so they act on what the
 * last poll found and not on the controller's state at that moment.
 */
#include "rewards/WatchRewardedVideo.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "services/RewardType.h"

namespace {

bool VideoReady() {
    return AdController::instance && AdController::instance->isReady(true);
}

}  // namespace

void WatchRewardedVideo::Awake() {
    currentState = VideoReady();
    // Keeps the two flags opposite from the start. With a video ready they are true and false, so
    // a first poll that still finds one sees them differ and leaves the colours alone.
    oldState = !currentState;
    CheckButtonState();
}

void WatchRewardedVideo::Start() {
    InvokeRepeating(
        "SetState", [this] { SetState(); }, firstPoll, pollPeriod);
    InvokeRepeating(
        "ShakeButton", [this] { ShakeButton(); }, firstShake, shakePeriod);
}

void WatchRewardedVideo::SetState() {
    currentState = VideoReady();
    // oldState holds the opposite of the look on screen: equal means the readiness has changed.
    if (currentState != oldState) return;
    oldState = !currentState;
    CheckButtonState();
}

void WatchRewardedVideo::CheckButtonState() {
    const engine::Color face = currentState ? onColor : offColor;
    const engine::Color marks = currentState ? engine::Color::White() : offWhiteColor;
    if (rewardedVideoButton && rewardedVideoButton->targetGraphic)
        rewardedVideoButton->targetGraphic->color = face;
    if (gemImg) gemImg->color = marks;
    if (iconImg) iconImg->color = marks;
    if (awardText) awardText->color = marks;
}

void WatchRewardedVideo::ShakeButton() {
    if (!currentState || !rewardedVideoButton) return;
    // A balance equal to the cost already buys the hint, so the button shakes only strictly below
    // it, and not at all without a budget manager.
    if (!BudgetManager::instance || BudgetManager::instance->targetBudget >= Constants::takeAWordCost) return;
    auto& t = rewardedVideoButton->GetTransform();
    // A punch still going (a press) ends first, so the shakes never walk the button's size away.
    engine::TweenManager::Of(GetRuntime()).Kill(&t.localScale, true);
    engine::DOPunchScale(t, {0.1f, 0.1f, 0}, 1.0f, 5, 1.0f);
}

void WatchRewardedVideo::WatchRewarded() {
    if (!currentState) {
        spdlog::debug("rewarded video: no video was ready at the last check; the press does nothing");
        return;
    }
    // With no controller the request is skipped, yet the line below is still logged.
    if (AdController::instance)
        AdController::instance->ShowRewardedVideo(static_cast<int>(RewardType::ExtraGem));
    spdlog::debug("rewarded video: a video for gems was asked for");
}

nlohmann::ordered_json WatchRewardedVideo::Describe() const {
    return {{"currentState", currentState}};
}
