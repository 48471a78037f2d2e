#include "rewards/WheelController.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BudgetManager.h"
#include "platform/core/Random.h"
#include "platform/services/RecordingAdNetwork.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/AchievementsManager.h"
#include "rewards/WheelGift.h"
#include "services/AdController.h"
#include "services/EventManager.h"
#include "support/EngineHarness.h"
#include "support/SentEvents.h"

using engine::PlayerPrefs;

namespace {

struct SliceSpec {
    std::string key;
    std::string gems;
};

std::vector<SliceSpec> EightSlices() {
    return {{"10", "10"}, {"20", "20"}, {"30", "30"}, {"40", "40"},
            {"50", "50"}, {"60", "60"}, {"70", "70"}, {"80", "80"}};
}

// A wheel laid out as the menu lays it out: slice i points at its centre angle clockwise from the pin,
// so the disc turned by a slice's angle brings that slice under the pin. The long-lived managers sit
// beside it; the hooks to the menu are counted.
class Wheel : public testing::Test, public test::EngineHarness {
protected:
    static constexpr float kRadius = 100;

    Wheel() { engine::Services::Install(&ads); }
    ~Wheel() override { engine::Services::Install(static_cast<engine::AdNetwork*>(nullptr)); }

    void Start(std::vector<SliceSpec> slices = EightSlices(), std::vector<std::string> gifts = {}) {
        if (gifts.empty())
            for (const auto& s : slices) gifts.push_back(s.key);
        WheelController::seedFromClock = false;
        engine::Random::InitState(7);
        Runtime().RegisterScene("Wheel", [this, slices, gifts](engine::Scene& scene) {
            scene.Create("BudgetManager").Add<BudgetManager>();
            scene.Create("EventManager").Add<EventManager>();
            scene.Create("AdController").Add<AdController>();
            auto& achievements = scene.Create("AchievementsManager").Add<AchievementsManager>();
            achievements.achievementsList = {
                {AchievementType::WheelOfFortune, "wheel", "d", {"t0", "t1"}, {2, 5}, {10, 20}}};

            auto& panel = scene.Create("WheelPanel");
            auto& wheel = panel.Add<WheelController>();
            auto& disc = scene.Create("InnerWheel", panel);
            const float step = 360.0f / static_cast<float>(slices.size());
            for (std::size_t i = 0; i < slices.size(); ++i) {
                auto& slice = scene.Create(slices[i].key, disc);
                slice.GetTransform().localRotation = -(step * static_cast<float>(i) + step / 2);
                slice.Add<WheelGift>().innerGift = slices[i].gems;
                scene.Create("Point", slice).GetTransform().localPosition = {0, kRadius, 0};
                scene.Create("GemStart", slice).GetTransform().localPosition = {0, kRadius / 2, 0};
            }
            auto& pin = scene.Create("Pin", panel);
            pin.GetTransform().localPosition = {0, kRadius + 10, 0};
            auto& turn = scene.Create("TurnButton", panel).Add<engine::Button>();
            auto& exit = scene.Create("ExitButton", panel).Add<engine::Button>();
            auto& icon = scene.Create("VideoIcon", turn.Owner());
            icon.SetActive(false);
            auto& counter = scene.Create("Gems", panel);
            scene.Create("Back", counter);
            auto& text = scene.Create("GemCountText", counter).Add<engine::Text>();
            scene.Create("GemIcon", counter);

            wheel.resumeWithRewardIcon = &icon;
            wheel.gemIconForReward = [](engine::Scene& s, engine::Transform* parent) -> engine::SceneObject& {
                return s.Create("Gem", parent);
            };
            wheel.sliceCount = static_cast<int>(slices.size());
            wheel.innerWheel = &disc.GetTransform();
            wheel.pin = &pin.GetTransform();
            wheel.spinDuration = 1;
            wheel.giftList = gifts;
            wheel.turnButton = &turn;
            wheel.exitButton = &exit;
            wheel.gemCountText = &text;
            wheel.closeWheel = [this] { ++closes; };
            wheel.awardWarning = [this] { ++warnings; };
            wheel.dailyNotification = [this] { ++reminders; };
        });
        Load("Wheel");
    }

