/*
 * Loads scenes into a headless runtime and checks which screen events reach the analytics record,
 * together with the DailySceneFirstEnter preference that gates the daily report. Each registered
 * scene holds just an EventManager and a SendAnalyticFromScene, so the Load inside Visit is what
 * sets off a report. The game mode is shared static state, while the recorder lives as long as the
 * fixture.
 */
#include "services/SendAnalyticFromScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/GameVisit.h"
#include "services/EventManager.h"
#include "support/EngineHarness.h"
#include "support/SentEvents.h"

namespace {

void Build(engine::Scene& scene) {
    scene.Create("EventManager").Add<EventManager>();
    scene.Create("SendAnalyticFromScene").Add<SendAnalyticFromScene>();
}

// Scenes of the game's names holding only the analytics.
class ScreenReports : public testing::Test, public test::EngineHarness {
protected:
    ScreenReports() {
        for (const char* name : {"LoadingScene", "MainMenuScene", "GameScene", "SplashScene"})
            Runtime().RegisterScene(name, &Build);
        GameVisit::gameMode = GameMode::Classic;
    }
    ~ScreenReports() override { GameVisit::gameMode = GameMode::Classic; }
    void Visit(const std::string& scene, GameMode mode = GameMode::Classic) {
        // The mode has to be in place before Load, which already runs the frames in which the
        // components start.
        GameVisit::gameMode = mode;
        Load(scene);
    }
    std::vector<std::string> Screens() const {
        std::vector<std::string> names;
        // The record also holds other kinds of event; keeping the order of sending lets a test
        // compare the whole sequence.
        for (const auto& e : sent_.Record().events)
            if (e.kind == "screen") names.push_back(e.name);
        return names;
    }
    test::SentEvents sent_;
};

TEST_F(ScreenReports, TheDailyPuzzlesAreReportedOncePerVisitOfTheMenu) {
    Visit("MainMenuScene");
    Visit("GameScene", GameMode::DailyGame);
    EXPECT_EQ(Prefs().GetInt("DailySceneFirstEnter"), 1);
    Visit("GameScene", GameMode::DailyGame);  // the next daily puzzle reloads the scene
    Visit("MainMenuScene");
    EXPECT_EQ(Prefs().GetInt("DailySceneFirstEnter"), 0);
    Visit("GameScene", GameMode::DailyGame);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"MainMenuScene", "DailyGameScene", "MainMenuScene",
                                                   "DailyGameScene"}));
}

TEST_F(ScreenReports, AClassicLevelIsReportedByTheStoredLevelEvenInAReplay) {
    Prefs().SetInt(Constants::userLevel, 12);
    Visit("GameScene");
    Visit("GameScene");  // a replayed level: the stored level still names the screen
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ClassicGameScene_12", "ClassicGameScene_12"}));
}

TEST_F(ScreenReports, TheDailyFlagLeftFromAnEarlierRunHoldsUntilTheMenu) {
    // The flag is set with no menu visit before it, so the daily scene finds it at 1 and stays
    // silent.
    Prefs().SetInt("DailySceneFirstEnter", 1);
    Visit("GameScene", GameMode::DailyGame);
    EXPECT_TRUE(Screens().empty());
}

TEST_F(ScreenReports, OtherScenesReportNothing) {
    Visit("LoadingScene");
    Visit("SplashScene");
    EXPECT_TRUE(Screens().empty());
    // HasKey also tells a key that was never written from one stored as 0.
    EXPECT_FALSE(Prefs().HasKey("DailySceneFirstEnter"));
}

}  // namespace
