#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The daily wheel of the menu. One spin per day (and one more for a watched video); the gifts come out
// of a shuffled bag kept in "GiftList", so every gift is paid once before any repeats. The disc turns
// one or two extra turns, the slice nearest the pin pays, a gem flies to the counter, and then the
// wheel offers the next spin or closes.
class WheelController : public engine::Component {
public:
    static constexpr float gemCountDelay = 1.3f;
    static constexpr float gemCountSeconds = 0.5f;
    static constexpr float followUpDelay = 0.5f;

    // A seeded run (driver, bot, tests) draws from its seed instead of the clock.
    static inline bool seedFromClock = true;

    int chance = 0;
    bool resumeWithRewardVideo = false;
    bool rewardedVideoSendingEvent = true;
    bool rewardedVideoController = true;
    bool dailyAchievement = false;

    // Set by the scene builder.
    engine::SceneObject* resumeWithRewardIcon = nullptr;
    engine::Prefab gemIconForReward;
    int sliceCount = 8;
    engine::Transform* innerWheel = nullptr;  // children: the slices, in slice order
    engine::Transform* pin = nullptr;
    float spinDuration = 3;
    std::vector<std::string> giftList;
    engine::Button* turnButton = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Text* gemCountText = nullptr;  // its parent's third child is the counter's gem picture
    // What the menu does for the wheel: close its panel, re-check the award marker, plan the reminder.
    std::function<void()> closeWheel;
    std::function<void()> awardWarning;
    std::function<void()> dailyNotification;

    float angleForPerSlice = 45;
    float duration = 0;
    float cachedAngle = 0;
    bool turning = false;
    int gemCount = 0;
    std::vector<std::string> allGifts;
    std::vector<std::string> activeGifts;
    int selectedGiftIndex = 0;
    int randomTurnCount = 1;
    // Gems this wheel paid (the bot checks the balance with it).
    int paidGems = 0;

    void Awake() override;
    void Start() override;

    // The turn button.
    void SelectRandomGift();
    // A rewarded video for one more spin was watched to the end.
    void VideoComplete();
    void CheckRewardVideo();

    void FillActiveGifts();
    void ParseSavedGiftList();
    void SaveGiftList();
    void SetTargetGemCount();
    void SetSliceAngles();
    void TurnAnimation(float targetAngle);
    void CollectGift();
    void AddGem(int extraGemCount);
    void CollectGiftAnimation(engine::Transform& tweenStartTransform);
    void WatchVideoForExtraSpin();
    void SpinWithRewardAd();

    // The slice whose measuring point is nearest the pin (the lower index on a tie); -1 without slices.
    int NearestSliceIndex() const;
    // The keys of a saved bag, in order, that name a slice; the others are counted in `dropped`.
    static std::vector<std::string> ParseGiftList(std::string_view saved,
                                                  const std::function<bool(const std::string&)>& namesASlice,
                                                  std::size_t* dropped = nullptr);
    // The bag as "GiftList" holds it: the keys joined by "-".
    static std::string JoinGifts(const std::vector<std::string>& gifts);

    nlohmann::ordered_json Describe() const override;

private:
    bool NamesASlice(const std::string& key) const;
    void ShowGemCount();
};