    WheelController& W() { return *Get<WheelController>(); }
    int Gems() { return PlayerPrefs::GetInt("TotalBudget"); }
    // One press and everything it leads to, up to the follow-up check. Returns the gems it paid.
    int Spin() {
        const int before = Gems();
        W().SelectRandomGift();
        Advance(W().duration + 2.4);
        return Gems() - before;
    }
    std::string PaidKey() {
        const int i = W().NearestSliceIndex();
        return i < 0 ? "" : W().innerWheel->GetChild(static_cast<std::size_t>(i))->Owner().Name();
    }
    const test::SentEvents& Analytics() const { return analytics_; }
    test::SentEvents analytics_;

    int closes = 0, warnings = 0, reminders = 0;
    engine::RecordingAdNetwork ads;
};

std::multiset<std::string> Keys(const std::string& joined) {
    std::multiset<std::string> keys;
    std::size_t from = 0;
    while (from <= joined.size()) {
        const std::size_t dash = std::min(joined.find('-', from), joined.size());
        keys.insert(joined.substr(from, dash - from));
        from = dash + 1;
    }
    return keys;
}

}  // namespace

TEST_F(Wheel, SliceAnglesAreTheCentresOfEqualSlices) {
    Start();
    std::vector<float> angles;
    for (auto* child : W().innerWheel->Children()) angles.push_back(child->Owner().Get<WheelGift>()->angle);
    EXPECT_EQ(angles, (std::vector<float>{22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f}));
}

// Every key is paid once before any repeats, across wheels (a new menu visit reads the saved bag);
// the ninth spin draws from a freshly shuffled bag. Each spin stops on the slice it drew, one or two
// extra turns long.
TEST_F(Wheel, EightSpinsPayEachKeyOnceAcrossVisits) {
    Start();
    std::multiset<std::string> paid;
    std::set<int> turns;
    for (int spin = 0; spin < 8; ++spin) {
        if (spin == 4) {
            Load("Wheel");  // the next day's visit: a new wheel from the stored bag
            EXPECT_EQ(W().activeGifts.size(), 4u);
        }
        const int gems = Spin();
        const std::string key = PaidKey();
        paid.insert(key);
        EXPECT_EQ(std::to_string(gems), key) << "spin " << spin;
        EXPECT_NEAR(std::fmod(W().innerWheel->GetRotation(), 360.0f), W().cachedAngle, 0.01f);
        turns.insert(W().randomTurnCount);
        EXPECT_FLOAT_EQ(W().duration, W().spinDuration * static_cast<float>(W().randomTurnCount));
        W().VideoComplete();  // one more spin in hand
    }
    EXPECT_EQ(paid, Keys("10-20-30-40-50-60-70-80"));
    EXPECT_EQ(Keys(PlayerPrefs::GetString("GiftList")), Keys("10-20-30-40-50-60-70-80"));
    for (int t : turns) EXPECT_TRUE(t == 1 || t == 2) << t;
    EXPECT_GT(Spin(), 0);
    EXPECT_EQ(W().activeGifts.size(), 7u);
}

