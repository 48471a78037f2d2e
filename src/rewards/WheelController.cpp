/*
 * Runs the wheel of fortune, drawing gifts from a saved bag so that each is used up before the bag
 * is refilled. A press picks a key from the bag, turns the disc to a slice of that name and, when
 * the turn ends, pays what the slice nearest the pin holds. AddGem then counts the shown gems up,
 * and CheckRewardVideo takes off the spin and reopens or closes the wheel. The turning flag is set
 * for that whole path, so the bag and the selected index stay unchanged until the gift is
 * collected.
 */
#include "rewards/WheelController.h"

#include <charconv>
#include <limits>

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "rewards/WheelGift.h"
#include "services/AdController.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

using engine::PlayerPrefs;

namespace {

// The whole text must be a number from 0 up: "50" pays 50, while "50x", "-5", an empty text or a
// number too large for an int pays 0.
int ReadGems(const WheelGift& gift) {
    int gems = 0;
    const std::string& s = gift.innerGift;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), gems);
    if (error != std::errc() || end != s.data() + s.size() || gems < 0) {
        spdlog::warn("wheel slice \"{}\" pays \"{}\", which is no gem count; it pays nothing",
                     gift.Owner().Name(), s);
        return 0;
    }
    return gems;
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

void WheelController::Awake() {
    chance = PlayerPrefs::GetInt(Constants::dailyWheelCount);
    // Both ways of filling the bag append to it, so it starts empty. Reading the saved keys
    // compares them with the slice names, so the slices must already hang under innerWheel.
    allGifts.clear();
    activeGifts.clear();
    SetTargetGemCount();
    if (PlayerPrefs::GetString(Constants::giftList).empty())
        FillActiveGifts();
    else
        ParseSavedGiftList();
}

void WheelController::Start() {
    if (seedFromClock)
        engine::Random::InitState(static_cast<std::uint32_t>(GetRuntime().GetClock().TickCount()));
    // Eight slices give 45 degrees each; with no slices the division is avoided and the angle is
    // 0.
    angleForPerSlice = sliceCount > 0 ? 360.0f / static_cast<float>(sliceCount) : 0.0f;
    SetSliceAngles();
}

void WheelController::SetTargetGemCount() {
    gemCount = PlayerPrefs::GetInt(Constants::totalBudget);
    ShowGemCount();
}

void WheelController::ShowGemCount() {
    if (gemCountText) gemCountText->text = std::to_string(gemCount);
}

// Gives each slice the angle of its middle: with 45 degrees per slice, index 0 gets 22.5 and index
// 2 gets 112.5. The index is the child's place under innerWheel, so a child without a WheelGift
// still takes up its share.
void WheelController::SetSliceAngles() {
    if (!innerWheel) return;
    for (int i = 0; i < sliceCount && i < static_cast<int>(innerWheel->ChildCount()); ++i)
        if (auto* gift = innerWheel->GetChild(static_cast<std::size_t>(i))->Owner().Get<WheelGift>())
            gift->angle = angleForPerSlice * static_cast<float>(i) + angleForPerSlice * 0.5f;
}

bool WheelController::NamesASlice(const std::string& key) const {
    if (!innerWheel) return false;
    for (const engine::Transform* child : innerWheel->Children())
        if (child->Owner().Name() == key) return true;
    return false;
}

// Moves the authored gifts into the bag in random order, drawing from allGifts until it is empty.
// A gift listed twice enters twice and is drawn that much more often.
void WheelController::FillActiveGifts() {
    allGifts.insert(allGifts.end(), giftList.begin(), giftList.end());
    for (std::size_t n = 0; n < giftList.size() && !allGifts.empty(); ++n) {
        const int i = engine::Random::Range(0, static_cast<int>(allGifts.size()));
        activeGifts.push_back(allGifts[static_cast<std::size_t>(i)]);
        allGifts.erase(allGifts.begin() + i);
    }
    allGifts.clear();
}

