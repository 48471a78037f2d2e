/*
 * Checks which local reminders NotificationScheduler plans, cancels and replaces, and what they
 * say, by reading a recorded list of device calls and the reminders still pending. The Reminders
 * tests run the scheduler alone and trigger start-up, wheel gift, pause and quit by hand. The
 * GameReminders tests load the real scenes and check that these trigger the same calls, and that
 * leaving a level stores the word which the next pause puts into its reminder. In both, the user
 * level must be above a stored threshold when an occasion comes, or nothing is planned.
 */
#include "services/NotificationScheduler.h"

#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/CreateWordObjects.h"
#include "board/SceneNavigation.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "content/GameVisit.h"
#include "content/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/data/Localization.h"
#include "platform/data/Text.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingPushMessaging.h"
#include "platform/services/Services.h"
#include "rewards/WheelController.h"
#include "screens/LoadUserData.h"
#include "support/EngineHarness.h"
#include "support/game/GameHarness.h"

namespace {

using engine::Localization;
using engine::RecordingNotifications;

constexpr double kHour = 3600.0;

// Collects what is logged while it lives.
class LogCapture {
public:
    // The ring keeps the latest 64 lines and drops older ones, which is ample for the two lines
    // looked for below.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        spdlog::default_logger()->sinks().push_back(sink_);
        spdlog::set_level(spdlog::level::info);  // the handlers' lines are plain information
    }
    // Undoes both changes to the process-wide logger; otherwise later tests would keep writing to
    // this sink at the info level.
    ~LogCapture() {
        spdlog::set_level(level_);
        std::erase(spdlog::default_logger()->sinks(), sink_);
    }
    std::string Text() const {
        std::string all;
        for (const auto& line : sink_->last_formatted()) all += line;
        return all;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    // This initializer runs before the constructor body, so it holds the level from before
    // set_level changed it.
    spdlog::level::level_enum level_ = spdlog::get_level();
};

// Looks the phrases up in the language set at the moment of the call, so the language has to be
// chosen first. A set suits both uses: testing whether one text belongs, and comparing all the
// texts seen.
std::set<std::string> Translations(std::initializer_list<const char*> phrases) {
    std::set<std::string> texts;
    for (const char* p : phrases) texts.insert(Localization::Get(p));
    return texts;
}

// Texts of reminder 0, due 24 hours after start-up.
const std::initializer_list<const char*> kStart = {"Notifications/24_1", "Notifications/24_2",
                                                   "Notifications/24_3"};
// Texts of reminder 2, due after 128 hours.
const std::initializer_list<const char*> kLongAbsence = {"Notifications/128_1", "Notifications/128_2"};
// Texts of reminder 10, due 24 hours after a wheel gift.
const std::initializer_list<const char*> kDailyGift = {"Notifications/DailyGift1",
                                                       "Notifications/DailyGift2"};
// Texts of reminder 1, due after 48 hours, for when there is no word to name.
const std::initializer_list<const char*> kGeneral48 = {"Notifications/48_1", "Notifications/48_2"};

// The scheduler on its own, with the device's services recorded.
class Reminders : public testing::Test, public test::EngineHarness {
protected:
    // The services are installed before Start creates a scheduler, and the language is fixed
    // because the texts are compared as translated.
    Reminders() {
        engine::Services::Install(&device);
        engine::Services::Install(&push);
        Localization::SetLanguage("EN");
    }
    ~Reminders() override {
        engine::Services::Install(static_cast<engine::NotificationService*>(nullptr));
        engine::Services::Install(static_cast<engine::PushMessaging*>(nullptr));
    }
    // The level and threshold are stored before the scheduler exists, since starting it already
    // decides on the push subscription. The frame lets it start.
    NotificationScheduler& Start(int userLevel, int notifyMinLevel = 5) {
        Prefs().SetInt(Constants::userLevel, userLevel);
        Prefs().SetInt(Constants::notifyMinLevel, notifyMinLevel);
        auto& scheduler = Runtime().CreateObject("NotificationScheduler").Add<NotificationScheduler>();
        Frames(1);
        return scheduler;
    }
    // Start-up, a wheel gift (the wheel asks only when the level check passes), a pause and a quit.
    void EveryOccasion(NotificationScheduler& scheduler) {
        LoadUserData::LoadFirstNotification();
        if (NotificationScheduler::NotificationsWanted()) scheduler.DailyNotif();
        Runtime().SendApplicationPause(true);
        Runtime().SendApplicationPause(false);
        Runtime().SendApplicationQuit();
    }

