/*
 * Pins how a difficulty score moves in steps, is clamped and stored, and is turned into a mode.
 * The first tests drive one component directly, without a scene: they set its word count and
 * score, call a method, then look at the field, the PlayerPrefs value or the mode. The later ones
 * write the preference first and then load scenes, so the component has to pick the score up by
 * itself. The mode is static and outlives any single test, so it is put back to Easy after use.
 */
#include "economy/GameDifficultyLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/DifficultyText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/EngineHarness.h"
#include "support/game/GameHarness.h"

using engine::PlayerPrefs;

namespace {

class GameDifficultyLevelTest : public testing::Test {
protected:
    // The mode is static, so without this reset a Normal or Hard left by one test would leak into
    // the next.
    void TearDown() override { GameDifficultyLevel::difficultyMode = GameDifficultyMode::Easy; }
    test::EngineHarness harness_;
    GameDifficultyLevel level_;
};

TEST_F(GameDifficultyLevelTest, StepsFollowTheLevelsWordCount) {
    struct Case {
        int words;
        void (GameDifficultyLevel::*op)();
        float start, end;
    };
    // The step shrinks or grows with the word count. A letter costs 1 at two words, 0.5 at three
    // and 0.25 at five; a word costs 3, 2 and 1 at two, four and nine words; a level up earns 2, 3
    // and 4 at zero, three and five.
    const Case cases[] = {
        {0, &GameDifficultyLevel::TakeALetter, 20, 19},    {2, &GameDifficultyLevel::TakeALetter, 20, 19},
        {3, &GameDifficultyLevel::TakeALetter, 20, 19.5f}, {5, &GameDifficultyLevel::TakeALetter, 20, 19.75f},
        {2, &GameDifficultyLevel::TakeAWord, 20, 17},      {4, &GameDifficultyLevel::TakeAWord, 20, 18},
        {9, &GameDifficultyLevel::TakeAWord, 20, 19},      {0, &GameDifficultyLevel::LevelUp, 20, 22},
        {3, &GameDifficultyLevel::LevelUp, 20, 23},        {5, &GameDifficultyLevel::LevelUp, 20, 24},
    };
    for (const Case& c : cases) {
        level_.wordCount = c.words;
        level_.difficultyPoint = c.start;
        (level_.*c.op)();
        EXPECT_FLOAT_EQ(level_.difficultyPoint, c.end) << c.words << " words";
        // The field and the stored value must agree after each operation, so no separate save call
        // is needed.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DifficultyPoint"), c.end);
    }
}

TEST_F(GameDifficultyLevelTest, ScoreIsClampedBeforeItIsStored) {
    level_.wordCount = 2;
    // 0.5 minus the three points a word costs at two words would be -2.5, so the score has to stop
    // at 0.
    level_.difficultyPoint = 0.5f;
    level_.TakeAWord();
    EXPECT_EQ(level_.difficultyPoint, 0.0f);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetFloat("DifficultyPoint", -1), 0.0f);
    level_.wordCount = 6;
    // At six words a level up would carry 39 past the upper limit, so 40 is what must reach the
    // store.
    level_.difficultyPoint = 39;
    level_.LevelUp();
    EXPECT_EQ(PlayerPrefs::GetFloat("DifficultyPoint"), 40.0f);
    // Out-of-range values put straight into the field are also limited when SetDifficultyPoint
    // stores them.
    for (const auto& [raw, stored] : {std::pair{41.0f, 40.0f}, std::pair{-3.0f, 0.0f}}) {
        level_.difficultyPoint = raw;
        level_.SetDifficultyPoint();
        EXPECT_EQ(PlayerPrefs::GetFloat("DifficultyPoint"), stored);
    }
}

TEST_F(GameDifficultyLevelTest, ModeThresholds) {
    // Lower bounds are inclusive: 10 is already Normal and 30 already Hard. 9.75 is one smallest
    // letter step below 10 and must still be Easy.
    const std::pair<float, GameDifficultyMode> cases[] = {
        {0, GameDifficultyMode::Easy},    {9.75f, GameDifficultyMode::Easy},
        {10, GameDifficultyMode::Normal}, {29.9f, GameDifficultyMode::Normal},
        {30, GameDifficultyMode::Hard},   {40, GameDifficultyMode::Hard},
    };
    for (const auto& [score, mode] : cases) {
        level_.difficultyPoint = score;
        level_.SetDifficultyMode();
        EXPECT_EQ(GameDifficultyLevel::difficultyMode, mode) << score;
    }
}