// Splits at each dash and keeps the keys that namesASlice accepts. For "a-bc" the first pass takes
// "a" and goes on at 2; the second finds no dash, takes "bc" up to the end and moves past it,
// which ends the loop. An empty text is still one empty key. The dropped count is added to, so the
// caller sets it to zero first.
std::vector<std::string> WheelController::ParseGiftList(
    std::string_view saved, const std::function<bool(const std::string&)>& namesASlice,
    std::size_t* dropped) {
    std::vector<std::string> gifts;
    std::size_t from = 0;
    while (from <= saved.size()) {
        const std::size_t dash = std::min(saved.find('-', from), saved.size());
        std::string key(saved.substr(from, dash - from));
        if (namesASlice(key))
            gifts.push_back(std::move(key));
        else if (dropped)
            ++*dropped;
        from = dash + 1;
    }
    return gifts;
}

void WheelController::ParseSavedGiftList() {
    const std::string saved = PlayerPrefs::GetString(Constants::giftList);
    // A key no slice carries (the wheel's gifts changed, or the record is damaged) could never be paid
    // and would stop the wheel on it.
    std::size_t dropped = 0;
    std::vector<std::string> gifts = ParseGiftList(
        saved, [this](const std::string& key) { return NamesASlice(key); }, &dropped);
    activeGifts.insert(activeGifts.end(), gifts.begin(), gifts.end());
    if (dropped > 0)
        spdlog::warn("saved wheel gifts \"{}\": {} key(s) name no slice and are dropped",
                     saved.substr(0, 200), dropped);
    // When no saved key is left, a full new bag is started.
    if (activeGifts.empty()) FillActiveGifts();
}

// The dash is not escaped, so a gift key must not contain one, or it would come back as two keys.
std::string WheelController::JoinGifts(const std::vector<std::string>& gifts) {
    std::string joined;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        if (i > 0) joined += '-';
        joined += gifts[i];
    }
    return joined;
}

void WheelController::SaveGiftList() {
    PlayerPrefs::SetString(Constants::giftList, JoinGifts(activeGifts));
}

void WheelController::SelectRandomGift() {
    if (turning) return;
    // While the icon is showing, the same button plays a video instead of turning; VideoComplete
    // hides the icon, and the next press turns.
    if (resumeWithRewardIcon && resumeWithRewardIcon->ActiveSelf()) {
        WatchVideoForExtraSpin();
        return;
    }
    if (!innerWheel) return;
    // Every key the bag can hold must land on a slice; a key that names none is dropped here, so a
    // wheel whose authored gifts lost their slices still stops somewhere that pays.
    std::vector<float> angles;
    // Each pass either finds the angles or takes one useless key out of the bag. The limit on
    // tries ends the loop when even refilled bags hold no key that names a slice.
    for (std::size_t tries = 0; angles.empty() && tries <= giftList.size() + 1; ++tries) {
        if (activeGifts.empty()) FillActiveGifts();
        if (activeGifts.empty()) break;
        selectedGiftIndex = engine::Random::Range(0, static_cast<int>(activeGifts.size()));
        const std::string& key = activeGifts[static_cast<std::size_t>(selectedGiftIndex)];
        // Several slices may carry the same name; all their angles are gathered and one is picked
        // at random below.
        for (const engine::Transform* child : innerWheel->Children())
            if (child->Owner().Name() == key)
                if (auto* gift = child->Owner().Get<WheelGift>()) angles.push_back(gift->angle);
        if (angles.empty()) {
            spdlog::warn("wheel gift \"{}\" names no slice; it leaves the bag", key);
            // The key above is a reference into this list, so the warning has to come before the
            // erase.
            activeGifts.erase(activeGifts.begin() + selectedGiftIndex);
        }
    }
    if (angles.empty()) {
        spdlog::warn("the wheel has no gift that names a slice; it does not turn");
        return;
    }

    if (SoundManager::instance) SoundManager::instance->WheelOfFortuneSound();
    turning = true;
    SetInteractable(turnButton, false);
    SetInteractable(exitButton, false);
    // The upper bound is left out, so this is 1 or 2; the duration grows with it, so two turns do
    // not look rushed.
    randomTurnCount = engine::Random::Range(1, 3);
    duration = spinDuration * static_cast<float>(randomTurnCount);
    const float target =
        angles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(angles.size())))];
    TurnAnimation(target);
    // Stored after TurnAnimation, which still needs the previous target; set earlier, the disc
    // would make only whole turns and stop where it was.
    cachedAngle = target;
}

