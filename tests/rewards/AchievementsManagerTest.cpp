/*
 * Runs the achievement manager inside a loaded test scene and checks how events turn into
 * progress, waiting awards, stars and a saved record. Scene tests call Start(), raise events on
 * the manager singleton and read the resulting Achievement objects back by id. State outlives a
 * run only through the PlayerPrefs string "Achievements", so a test that needs an earlier record
 * writes it before Start(). The final test needs no scene and feeds JSON straight to
 * ReadAchievementInfos.
 */
#include "rewards/AchievementsManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BudgetManager.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/SaveAchievement.h"
#include "services/EventManager.h"
#include "support/EngineHarness.h"
#include "support/SentEvents.h"

namespace {

// Titles are generated to match the number of targets, but awards are taken as given. A caller
// that passes other than three targets must pass as many awards too, or the stars and their awards
// no longer line up. The id "words" alone gives "words/Title0" to "words/Title2" with targets 10,
// 50 and 100.
AchievementInfo Info(AchievementType type, std::string id, std::vector<int> targets = {10, 50, 100},
                     std::vector<int> awards = {50, 100, 200}) {
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < targets.size(); ++i) titles.push_back(id + "/Title" + std::to_string(i));
    return {type, id, id + "/Desc", titles, targets, awards};
}

// The run's long-lived managers in a scene of their own, with one achievement per kind of event.
class Achievements : public testing::Test, public test::EngineHarness {
protected:
    // Tests call this themselves instead of leaving it to SetUp, which gives them room to store a
    // record first. The list is captured by value because the scene builder keeps its own copy
    // beyond this call's argument.
    void Start(std::vector<AchievementInfo> infos = Default()) {
        Runtime().RegisterScene("Rewards", [infos](engine::Scene& scene) {
            scene.Create("BudgetManager").Add<BudgetManager>();
            scene.Create("EventManager").Add<EventManager>();
            scene.Create("AchievementsManager").Add<AchievementsManager>().achievementsList = infos;
        });
        Load("Rewards");
    }
    static std::vector<AchievementInfo> Default() {
        return {Info(AchievementType::SolvingWord, "words"),
                Info(AchievementType::SolvingWordWithoutHint, "clean"),
                Info(AchievementType::UsingTakeALetter, "letters"),
                Info(AchievementType::UsingTakeAWord, "wordhints"),
                Info(AchievementType::RewardedVideo, "videos"),
                Info(AchievementType::DailyCrossword, "daily"),
                Info(AchievementType::WheelOfFortune, "wheel")};
    }
    // Dereferences the singleton without a check, so it must not be called before Start() has
    // loaded the scene.
    AchievementsManager& Manager() { return *AchievementsManager::instance; }
    // An unknown id marks the test as failed and yields the first achievement, so the caller still
    // gets a valid reference. That fallback needs a list that is not empty.
    Achievement& ById(const std::string& id) {
        for (auto& a : Manager().currentAchievementsList)
            if (a->achievementInfo->id == id) return *a;
        ADD_FAILURE() << id;
        return *Manager().currentAchievementsList.front();
    }
    int Progress(const std::string& id) { return ById(id).progress; }
    const test::SentEvents& Analytics() const { return analytics_; }
    test::SentEvents analytics_;
};

}  // namespace

// Each event feeds only the achievements of its type; a word without hints feeds both word kinds.
struct EventCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // gtest accepts there: no spaces or dashes.
    const char* name;
    // A pointer to member lets one test body raise each of the manager's event methods, as long as
    // they share this signature.
    void (AchievementsManager::*raise)(int);
    // Ids from Default() that must move to 1; an id left out is expected to stay at 0.
    std::vector<const char*> fed;
};

class AchievementEvents : public Achievements, public testing::WithParamInterface<EventCase> {};