    RecordingNotifications device;
    engine::RecordingPushMessaging push;
};

// A level equal to the threshold is not enough; it has to be higher.
TEST_F(Reminders, AtTheReminderLevelNothingIsScheduledAndNothingSubscribed) {
    EveryOccasion(Start(5, 5));
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(push.tokenHandlers.empty());
    EXPECT_TRUE(push.messageHandlers.empty());
}

TEST_F(Reminders, APlayerAboveItGetsEveryReminderAndThePushSubscription) {
    EveryOccasion(Start(6, 5));
    // The first five calls come from start-up, which clears 0, 1 and 2 before it plans 0 and 2.
    // "Cancel 0" and "Schedule 10" are the wheel gift. The two "Schedule 1" come from the pause
    // and the quit; the resume between them adds nothing.
    EXPECT_EQ(device.calls,
              (std::vector<std::string>{"Cancel 0", "Cancel 1", "Cancel 2", "Schedule 0", "Schedule 2",
                                        "Cancel 0", "Schedule 10", "Schedule 1", "Schedule 1"}));
    EXPECT_EQ(push.tokenHandlers.size(), 1u);
    EXPECT_EQ(push.messageHandlers.size(), 1u);
}

TEST_F(Reminders, TheThresholdIsWhateverTheStoreSays) {
    EveryOccasion(Start(20, 20));
    EXPECT_TRUE(device.calls.empty());
    EveryOccasion(*NotificationScheduler::instance);
    // Lowered while the scheduler is running, and the next pause obeys it: the threshold is read
    // at each occasion and not kept from the start. The single call also proves that both earlier
    // rounds planned nothing.
    Prefs().SetInt(Constants::notifyMinLevel, 19);
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(device.calls, std::vector<std::string>{"Schedule 1"});
}

TEST_F(Reminders, StartUpSchedulesTheDayAndTheLongAbsenceAndTheWheelGiftReplacesTheDay) {
    auto& scheduler = Start(6);
    scheduler.StartNotif();
    ASSERT_NE(device.Pending(0), nullptr);
    ASSERT_NE(device.Pending(2), nullptr);
    EXPECT_EQ(device.Pending(0)->fireAfterSeconds, 24 * kHour);
    EXPECT_EQ(device.Pending(2)->fireAfterSeconds, 128 * kHour);
    EXPECT_TRUE(Translations(kStart).contains(device.Pending(0)->body));
    EXPECT_TRUE(Translations(kLongAbsence).contains(device.Pending(2)->body));

    scheduler.DailyNotif();
    // The gift reminder has an id of its own, so it does not overwrite reminder 0, which has to be
    // cancelled explicitly.
    EXPECT_EQ(device.Pending(0), nullptr);
    ASSERT_NE(device.Pending(10), nullptr);
    EXPECT_EQ(device.Pending(10)->fireAfterSeconds, 24 * kHour);
    EXPECT_TRUE(Translations(kDailyGift).contains(device.Pending(10)->body));
    EXPECT_NE(device.Pending(2), nullptr) << "the long-absence reminder stays";
}

TEST_F(Reminders, EveryReminderLooksTheSame) {
    auto& scheduler = Start(6);
    scheduler.StartNotif();
    scheduler.DailyNotif();
    scheduler.FirstCharNotification(u"");
    // Start-up leaves 0 and 2, the gift swaps 0 for 10, and the last call adds 1, so 2, 10 and 1
    // are pending.
    ASSERT_EQ(device.pending.size(), 3u);
    for (const auto& n : device.pending) {
        EXPECT_EQ(n.title, "Tessaroon") << n.id;
        EXPECT_EQ(n.ticker, "Ticker") << n.id;
        EXPECT_TRUE(n.sound && n.vibrate && n.light) << n.id;
        EXPECT_EQ(n.smallIcon, 3) << n.id << ": the heart";
        EXPECT_EQ(n.smallIconColor, (engine::Color{0, 0.5f, 0, 1})) << n.id;
        EXPECT_EQ(n.largeIcon, "app_icon") << n.id;
    }
}

TEST_F(Reminders, TwoPausesLeaveOneTwoDayReminderNamingTheAnswer) {
    auto& scheduler = Start(6);
    scheduler.answer = u"KARPUZ";
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    Runtime().SendApplicationPause(true);
    // Both pauses schedule, yet one reminder is left, because the second uses the same id and
    // replaces the first.
    EXPECT_EQ(device.calls, (std::vector<std::string>{"Schedule 1", "Schedule 1"}));
    ASSERT_EQ(device.pending.size(), 1u);
    EXPECT_EQ(device.pending[0].fireAfterSeconds, 48 * kHour);
    EXPECT_EQ(device.pending[0].body, "Can you find the word KARPUZ? Your level is waiting.");

    // With no word to name, the quit replaces the same reminder again, now with one of the general
    // texts.
    scheduler.answer.clear();
    Runtime().SendApplicationQuit();
    EXPECT_TRUE(Translations(kGeneral48).contains(device.pending[0].body));
}

TEST_F(Reminders, TheAnswerIsWrittenIntoEveryStarOfTheTranslation) {
    Start(6).FirstCharNotification(u"ŞEFTALİ");
    const std::string phrase = Localization::Get("Notifications/FirstChar");
    // Guards the replacement below: std::string::replace throws when it is given npos as its
    // position.
    ASSERT_NE(phrase.find('*'), std::string::npos);
    std::string expected = phrase;
    // The word is UTF-16 and the reminder text UTF-8; letters outside ASCII show that it is
    // converted and not cut to single bytes.
    expected.replace(expected.find('*'), 1, engine::Utf16ToUtf8(u"ŞEFTALİ"));
    EXPECT_EQ(device.Pending(1)->body, expected);
}

TEST_F(Reminders, EachRandomTextIsDrawnFromAllOfItsKind) {
    auto& scheduler = Start(6);
    // A fixed seed makes the draws the same in every run, so this test cannot fail now and then by
    // chance.
    engine::Random::InitState(7);
    std::set<std::string> day, absence, gift, general;
    for (int i = 0; i < 100; ++i) {
        scheduler.StartNotif();
        day.insert(device.Pending(0)->body);
        absence.insert(device.Pending(2)->body);
        scheduler.DailyNotif();
        gift.insert(device.Pending(10)->body);
        scheduler.FirstCharNotification(u"");
        general.insert(device.Pending(1)->body);
    }
    // Equality works in both directions: each text of the kind was drawn at least once within the
    // hundred rounds, and no text from another kind slipped in.
    EXPECT_EQ(day, Translations(kStart));
    EXPECT_EQ(absence, Translations(kLongAbsence));
    EXPECT_EQ(gift, Translations(kDailyGift));
    EXPECT_EQ(general, Translations(kGeneral48));
}

TEST_F(Reminders, ThePushHandlersOnlyLog) {
    Start(6);
    // Created after the start, so that it holds what the push handlers log and not the start-up
    // lines.
    LogCapture log;
    push.DeliverToken("tok-123");
    push.DeliverMessage({.from = "studio", .body = "hello"});
    EXPECT_NE(log.Text().find("Received Registration Token: tok-123"), std::string::npos);
    EXPECT_NE(log.Text().find("Received a new message from: studio"), std::string::npos);
    // Starting alone plans no reminder, so an entry here could only come from a handler.
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(Reminders, ALaterCopyGoesAndTheFirstStaysTheInstance) {
    auto& first = Start(6);
    Runtime().CreateObject("NotificationScheduler").Add<NotificationScheduler>();
    Frames(2);
    // Compares addresses: the instance must still be the first object, not a copy that took its
    // place.
    EXPECT_EQ(NotificationScheduler::instance, &first);
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(device.calls, std::vector<std::string>{"Schedule 1"}) << "one reminder, not one per copy";
    EXPECT_EQ(push.tokenHandlers.size(), 1u);
}

TEST_F(Reminders, CancelAllEmptiesTheDevice) {
    auto& scheduler = Start(6);
    scheduler.StartNotif();
    scheduler.CancelAll();
    EXPECT_TRUE(device.pending.empty());
    EXPECT_EQ(device.calls.back(), "CancelAll");
}

// The game itself: the reminders of start-up, of the wheel, and the word a left level names.
class GameReminders : public testing::Test {
protected:
    // Written before a scene loads, so that start-up and the menu already see a level just above
    // the threshold.
    GameReminders() {
        game.Prefs().SetInt(Constants::tutorial, 3);
        game.Prefs().SetInt(Constants::userLevel, 6);
        game.Prefs().SetInt(Constants::notifyMinLevel, 5);
    }
    // Opens a level from the menu as the menu does, then goes back to the menu.
    void PlayAndLeave(GameMode mode, const std::function<void()>& onBoard = {}) {
        // The callback runs while the board is open. Changes to the words have to be made there,
        // because the word for the reminder is picked when the level is left.
        SceneNavigation::ToGameScene(mode);
        Until(Constants::gameSceneName);
        game.Advance(1.0);
        if (onBoard) onBoard();
        SceneNavigation::ToMainMenu();
        Until(Constants::mainSceneName);
    }
    void Until(const std::string& scene) {
        // Gives the scene change at most 120 frames, so a scene that never comes fails the test
        // instead of hanging it. A failed ASSERT leaves just this helper, not the test that called
        // it.
        for (int i = 0; i < 120 && game.Runtime().ActiveSceneName() != scene; ++i) game.Frames(1);
        ASSERT_EQ(game.Runtime().ActiveSceneName(), scene);
        game.Frames(2);
    }
    // The list is a copy, but its pointers lead to the words on the open board, so writing through
    // them changes the game. Do not keep them after the level is left.
    std::vector<std::pair<std::u16string, WordContainerData*>> Words() {
        return game.Get<CreateWordObjects>()->wordContainers;
    }
    // Returns a reference, so a test can plant a word as well as read one. A scene must have been
    // loaded, or there is no instance.
    std::u16string& Answer() { return NotificationScheduler::instance->answer; }

    GameHarness game;
};

TEST_F(GameReminders, StartUpAboveTheReminderLevelSchedulesTheDayAndTheLongAbsence) {
    game.Load("LoadingScene");
    EXPECT_EQ(game.notifications.calls,
              (std::vector<std::string>{"Cancel 0", "Cancel 1", "Cancel 2", "Schedule 0", "Schedule 2"}));
}

TEST_F(GameReminders, StartUpAtTheReminderLevelSchedulesNothing) {
    // Replaces the 6 from the fixture before loading, which puts the level exactly on the
    // threshold.
    game.Prefs().SetInt(Constants::userLevel, 5);
    game.Load("LoadingScene");
    game.Advance(6.0);  // on to the menu
    game.Runtime().SendApplicationPause(true);
    EXPECT_TRUE(game.notifications.calls.empty());
}

TEST_F(GameReminders, TheMenusWheelPlansTheGiftReminder) {
    game.Load("MainMenuScene");
    auto* wheel = game.Runtime().FindInActiveScene<WheelController>(true);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->dailyNotification);
    // Calls the hook that the menu connected, without a spin. Loading the menu directly skips the
    // start-up reminders, so the record holds the gift's two calls alone.
    wheel->dailyNotification();
    ASSERT_NE(game.notifications.Pending(10), nullptr);
    EXPECT_EQ(game.notifications.calls, (std::vector<std::string>{"Cancel 0", "Schedule 10"}));
}

// The whole road: start-up plans the day and the long absence, then the spin the menu offers pays a
// gift and the gift reminder takes the day's place while the long absence stays.
TEST_F(GameReminders, AWheelGiftAfterStartUpReplacesTheDayReminderAndKeepsTheLongAbsence) {
    game.Prefs().SetInt("DailyWheelCount", 1);
    game.Load("LoadingScene");
    game.Advance(6.0);  // through the loading screen
    Until(Constants::mainSceneName);
    game.Advance(0.5);
    auto* wheel = game.Get<WheelController>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(game.Press("PanelCanvas/WheelPanel/TurnButton"));
    // Waits for the wheel to come to rest and then for the gift to be paid, since the reminder
    // comes with the gift and not with the button.
    game.Advance(wheel->duration + 2.5);
    EXPECT_EQ(game.notifications.calls,
              (std::vector<std::string>{"Cancel 0", "Cancel 1", "Cancel 2", "Schedule 0", "Schedule 2",
                                        "Cancel 0", "Schedule 10"}));
    std::vector<int> pending;
    for (const auto& n : game.notifications.pending) pending.push_back(n.id);
    // The order follows from the replacement: 0 was removed, 2 stayed where it was and 10 was
    // added at the end.
    EXPECT_EQ(pending, (std::vector<int>{2, 10}));
    EXPECT_DOUBLE_EQ(game.notifications.Pending(10)->fireAfterSeconds, 24 * kHour);
}

TEST_F(GameReminders, LeavingAClassicLevelNamesItsFirstUnsolvedWordInGridOrder) {
    game.Load("MainMenuScene");
    std::u16string second;
    PlayAndLeave(GameMode::Classic, [&] {
        auto words = Words();
        // Inside the lambda a failed ASSERT leaves only the lambda. The level is then left as it
        // is, "second" stays empty and the test carries on.
        ASSERT_GE(words.size(), 3u);
        words[0].second->isSolved = true;  // found already: the reminder names the next one
        // The text is copied out, because the container belongs to the board and is gone once the
        // menu is back.
        second = words[1].second->containerText;
    });
    EXPECT_EQ(Answer(), second);
    game.Runtime().SendApplicationPause(true);
    ASSERT_NE(game.notifications.Pending(1), nullptr);
    std::string expected = Localization::Get("Notifications/FirstChar");
    expected.replace(expected.find('*'), 1, engine::Utf16ToUtf8(second));
    EXPECT_EQ(game.notifications.Pending(1)->body, expected);
    EXPECT_EQ(game.notifications.Pending(1)->fireAfterSeconds, 48 * kHour);
}

TEST_F(GameReminders, LeavingAReplayedLevelForgetsTheWord) {
    game.Load("MainMenuScene");
    Answer() = u"ESKİ";
    LevelManager::instance->temporaryLevel = 2;
    // A replayed level does not merely leave the word alone: the one planted above is cleared, and
    // the next pause falls back to a general text.
    LevelManager::instance->isTemporary = true;  // as the level map opens a finished level
    PlayAndLeave(GameMode::Classic);
    EXPECT_TRUE(Answer().empty());
    game.Runtime().SendApplicationPause(true);
    ASSERT_NE(game.notifications.Pending(1), nullptr);
    EXPECT_TRUE(Translations(kGeneral48).contains(game.notifications.Pending(1)->body));
}

TEST_F(GameReminders, LeavingADailyPuzzleKeepsTheWordOfTheLastClassicLevel) {
    game.Load("MainMenuScene");
    Answer() = u"ESKİ";
    // The daily puzzle has unsolved words too, but leaving it writes nothing, so the word planted
    // above survives.
    PlayAndLeave(GameMode::DailyGame);
    EXPECT_EQ(Answer(), u"ESKİ");
}

TEST_F(GameReminders, LeavingAFinishedGridKeepsTheWordNamedBefore) {
    game.Load("MainMenuScene");
    Answer() = u"ESKİ";
    PlayAndLeave(GameMode::Classic, [&] {
        // With every word solved there is none to name, and the old word is kept and not cleared
        // as after a replay. Looping over a copied list is enough here, since the flag is set
        // through the pointer.
        for (auto& [text, word] : Words()) word->isSolved = true;
    });
    EXPECT_EQ(Answer(), u"ESKİ");
}

TEST_F(GameReminders, BelowTheReminderLevelTheWordIsLeftAlone) {
    // The board is full of unsolved words, so the level alone keeps the planted word from being
    // replaced.
    game.Prefs().SetInt(Constants::userLevel, 4);
    game.Load("MainMenuScene");
    Answer() = u"ESKİ";
    PlayAndLeave(GameMode::Classic);
    EXPECT_EQ(Answer(), u"ESKİ");
}

}  // namespace