TEST_F(Wheel, ExtraTurnsAreOneOrTwo) {
    Start();
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        W().SelectRandomGift();
        seen.insert(W().randomTurnCount);
        EXPECT_FLOAT_EQ(W().duration, static_cast<float>(W().randomTurnCount));
        Advance(W().duration + 2.4);
        W().VideoComplete();
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

// Each spin undoes the previous target and adds the new one plus the extra turns.
TEST_F(Wheel, TurnsByTheDifferenceOfTargetsPlusWholeTurns) {
    Start();
    W().cachedAngle = 67.5f;
    W().randomTurnCount = 2;
    W().duration = 1;
    const float before = W().innerWheel->GetRotation();
    W().TurnAnimation(157.5f);
    Advance(0.5);
    const float midway = W().innerWheel->GetRotation() - before;
    EXPECT_GT(midway, 1170.0f * 0.5f);  // out-quad: more than half the way at half the time
    Advance(0.6);
    EXPECT_NEAR(W().innerWheel->GetRotation() - before, 1170.0f, 0.01f);
}

// The saved bag is read back in order; a key that names no slice is dropped, and an empty bag refills.
struct SavedBagCase {
    const char* name;
    const char* saved;
    std::vector<std::string> bag;  // empty: a full refill
};

class SavedBag : public Wheel, public testing::WithParamInterface<SavedBagCase> {};

TEST_P(SavedBag, ReadsBackWhatCanBePaid) {
    Prefs().SetString("GiftList", GetParam().saved);
    Start();
    if (GetParam().bag.empty()) {
        EXPECT_EQ(std::multiset<std::string>(W().activeGifts.begin(), W().activeGifts.end()),
                  Keys("10-20-30-40-50-60-70-80"));
    } else {
        EXPECT_EQ(W().activeGifts, GetParam().bag);
    }
    EXPECT_GT(Spin(), 0);  // and it still pays
}

INSTANTIATE_TEST_SUITE_P(Rewards, SavedBag,
                         testing::Values(SavedBagCase{"TwoKeys", "10-50", {"10", "50"}},
                                         SavedBagCase{"Nothing", "", {}},
                                         SavedBagCase{"KeyOfNoSlice", "10-999-50", {"10", "50"}},
                                         SavedBagCase{"EmptyParts", "-10--50-", {"10", "50"}},
                                         SavedBagCase{"OnlyUnknownKeys", "999-abc", {}},
                                         SavedBagCase{"NotABag", "\xff\xfe{}", {}}),
                         [](const testing::TestParamInfo<SavedBagCase>& info) {
                             return std::string(info.param.name);
                         });

// "100-50": paying 50 leaves "100"; paying 100 too refills the bag with every key.
TEST_F(Wheel, SavesTheBagAfterEachGift) {
    Prefs().SetString("GiftList", "10-50");
    Start();
    W().selectedGiftIndex = 1;
    W().CollectGift();
    EXPECT_EQ(PlayerPrefs::GetString("GiftList"), "10");
    W().selectedGiftIndex = 0;
    W().CollectGift();
    const std::string saved = PlayerPrefs::GetString("GiftList");
    EXPECT_EQ(Keys(saved), Keys("10-20-30-40-50-60-70-80"));
    EXPECT_EQ(saved, WheelController::JoinGifts(W().activeGifts));
    EXPECT_EQ(WheelController::JoinGifts({"100", "50", "250"}), "100-50-250");
}

// A key on two slices lands on either, about equally often.
TEST_F(Wheel, AKeyOfTwoSlicesLandsOnEither) {
    Start({{"A", "1"}, {"B", "2"}, {"A", "3"}, {"C", "4"}}, {"A"});
    std::map<int, int> landed;
    for (int spin = 0; spin < 40; ++spin) {
        ++landed[Spin()];
        W().VideoComplete();
    }
    EXPECT_EQ(landed.size(), 2u);
    EXPECT_GT(landed[1], 10);
    EXPECT_GT(landed[3], 10);
}

// The nearest measuring point pays; at equal distances the lower child index wins. The four points
// sit exactly on the axes so that ties are exact.
struct NearestCase {
    const char* name;
    engine::Vec3 pin;
    int slice;
};

class NearestSlice : public Wheel, public testing::WithParamInterface<NearestCase> {};

TEST_P(NearestSlice, PaysTheSliceUnderThePin) {
    Start({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    const engine::Vec3 points[] = {{0, 100, 0}, {100, 0, 0}, {0, -100, 0}, {-100, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Transform& slice = *W().innerWheel->GetChild(i);
        slice.localRotation = 0;
        slice.GetChild(0)->localPosition = points[i];
    }
    W().pin->localPosition = GetParam().pin;
    EXPECT_EQ(W().NearestSliceIndex(), GetParam().slice);
}

INSTANTIATE_TEST_SUITE_P(Rewards, NearestSlice,
                         testing::Values(NearestCase{"UnderTheFirst", {0, 110, 0}, 0},
                                         NearestCase{"NearTheSecond", {80, 10, 0}, 1},
                                         NearestCase{"TieFirstSecond", {50, 50, 0}, 0},
                                         NearestCase{"TieThirdFourth", {-50, -50, 0}, 2},
                                         NearestCase{"NearTheThird", {0, -30, 0}, 2},
                                         NearestCase{"AllTied", {0, 0, 0}, 0}),
                         [](const testing::TestParamInfo<NearestCase>& info) {
                             return std::string(info.param.name);
                         });

// What follows a spin: one spin and the panel closes; spins left or a video on offer keep it open.
struct OfferCase {
    const char* name;
    int dailyWheelCount;
    bool videoReady;
    int storedAfter;
    bool offer;
};

class SpinCount : public Wheel, public testing::WithParamInterface<OfferCase> {};

TEST_P(SpinCount, DecidesTheOffer) {
    const OfferCase& c = GetParam();
    Prefs().SetInt("DailyWheelCount", c.dailyWheelCount);
    Start();
    if (c.videoReady) {  // as the first follow-up check finds it when the ad network has a video
        W().rewardedVideoController = false;
        W().resumeWithRewardVideo = true;
    }
    EXPECT_GT(Spin(), 0);
    EXPECT_FALSE(W().turning);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), c.storedAfter);
    EXPECT_EQ(W().resumeWithRewardIcon->ActiveSelf(), c.offer);
    EXPECT_EQ(W().turnButton->interactable, c.offer);
    EXPECT_TRUE(W().exitButton->interactable);
    EXPECT_EQ(closes, c.offer ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, SpinCount,
    testing::Values(OfferCase{"OneSpinNoVideo", 1, false, 0, false},
                    OfferCase{"OneSpinVideoReady", 1, true, 0, true},
                    OfferCase{"TwoSpins", 2, false, 1, true},
                    // Opened with none left it still turns once; the count has no lower bound.
                    OfferCase{"NoneLeft", 0, false, -1, true}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// The whole road of one video spin: the offer asks for a video and stays; a watched video gives one
// spin; after it the count is 0 again, no second video is offered, and the panel closes.
TEST_F(Wheel, OneVideoSpinPerWheel) {
    Prefs().SetInt("DailyWheelCount", 1);
    Start();
    ads.rewardedReady = true;  // the first follow-up check finds a video
    EXPECT_GT(Spin(), 0);
    EXPECT_TRUE(W().resumeWithRewardIcon->ActiveSelf());

    const int gems = Gems();
    W().SelectRandomGift();
    EXPECT_EQ(ads.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(AdController::instance->rewardType, RewardType::ExtraSpin);
    EXPECT_FALSE(W().turning);
    Advance(5);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(W().resumeWithRewardIcon->ActiveSelf());  // the press can be repeated

    W().VideoComplete();
    EXPECT_FALSE(W().resumeWithRewardIcon->ActiveSelf());
    EXPECT_GT(Spin(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyWheelCount"), 0);
    EXPECT_FALSE(W().resumeWithRewardIcon->ActiveSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(Wheel, AsksForAVideoOnlyAtTheFirstCheck) {
    Prefs().SetInt("DailyWheelCount", 2);
    Start();
    Spin();
    EXPECT_FALSE(W().resumeWithRewardVideo);
    ads.rewardedReady = true;  // too late: this wheel has asked already
    W().VideoComplete();
    Spin();
    EXPECT_FALSE(W().resumeWithRewardVideo);
}

// Only the first paid gift of a wheel feeds the achievement, raises the award marker, counts the
// visit and reports it.
TEST_F(Wheel, FirstGiftOfAWheelCountsTheVisit) {
    Prefs().SetInt("WheelTotalCount", 4);
    Start();
    Spin();
    W().VideoComplete();
    Spin();
    EXPECT_EQ(AchievementsManager::instance->currentAchievementsList[0]->progress, 1);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WheelTotalCount"), 5);
    EXPECT_EQ(Analytics().Count("SendDailyRewardLog"), 1);
    EXPECT_EQ(Analytics().Last("SendDailyRewardLog"), std::vector<int>{5});
}

TEST_F(Wheel, PressesWhileTurningAreIgnored) {
    Start();
    W().SelectRandomGift();
    const float by = W().duration;
    const int index = W().selectedGiftIndex;
    const float target = W().cachedAngle;
    W().SelectRandomGift();
    W().SelectRandomGift();
    EXPECT_EQ(W().selectedGiftIndex, index);
    EXPECT_EQ(W().cachedAngle, target);
    EXPECT_FALSE(W().turnButton->interactable);
    EXPECT_FALSE(W().exitButton->interactable);
    Advance(by + 2.4);
    EXPECT_EQ(W().activeGifts.size(), 7u);
}

// The timeline of one spin: the gift pays when the disc stops, the counter counts from 1.3 s to 1.8 s
// later, and the follow-up check comes at 2.3 s.
TEST_F(Wheel, PaysWhenTheDiscStopsAndChecksLater) {
    Prefs().SetInt("TotalBudget", 100);
    Prefs().SetInt("DailyWheelCount", 1);
    Start();
    W().SelectRandomGift();
    const double d = W().duration;
    Advance(d - 0.05);
    EXPECT_EQ(Gems(), 100);
    Advance(0.1);
    const int paid = Gems() - 100;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(W().gemCount, 100);
    EXPECT_NE(Find("GEMOBJ"), nullptr);
    Advance(1.2);
    EXPECT_EQ(W().gemCount, 100);
    Advance(0.7);
    EXPECT_EQ(W().gemCount, 100 + paid);
    EXPECT_EQ(W().gemCountText->text, std::to_string(100 + paid));
    EXPECT_EQ(Find("GEMOBJ"), nullptr);
    EXPECT_TRUE(W().turning);
    Advance(0.5);
    EXPECT_FALSE(W().turning);
    EXPECT_EQ(closes, 1);
}

struct ReminderCase {
    const char* name;
    int userLevel, notifyMinLevel, reminders;
};

class Reminder : public Wheel, public testing::WithParamInterface<ReminderCase> {};

TEST_P(Reminder, FollowsAGiftOnlyAboveTheLevel) {
    Prefs().SetInt("UserLevel", GetParam().userLevel);
    Prefs().SetInt("NotifyMinLevel", GetParam().notifyMinLevel);
    Start();
    Spin();
    EXPECT_EQ(reminders, GetParam().reminders);
}

INSTANTIATE_TEST_SUITE_P(Rewards, Reminder,
                         testing::Values(ReminderCase{"Above", 6, 5, 1}, ReminderCase{"Equal", 5, 5, 0},
                                         ReminderCase{"Below", 2, 5, 0}),
                         [](const testing::TestParamInfo<ReminderCase>& info) {
                             return std::string(info.param.name);
                         });

// A slice whose amount is no number pays nothing (and says so) instead of stopping the wheel.
TEST_F(Wheel, ASliceOfNoAmountPaysNothing) {
    Start({{"A", "lots"}, {"B", "lots"}}, {"A", "B"});
    EXPECT_EQ(Spin(), 0);
    EXPECT_FALSE(W().turning);
}