TEST_P(AchievementEvents, FeedTheirTypesOnly) {
    Start();
    (Manager().*GetParam().raise)(1);
    // Walking the whole list, not just the fed ids, also catches an event that leaks into another
    // counter. For WordWithoutHint, "words" and "clean" must read 1 and the other five 0.
    for (const auto& a : Manager().currentAchievementsList) {
        const std::string& id = a->achievementInfo->id;
        const bool fed = std::find(GetParam().fed.begin(), GetParam().fed.end(), id) != GetParam().fed.end();
        EXPECT_EQ(a->progress, fed ? 1 : 0) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, AchievementEvents,
    testing::Values(EventCase{"WordWithHint", &AchievementsManager::SolvingWord, {"words"}},
                    EventCase{
                        "WordWithoutHint", &AchievementsManager::SolvingWordWithoutHint, {"words", "clean"}},
                    EventCase{"LetterHint", &AchievementsManager::UsingTakeALetter, {"letters"}},
                    EventCase{"WordHint", &AchievementsManager::UsingTakeAWord, {"wordhints"}},
                    EventCase{"Video", &AchievementsManager::WatchingRewardedVideo, {"videos"}},
                    EventCase{"DailyRun", &AchievementsManager::DailyCrosswordSolve, {"daily"}},
                    EventCase{"Wheel", &AchievementsManager::UsingWheelOfFortune, {"wheel"}}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST_F(Achievements, RegistersEachRunningAchievementWithTheSubjectsOfItsType) {
    Start();
    AchievementsManager& m = Manager();
    EXPECT_TRUE(m.solvingWord.Has(ById("words")));
    EXPECT_TRUE(m.solvingWordWithoutHint.Has(ById("words")));
    // Has() would not reveal a double registration or an extra observer, but the counts do. The
    // subject for words without hints holds "words" and "clean", hence 2.
    EXPECT_EQ(m.solvingWord.ObserverCount(), 1u);
    EXPECT_EQ(m.solvingWordWithoutHint.ObserverCount(), 2u);
    for (const Subject* s : {&m.usingTakeALetter, &m.usingTakeAWord, &m.watchingRewardedVideo,
                             &m.dailyCrossword, &m.usingWheelOfFortune})
        EXPECT_EQ(s->ObserverCount(), 1u);
}

TEST_F(Achievements, ReachingATargetWaitsAndReportsOncePerWait) {
    Start();
    // Nine words stop one short of the first target of 10, which pins the boundary: the tenth has
    // to be the one that triggers.
    for (int i = 0; i < 9; ++i) Manager().SolvingWord(1);
    EXPECT_FALSE(ById("words").canCollect);
    EXPECT_EQ(Analytics().Count("SendAchievementLog"), 0);
    Manager().SolvingWord(1);  // exactly the target
    EXPECT_TRUE(ById("words").canCollect);
    EXPECT_EQ(Analytics().Count("SendAchievementLog"), 1);
    EXPECT_EQ(Analytics().Last("SendAchievementLog"), (std::vector<int>{0, 0}));
    // Counting goes on during a wait, from 10 to 13, yet sendEvent is already set, so the log is
    // not sent a second time. The percent is then 13 / 10 = 1.3.
    for (int i = 0; i < 3; ++i) Manager().SolvingWord(1);
    EXPECT_EQ(Progress("words"), 13);
    EXPECT_EQ(Analytics().Count("SendAchievementLog"), 1);
    EXPECT_FLOAT_EQ(ById("words").GetProgressPercent(), 1.3f);  // not clamped while it waits
}

// The excess over a collected target counts toward the next star; the last star fills the bar and
// ends the counting.
TEST_F(Achievements, CollectingCarriesTheExcessAndTheLastStarFinishes) {
    Start();
    Achievement& a = ById("words");
    for (int i = 0; i < 25; ++i) Manager().SolvingWord(1);
    // Collecting subtracts the target just met: 25 - 10 = 15. That is below the next target of 50,
    // so nothing waits any more.
    a.UpdateStarLevel();
    EXPECT_EQ(a.starLevel, 1);
    EXPECT_EQ(a.progress, 15);
    EXPECT_FALSE(a.canCollect);

    // The carried count already meets the next target: collectable at once, but the event of the
    // new wait goes out only at the next notification, once the collection cleared sendEvent.
    a.progress = 60;
    // Assigning progress directly notifies nobody, so CheckProgress has to be called for
    // canCollect to follow. Collecting then leaves 60 - 50 = 10.
    a.CheckProgress();
    EXPECT_TRUE(a.canCollect);
    a.UpdateStarLevel();
    EXPECT_EQ(a.starLevel, 2);
    EXPECT_EQ(a.progress, 10);
    // At the last target nothing is subtracted: progress stays at 100 and starLevel at 2, the
    // index of the last of three stars, with isFinished marking the end.
    a.progress = 100;
    a.CheckProgress();
    a.UpdateStarLevel();
    EXPECT_TRUE(a.isFinished);
    EXPECT_EQ(a.starLevel, 2);
    EXPECT_EQ(a.progress, 100);
    // Both events are raised because an unfinished "words" observes both subjects; neither may
    // move a finished count.
    Manager().SolvingWord(1);
    Manager().SolvingWordWithoutHint(1);
    EXPECT_EQ(a.progress, 100);
}

TEST_F(Achievements, CountsNeverWrap) {
    Start();
    Achievement& a = ById("daily");
    // The first event reaches the largest int exactly. Adding once more would be signed overflow,
    // which is undefined in C++, so the count has to stay at the maximum.
    a.progress = std::numeric_limits<int>::max() - 1;
    Manager().DailyCrosswordSolve(1);
    Manager().DailyCrosswordSolve(1);
    EXPECT_EQ(a.progress, std::numeric_limits<int>::max());
}

TEST_F(Achievements, CountsWaitingAwards) {
    Start();
    // Ten words without hints bring "words" and "clean" to their first target of 10 together. The
    // waiting count is read after CheckAwardsCanCollect has recounted.
    for (int i = 0; i < 10; ++i) Manager().SolvingWordWithoutHint(1);
    Manager().CheckAwardsCanCollect();
    EXPECT_EQ(Manager().waitingAwardCount, 2);  // both word kinds
}

TEST_F(Achievements, SavesOnPauseOnly) {
    Start();
    // Neither an event nor a resume, which is a pause event with false, writes the record.
    // Entering a pause does, and so does quitting, as the end of this test shows.
    Manager().UsingTakeALetter(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Achievements"), "");
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Achievements"), "");
    Runtime().SendApplicationPause(true);
    const std::string saved = engine::PlayerPrefs::GetString("Achievements");
    // The first 27 characters are exactly the opening brace, the quoted list name and its colon.
    // The saved text is compared literally here and below, so changing field names, field order or
    // spacing breaks this test.
    EXPECT_EQ(saved.substr(0, 27), R"({"saveAchievementInfoList":)");
    EXPECT_NE(saved.find(R"({"canCollect":false,"isCollected":false,"isFinished":false,"sendEvent":false,)"
                         R"("progress":1,"starLevel":0,"id":"letters"})"),
              std::string::npos)
        << saved;
    // No pause follows this second use, so finding progress 2 proves that quitting saves by
    // itself.
    Manager().UsingTakeALetter(1);
    Runtime().SendApplicationQuit();
    EXPECT_NE(
        engine::PlayerPrefs::GetString("Achievements").find(R"("progress":2,"starLevel":0,"id":"letters")"),
        std::string::npos);
}

TEST_F(Achievements, StateCarriesOverToTheNextRun) {
    Start();
    // Twelve uses against a target of 10, followed by one collection, leave star 1 with 2 carried
    // over.
    for (int i = 0; i < 12; ++i) Manager().UsingTakeAWord(1);
    ById("wordhints").UpdateStarLevel();
    Runtime().SendApplicationPause(true);

    // The next run reads the record afresh.
    Manager().LoadAchievementData();
    // Observers are added after loading because registration depends on the loaded state: finished
    // achievements are left out.
    Manager().AddingObservers();
    EXPECT_EQ(ById("wordhints").starLevel, 1);
    EXPECT_EQ(ById("wordhints").progress, 2);
    EXPECT_EQ(ById("words").progress, 0);
    // If registration had doubled, one event would take the count from 2 to 4. Reading 3 and a
    // single observer rules that out.
    Manager().UsingTakeAWord(1);
    EXPECT_EQ(ById("wordhints").progress, 3);
    EXPECT_EQ(Manager().usingTakeAWord.ObserverCount(), 1u);
}

// A record from an older set of achievements: matching ids keep their state, others are dropped at
// the next save, new ones start from zero. A finished achievement is not registered again.
TEST_F(Achievements, OlderRecordsKeepWhatStillMatches) {
    // The record has to be stored before Start(), since loading the scene is what reads it. It
    // holds no "wheel" entry and one id, "retired", that Default() does not know.
    Prefs().SetString(
        "Achievements",
        R"({"saveAchievementInfoList":[)"
        R"({"canCollect":false,"isCollected":false,"isFinished":false,"sendEvent":false,"progress":7,"starLevel":1,"id":"clean"},)"
        R"({"canCollect":true,"isCollected":false,"isFinished":false,"sendEvent":true,"progress":3,"starLevel":0,"id":"retired"},)"
        R"({"canCollect":false,"isCollected":true,"isFinished":true,"sendEvent":false,"progress":100,"starLevel":2,"id":"words"}]})");
    Start();
    EXPECT_EQ(ById("clean").progress, 7);
    EXPECT_EQ(ById("clean").starLevel, 1);
    EXPECT_TRUE(ById("words").isFinished);
    EXPECT_FALSE(Manager().solvingWord.Has(ById("words")));
    EXPECT_EQ(ById("wheel").progress, 0);
    Runtime().SendApplicationPause(true);
    const std::string saved = engine::PlayerPrefs::GetString("Achievements");
    EXPECT_EQ(saved.find("retired"), std::string::npos);
    SaveAchievement back;
    // Parsing the saved text back checks that the record is rewritten with one entry for each
    // current achievement, not just the two that matched.
    ASSERT_TRUE(engine::FromJson(saved, back));
    EXPECT_EQ(back.saveAchievementInfoList.size(), Default().size());
}

// A damaged record never costs the progress of the entries that can still be read.
struct DamagedCase {
    const char* name;
    const char* record;
    int cleanProgress;  // what the "clean" achievement keeps
    // Star index expected after loading, within 0 to 2 for the three targets that Default() sets.
    int cleanStar;
};

class DamagedAchievementRecord : public Achievements, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedAchievementRecord, KeepsWhatCanBeRead) {
    Prefs().SetString("Achievements", GetParam().record);
    Start();
    EXPECT_EQ(ById("clean").progress, GetParam().cleanProgress);
    EXPECT_EQ(ById("clean").starLevel, GetParam().cleanStar);
    EXPECT_EQ(ById("words").progress, 0);
    // One further event must add exactly 1, so the repaired achievement has to be registered and
    // unfinished, even at the last star.
    Manager().SolvingWordWithoutHint(1);  // and play goes on
    EXPECT_EQ(ById("clean").progress, GetParam().cleanProgress + 1);
}

// A macro, because adjacent string literals join only at compile time. The entry leaves out the
// boolean fields, so these cases also show that missing fields are accepted.
#define CLEAN R"({"progress":7,"starLevel":1,"id":"clean"})"
// Out-of-range numbers are pulled to the nearest valid value: star 9 becomes 2 while progress 7 is
// kept, and star -1 with progress -4 becomes 0 and 0. An unreadable "words" entry, such as 1e30
// that fits no int, ends at 0 without touching the "clean" entry after it.
INSTANTIATE_TEST_SUITE_P(
    Rewards, DamagedAchievementRecord,
    testing::Values(
        DamagedCase{"NotJson", "{\"saveAchievementInfoList\":[", 0, 0},
        DamagedCase{"NotARecord", "[1,2,3]", 0, 0},
        DamagedCase{"ListIsText", R"({"saveAchievementInfoList":"x"})", 0, 0},
        DamagedCase{"EmptyRecord", "{}", 0, 0},
        DamagedCase{"OtherEntryOfWrongType",
                    R"({"saveAchievementInfoList":[{"progress":"many","id":"words"},)" CLEAN "]}", 7, 1},
        DamagedCase{"OtherEntryNotAnObject", R"({"saveAchievementInfoList":[5,)" CLEAN "]}", 7, 1},
        DamagedCase{"NumberTooBig",
                    R"({"saveAchievementInfoList":[{"progress":1e30,"id":"words"},)" CLEAN "]}", 7, 1},
        DamagedCase{"StarPastTheLast",
                    R"({"saveAchievementInfoList":[{"progress":7,"starLevel":9,"id":"clean"}]})", 7, 2},
        DamagedCase{"NegativeStarAndProgress",
                    R"({"saveAchievementInfoList":[{"progress":-4,"starLevel":-1,"id":"clean"}]})", 0, 0}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });
#undef CLEAN

TEST(AchievementInfos, AnEntryThatCannotBePlayedIsLeftOut) {
    // Rejected are b for its unknown type, c for two targets against one title and award, the
    // second a for its repeated id, e for a zero target, f for having no stars, g for a text
    // target and h for a negative award.
    const auto infos = ReadAchievementInfos(R"({"achievements":[
        {"type":"SolvingWord","id":"a","achievementDesc":"d","achievementTitle":["t0","t1"],"targetPerLevel":[5,10],"awardPerLevel":[1,2]},
        {"type":"Juggling","id":"b","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[5],"awardPerLevel":[1]},
        {"type":"SolvingWord","id":"c","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[5,6],"awardPerLevel":[1]},
        {"type":"SolvingWord","id":"a","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[5],"awardPerLevel":[1]},
        {"type":"SolvingWord","id":"e","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[0],"awardPerLevel":[1]},
        {"type":"SolvingWord","id":"f","achievementDesc":"d","achievementTitle":[],"targetPerLevel":[],"awardPerLevel":[]},
        {"type":"WheelOfFortune","id":"g","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":["x"],"awardPerLevel":[1]},
        {"type":"WheelOfFortune","id":"h","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[3],"awardPerLevel":[-1]},
        {"type":"DailyCrossword","id":"i","achievementDesc":"d","achievementTitle":["t"],"targetPerLevel":[3],"awardPerLevel":[9]}]})");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].id, "a");
    // Two stars show that the first "a" was kept, as its duplicate has only one.
    EXPECT_EQ(infos[0].StarCount(), 2);
    EXPECT_EQ(infos[1].id, "i");
    EXPECT_EQ(infos[1].type, AchievementType::DailyCrossword);
    // Unparsable text and a list of the wrong type both give an empty result instead of an error.
    EXPECT_TRUE(ReadAchievementInfos("not json").empty());
    EXPECT_TRUE(ReadAchievementInfos(R"({"achievements":7})").empty());
}