TEST_F(GameDifficultyLevelTest, FiveAndEightLevelUpsOnBigLevelsReachNormalAndHard) {
    level_.wordCount = 5;
    // At five words each level up adds 4, so five of them give 20, inside Normal, and three more
    // give 32, past the 30 where Hard begins.
    for (int i = 0; i < 5; ++i) level_.LevelUp();
    EXPECT_EQ(GameDifficultyLevel::ModeFor(level_.difficultyPoint), GameDifficultyMode::Normal);
    for (int i = 0; i < 3; ++i) level_.LevelUp();
    EXPECT_FLOAT_EQ(level_.difficultyPoint, 32);
    EXPECT_EQ(GameDifficultyLevel::ModeFor(level_.difficultyPoint), GameDifficultyMode::Hard);
}

TEST_F(GameDifficultyLevelTest, HintDuringALevelKeepsThatLevelsMode) {
    level_.difficultyPoint = 11;
    level_.SetDifficultyMode();
    level_.wordCount = 2;
    // Taking a word drops the score from 11 to 8, which is in the Easy range. The mode stays
    // Normal because it changes when SetDifficultyMode is called, not when the score does.
    level_.TakeAWord();
    EXPECT_EQ(GameDifficultyLevel::difficultyMode, GameDifficultyMode::Normal);
}

TEST_F(GameDifficultyLevelTest, StartReadsTheStoredScoreAndTheLabelShowsTheMode) {
    // The preference has to be written before the scene loads, since the component reads it while
    // starting.
    PlayerPrefs::SetFloat("DifficultyPoint", 31);
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) {
        s.Create("Difficulty").Add<GameDifficultyLevel>();
        auto& label = s.Create("Label");
        label.Add<DifficultyText>().difficultyText = &label.Add<engine::Text>();
    });
    // A score of 31 would count as Hard, so a label reading "Normal" proves that it shows the
    // static mode and does not work one out from the score.
    GameDifficultyLevel::difficultyMode = GameDifficultyMode::Normal;
    harness_.Load("S");
    ASSERT_NE(GameDifficultyLevel::instance, nullptr);
    EXPECT_FLOAT_EQ(GameDifficultyLevel::instance->difficultyPoint, 31);
    EXPECT_EQ(harness_.Find("Label")->Get<engine::Text>()->text, "Normal");
}

}  // namespace

// Whatever scene a run starts with, the first game scene cuts by the stored score: the bot and the
// driver start on the game scene directly, the player through the splash and the menu.
struct StartOrder {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // characters valid in an identifier.
    const char* name;
    std::vector<const char*> scenes;  // loaded in turn, the game scene last
};

class ModeInEveryStartOrder : public testing::TestWithParam<StartOrder> {};

TEST_P(ModeInEveryStartOrder, ComesFromTheStoredScore) {
    // Neither score gives Easy, the value set before loading, so a mode that was never computed
    // cannot pass by luck.
    for (const auto& [score, mode] :
         {std::pair{35.0f, GameDifficultyMode::Hard}, std::pair{15.0f, GameDifficultyMode::Normal}}) {
        // A new harness for each score keeps scenes and preferences of the first pass out of the
        // second.
        GameHarness game;
        game.Prefs().SetInt("Tutorial", 3);
        game.Prefs().SetFloat("DifficultyPoint", score);
        // The static mode is not part of the harness, so it is reset by hand before the scenes
        // load and again after the check.
        GameDifficultyLevel::difficultyMode = GameDifficultyMode::Easy;
        for (const char* scene : GetParam().scenes) game.Load(scene);
        EXPECT_EQ(GameDifficultyLevel::difficultyMode, mode) << score;
        GameDifficultyLevel::difficultyMode = GameDifficultyMode::Easy;
    }
}

INSTANTIATE_TEST_SUITE_P(GameDifficultyLevel, ModeInEveryStartOrder,
                         testing::Values(StartOrder{"GameSceneFirst", {"GameScene"}},
                                         StartOrder{"MenuThenGame", {"MainMenuScene", "GameScene"}},
                                         StartOrder{"LoadingThenGame", {"LoadingScene", "GameScene"}}),
                         [](const testing::TestParamInfo<StartOrder>& info) {
                             return std::string(info.param.name);
                         });
