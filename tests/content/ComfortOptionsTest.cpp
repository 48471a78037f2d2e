// The comfort options live in the store under keys of their own: they survive a restart, flip with
// a tap, and a damaged value reads as off with one log line, leaving the rest of the store alone.
#include "content/ComfortOptions.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using engine::PlayerPrefs;

class ComfortStore : public testing::Test {
protected:
    ComfortStore() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16)) {
        sink->set_level(spdlog::level::warn);
        spdlog::default_logger()->sinks().push_back(sink);
        PlayerPrefs::SetStore(store.get());
    }
    ~ComfortStore() override {
        PlayerPrefs::SetStore(nullptr);
        std::erase(spdlog::default_logger()->sinks(), sink);
    }
    std::size_t Warnings() const { return sink->last_formatted().size(); }

    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};

TEST_F(ComfortStore, AFreshStoreHasEveryOptionOffAndNothingChanged) {
    EXPECT_FALSE(ComfortOptions::ColorBlind());
    EXPECT_FALSE(ComfortOptions::ReducedMotion());
    EXPECT_FALSE(ComfortOptions::LargeText());
    EXPECT_EQ(ComfortOptions::MotionPace(), 1.0f);
    EXPECT_EQ(ComfortOptions::TextScale(), 1.0f);
    EXPECT_EQ(Warnings(), 0u);
    // Reading writes nothing: the first start-up's keys stay exactly those the game always had.
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(ComfortStore, EachOptionFlipsOnlyItsOwnKey) {
    ComfortOptions::Toggle(ComfortOptions::reducedMotionKey);
    EXPECT_TRUE(ComfortOptions::ReducedMotion());
    EXPECT_FALSE(ComfortOptions::ColorBlind());
    EXPECT_FALSE(ComfortOptions::LargeText());
    EXPECT_LT(ComfortOptions::MotionPace(), 1.0f);
    ComfortOptions::Toggle(ComfortOptions::largeTextKey);
    EXPECT_GT(ComfortOptions::TextScale(), 1.0f);
    ComfortOptions::Toggle(ComfortOptions::reducedMotionKey);
    EXPECT_FALSE(ComfortOptions::ReducedMotion());
    EXPECT_TRUE(ComfortOptions::LargeText());
    EXPECT_EQ(store->GetInt(ComfortOptions::reducedMotionKey, -1), 0);
    EXPECT_EQ(store->GetInt(ComfortOptions::largeTextKey, -1), 1);
}

// The options are kept between reads (a bubble asks on every physics step), yet every way the
// store can change is seen by the very next read: the options panel, the QA driver or a test
// writing the key, a delete, a cleared store.
TEST_F(ComfortStore, EveryChangeOfTheStoreIsSeenByTheNextRead) {
    const std::string& key = ComfortOptions::reducedMotionKey;
    struct Change {
        const char* name;
        std::function<void()> turnOn, turnOff;
    };
    const Change changes[] = {
        {"options panel", [&] { ComfortOptions::Set(key, true); }, [&] { ComfortOptions::Set(key, false); }},
        {"toggle", [&] { ComfortOptions::Toggle(key); }, [&] { ComfortOptions::Toggle(key); }},
        {"player prefs", [&] { PlayerPrefs::SetInt(key, 1); }, [&] { PlayerPrefs::DeleteKey(key); }},
        {"store", [&] { store->SetInt(key, 1); }, [&] { store->DeleteAll(); }},
        {"damage", [&] { store->SetInt(key, 1); }, [&] { store->SetString(key, "on"); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_FALSE(ComfortOptions::ReducedMotion());
        change.turnOn();
        EXPECT_TRUE(ComfortOptions::ReducedMotion());
        EXPECT_EQ(ComfortOptions::MotionPace(), ComfortOptions::kReducedMotionPace);
        EXPECT_FALSE(ComfortOptions::ColorBlind());
        change.turnOff();
        EXPECT_FALSE(ComfortOptions::ReducedMotion());
        EXPECT_EQ(ComfortOptions::MotionPace(), 1.0f);
        store->DeleteAll();
    }
}

// A new store (another player's data folder, the next test) is read afresh, even one that takes the
// place in memory of the store that went.
TEST(ComfortKeys, AreReadAfreshFromEachNewStore) {
    auto on = engine::PreferenceStore::InMemory();
    auto off = engine::PreferenceStore::InMemory();
    on->SetInt(ComfortOptions::largeTextKey, 1);
    for (int round = 0; round < 3; ++round) {
        PlayerPrefs::SetStore(on.get());
        EXPECT_TRUE(ComfortOptions::LargeText());
        PlayerPrefs::SetStore(off.get());
        EXPECT_FALSE(ComfortOptions::LargeText());
    }
    for (int round = 0; round < 4; ++round) {
        const bool stored = round % 2 == 0;
        PlayerPrefs::SetStore(nullptr);
        off.reset();
        off = engine::PreferenceStore::InMemory();
        if (stored) off->SetInt(ComfortOptions::largeTextKey, 1);
        PlayerPrefs::SetStore(off.get());
        EXPECT_EQ(ComfortOptions::LargeText(), stored) << "round " << round;
    }
    PlayerPrefs::SetStore(nullptr);
}

// None of the game's own keys is taken: the options never overwrite progress.
TEST(ComfortKeys, AreOursAlone) {
    const std::string ours[] = {ComfortOptions::colorBlindKey, ComfortOptions::reducedMotionKey,
                                ComfortOptions::largeTextKey};
    const std::string game[] = {Constants::langCode,
                                Constants::cultureInfo,
                                Constants::difficultyPoint,
                                Constants::userLevel,
                                Constants::dailyGameLevel,
                                Constants::dailyTargetLevel,
                                Constants::dailyGameToday,
                                Constants::tutorial,
                                Constants::interstitialCounter,
                                Constants::lastSave,
                                Constants::lastDailySave,
                                Constants::totalBudget,
                                Constants::dailyWheelCount,
                                Constants::giftList,
                                Constants::savedAchievements,
                                Constants::soundVolume,
                                Constants::musicVolume,
                                Constants::notifyMinLevel,
                                Constants::wheelCount,
                                Constants::completeDailyPuzzleCount,
                                "FirstEnter",
                                "DailySceneFirstEnter"};
    for (const auto& key : ours) {
        for (const auto& taken : game) EXPECT_NE(key, taken);
        for (const auto& other : ours) {
            if (&other != &key) {
                EXPECT_NE(key, other);
            }
        }
    }
}

TEST(ComfortKeys, SurviveARestartOfTheStore) {
    test::TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        auto store = engine::PreferenceStore::Open(file);
        PlayerPrefs::SetStore(store.get());
        store->SetInt(Constants::userLevel, 12);
        ComfortOptions::Set(ComfortOptions::colorBlindKey, true);
        ComfortOptions::Set(ComfortOptions::largeTextKey, true);
        ComfortOptions::Set(ComfortOptions::largeTextKey, false);
        store->Save();
        PlayerPrefs::SetStore(nullptr);
    }
    auto store = engine::PreferenceStore::Open(file);
    PlayerPrefs::SetStore(store.get());
    EXPECT_TRUE(ComfortOptions::ColorBlind());
    EXPECT_FALSE(ComfortOptions::LargeText());
    EXPECT_FALSE(ComfortOptions::ReducedMotion());
    EXPECT_EQ(store->GetInt(Constants::userLevel), 12);
    PlayerPrefs::SetStore(nullptr);
}

struct DamagedCase {
    const char* name;
    std::variant<int, float, std::string> stored;
};

class DamagedComfortValue : public ComfortStore, public testing::WithParamInterface<DamagedCase> {
protected:
    void Store(const std::string& key) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    store->SetInt(key, v);
                else if constexpr (std::is_same_v<V, float>)
                    store->SetFloat(key, v);
                else
                    store->SetString(key, v);
            },
            GetParam().stored);
    }
};

