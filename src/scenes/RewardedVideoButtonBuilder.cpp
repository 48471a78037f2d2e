/*
 * Builds a button above the hint bar and hands its image parts, award text and two sets of colours
 * to a WatchRewardedVideo component on the same object, which also gets the press.
 */
#include "scenes/RewardedVideoButtonBuilder.h"

#include <string>

#include "content/Constants.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/WatchRewardedVideo.h"
#include "scenes/ScreenKit.h"

using namespace screenkit;

namespace {

constexpr Color kVideoOff = Color::Hex(0x4a4f78);  // no video to watch: a quiet grey-blue
constexpr Color kMarksOff = Color::Hex(0xc9cdf5);  // its pictures and label, greyed yet readable

}  // namespace

WatchRewardedVideo& BuildRewardedVideoButton(engine::Scene& scene, engine::SceneObject& hintBar) {
    // The top right anchor lines up the top edges before the offset is added, so y = 140 lifts the
    // 116 high button until its bottom edge is 24 above the bar. Its right edge ends 20 inside the
    // bar's.
    auto& button =
        AddButton(scene, "RewardedVideoButton", hintBar,
                  {.anchor = Anchor::TopRight, .x = -20, .y = 140, .w = 290, .h = 116}, "Button", kCoral);
    button.punchOnPress = true;
    auto& video = button.Owner().Add<WatchRewardedVideo>();
    video.rewardedVideoButton = &button;
    video.iconImg = &AddIcon(scene, button.Owner(), "IconVideo", {.x = -96, .w = 64, .h = 64}, Color::White(),
                             "VideoIcon");
    video.gemImg =
        &AddIcon(scene, button.Owner(), "Gem", {.x = -36, .w = 46, .h = 46}, Color::White(), "GemIcon");
    video.awardText = &AddLabel(scene, button.Owner(), "AwardText", {.x = 60, .w = 160, .h = 70},
                                "+" + std::to_string(Constants::rewardedVideoAward), {.size = 42});
    // The on colour repeats the face the button was built with; change both together, or the look
    // will shift when the component applies it.
    video.onColor = kCoral;
    video.offColor = kVideoOff;
    video.offWhiteColor = kMarksOff;
    button.AddListener([&video] { video.WatchRewarded(); }, &video);
    return video;
}