// From 112.5 to 22.5 with one turn this gives 360 - 112.5 + 22.5 + 360 = 630, and 112.5 + 630 =
// 742.5 is two full circles plus 22.5. The 360 at the front keeps the turn going forward when the
// new target is the smaller angle.
void WheelController::TurnAnimation(float targetAngle) {
    // Undo the previous target, then add the new one: the disc ends at the new target plus whole turns.
    const float by = 360.0f - cachedAngle + targetAngle + static_cast<float>(randomTurnCount) * 360.0f;
    engine::DORotate(*innerWheel, by, duration)
        .SetRelative()
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { CollectGift(); });
}

// Measures from the pin to each slice's first child and skips slices that have none. Squared
// distances are enough for comparing. Returns -1 without a wheel, a pin or a slice to measure.
int WheelController::NearestSliceIndex() const {
    if (!innerWheel || !pin) return -1;
    const engine::Vec3 p = pin->GetPosition();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < innerWheel->ChildCount(); ++i) {
        const engine::Transform* slice = innerWheel->GetChild(i);
        if (slice->ChildCount() == 0) continue;
        const engine::Vec3 d = slice->GetChild(0)->GetPosition() - p;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < bestDistance) {  // strictly: on a tie the lower index stays
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The drawn key leaves the bag and the bag is saved before anything is paid, so a drawn gift does
// not return with the next start. An emptied bag is refilled first, so what is saved is the bag
// for the next spin. The amount comes from the slice at the pin, not from the key.
void WheelController::CollectGift() {
    if (selectedGiftIndex >= 0 && selectedGiftIndex < static_cast<int>(activeGifts.size()))
        activeGifts.erase(activeGifts.begin() + selectedGiftIndex);
    if (activeGifts.empty()) FillActiveGifts();
    SaveGiftList();

    const int nearest = NearestSliceIndex();
    if (nearest >= 0) {
        engine::Transform& slice = *innerWheel->GetChild(static_cast<std::size_t>(nearest));
        const auto* gift = slice.Owner().Get<WheelGift>();
        AddGem(gift ? ReadGems(*gift) : 0);
        CollectGiftAnimation(slice.ChildCount() > 1 ? *slice.GetChild(1) : slice);
    } else {
        // Still called with nothing to pay: its counter animation leads to CheckRewardVideo,
        // without which turning would stay set and the buttons off.
        AddGem(0);
    }
    if (PlayerPrefs::GetInt(Constants::notifyMinLevel) < PlayerPrefs::GetInt(Constants::userLevel) &&
        dailyNotification)
        dailyNotification();
}

// Pays the gems, then animates the shown count towards the new total. The budget has to earn
// first, because the target is read from it afterwards; without a budget manager the stored total
// is used.
void WheelController::AddGem(int extraGemCount) {
    BudgetManager* budget = BudgetManager::instance;
    if (budget) budget->Earn(extraGemCount);
    paidGems += extraGemCount;
    // Only the first payment while this flag is unset counts for the wheel achievement; the
    // warning hook runs after the report so that it can see an award just earned.
    if (!dailyAchievement) {
        dailyAchievement = true;
        if (AchievementsManager::instance) AchievementsManager::instance->UsingWheelOfFortune(1);
        if (awardWarning) awardWarning();
    }
    const int target = budget ? budget->targetBudget : PlayerPrefs::GetInt(Constants::totalBudget);
    engine::TweenManager::Of(GetRuntime())
        .To(
            &Owner(), &gemCount, [this] { return gemCount; },
            [this](int v) {
                gemCount = v;
                ShowGemCount();
            },
            target, gemCountSeconds)
        .SetDelay(gemCountDelay)
        .OnComplete([this] {
            // The follow-up waits for the count to finish, so the buttons stay off until the new
            // total is shown.
            Invoke(
                "CheckRewardVideo", [this] { CheckRewardVideo(); }, followUpDelay);
        });
    if (SoundManager::instance) SoundManager::instance->GetAwardSound();
    // Clearing the flag makes the visit count once, however many spins follow.
    if (rewardedVideoSendingEvent) {
        rewardedVideoSendingEvent = false;
        const int visits = PlayerPrefs::GetInt(Constants::wheelCount) + 1;
        PlayerPrefs::SetInt(Constants::wheelCount, visits);
        if (EventManager::instance) EventManager::instance->SendDailyRewardLog(visits);
    }
}

void WheelController::CollectGiftAnimation(engine::Transform& tweenStartTransform) {
    if (!gemIconForReward) return;
    engine::SceneObject& gem = GetRuntime().Instantiate(gemIconForReward, &GetTransform());
    gem.SetName("GEMOBJ");
    engine::Transform& t = gem.GetTransform();
    t.localScale = {0, 0, 0};
    t.SetPosition(tweenStartTransform.GetPosition());
    engine::Transform* counterGem = gemCountText ? &gemCountText->GetTransform() : nullptr;
    // Flies to the third child of the counter's parent when there is one, otherwise to the counter
    // text; with no counter the gem stays where it appeared.
    if (counterGem && counterGem->Parent() && counterGem->Parent()->ChildCount() > 2)
        counterGem = counterGem->Parent()->GetChild(2);
    const engine::Vec3 end = counterGem ? counterGem->GetPosition() : t.GetPosition();
    engine::DOScale(t, {1, 1, 0}, 0.3f).SetEase(engine::Ease::OutBack);
    // The gem grows until 0.3 s, flies from 0.5 to 1.5 s and shrinks from 1.0 to 1.3 s, so it is
    // out of sight before it lands and is destroyed. The two scalings must not overlap, since both
    // drive the same scale.
    engine::DOMove(t, end, 1.0f).SetDelay(0.5f).OnComplete([&gem] { gem.GetRuntime().Destroy(gem); });
    engine::DOScale(t, {0, 0, 0}, 0.3f).SetDelay(1.0f).SetEase(engine::Ease::Linear);
}

// Ends a spin: takes it off, stores the count and decides whether the wheel stays open. With one
// spin left and no video ready, chance becomes 0 and the wheel closes.
void WheelController::CheckRewardVideo() {
    turning = false;
    // No lower bound: a wheel opened with no spin left still turns once (the menu decides when it opens).
    chance = chance > std::numeric_limits<int>::min() ? chance - 1 : chance;
    PlayerPrefs::SetInt(Constants::dailyWheelCount, chance);
    if (rewardedVideoController) SpinWithRewardAd();
    if (chance != 0 || resumeWithRewardVideo) {
        if (resumeWithRewardIcon) resumeWithRewardIcon->SetActive(true);
        SetInteractable(turnButton, true);
        SetInteractable(exitButton, true);
        return;
    }
    SetInteractable(turnButton, false);
    SetInteractable(exitButton, true);
    spdlog::debug("the wheel has no spin left; it closes");
    if (closeWheel) closeWheel();
}

// Asks once whether a video is ready: clearing rewardedVideoController keeps later spins from
// asking again. Without an ad controller the answer is no.
void WheelController::SpinWithRewardAd() {
    resumeWithRewardVideo = AdController::instance && AdController::instance->isReady(true);
    rewardedVideoController = false;
}

// No spin is added here; that is left to VideoComplete.
void WheelController::WatchVideoForExtraSpin() {
    if (AdController::instance) AdController::instance->ShowRewardedVideo(0);
}

// The added spin is the one CheckRewardVideo takes off after the next turn, from 0 to 1 and back
// to 0. It is held in memory until that call stores the count.
void WheelController::VideoComplete() {
    chance += 1;
    if (resumeWithRewardIcon) resumeWithRewardIcon->SetActive(false);
    resumeWithRewardVideo = false;
}

nlohmann::ordered_json WheelController::Describe() const {
    return {{"chance", chance},
            {"turning", turning},
            {"cachedAngle", cachedAngle},
            {"gemCount", gemCount},
            {"randomTurnCount", randomTurnCount},
            {"bag", JoinGifts(activeGifts)},
            {"paidGems", paidGems}};
}