// Read on every physics step by every bubble: one line for the damage, not one per read; the value
// stays as it was for whoever wants to look at it, and the other options and keys are untouched.
TEST_P(DamagedComfortValue, ReadsAsOffWithOneLogLine) {
    Store(ComfortOptions::reducedMotionKey);
    store->SetInt(ComfortOptions::colorBlindKey, 1);
    store->SetInt(Constants::totalBudget, 900);
    for (int read = 0; read < 500; ++read) ASSERT_FALSE(ComfortOptions::ReducedMotion());
    EXPECT_EQ(ComfortOptions::MotionPace(), 1.0f);
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_NE(sink->last_formatted()[0].find(ComfortOptions::reducedMotionKey), std::string::npos);
    EXPECT_TRUE(ComfortOptions::ColorBlind());
    EXPECT_EQ(store->GetInt(Constants::totalBudget), 900);
    EXPECT_TRUE(store->HasKey(ComfortOptions::reducedMotionKey));

    // Switching it in the options mends it; damage that comes back later is reported again.
    ComfortOptions::Toggle(ComfortOptions::reducedMotionKey);
    EXPECT_TRUE(ComfortOptions::ReducedMotion());
    Store(ComfortOptions::reducedMotionKey);
    EXPECT_FALSE(ComfortOptions::ReducedMotion());
    EXPECT_EQ(Warnings(), 2u);
}

INSTANTIATE_TEST_SUITE_P(ComfortOptions, DamagedComfortValue,
                         testing::Values(DamagedCase{"Two", 2}, DamagedCase{"Negative", -1},
                                         DamagedCase{"IntMax", INT_MAX}, DamagedCase{"Float", 1.0f},
                                         DamagedCase{"Text", std::string("yes")},
                                         DamagedCase{"EmptyText", std::string()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
