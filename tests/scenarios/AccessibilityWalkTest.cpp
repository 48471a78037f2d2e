// Every scene of the game in both languages, read as the player sees it: each text stands out from
// what lies behind it, and the English game shows no Turkish outside the level's own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "content/ComfortOptions.h"
#include "content/Constants.h"
#include "platform/data/Json.h"
#include "platform/data/Localization.h"
#include "platform/render/OffscreenRenderer.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneWalk.h"

namespace {

using test::ShownText;

// Text at least 24 dp tall (72 design pixels on the 1080-wide design) reads at 3:1, smaller at 4.5:1.
constexpr float kLargeTextPx = 72;
double NeededContrast(const ShownText& t) {
    return t.heightPx >= kLargeTextPx ? 3.0 : 4.5;
}

// Letters only Turkish writes among the game's two languages. Ç, Ö and Ü also appear in English
// loanwords, but nothing of ours needs them, so an English screen shows none of these.
bool HasTurkishLetters(const std::string& text) {
    for (const char* letter : {"Ç", "ç", "Ğ", "ğ", "İ", "ı", "Ö", "ö", "Ş", "ş", "Ü", "ü"})
        if (text.find(letter) != std::string::npos) return true;
    return false;
}

// The level's own words: the grid's letters, the bubbles, what the player typed and the category.
bool IsLevelWord(const ShownText& t) {
    for (const char* part : {"WordCell", "CircleWordObject", "InputText", "CategoryText"})
        if (t.path.find(part) != std::string::npos) return true;
    return false;
}

std::string Hex(engine::Color c) {
    char buffer[8];
    auto byte = [](float v) { return static_cast<int>(engine::Clamp01(v) * 255 + 0.5f); };
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

struct Stop {
    std::string language;
    const test::WalkStop* stop;
    bool comfort = false;  // colour-blind palettes, reduced motion and larger text all on
};

void PrintTo(const Stop& s, std::ostream* os) {
    *os << s.language << "/" << s.stop->name << (s.comfort ? "/comfort" : "");
}

class AccessibilityWalk : public testing::TestWithParam<Stop> {
protected:
    void SetUp() override {
        // The shipped tables, whatever an earlier test of the process pointed the phrases at.
        engine::Localization::SetRoot(std::filesystem::path(TESS_ASSETS_DIR) / "Localization");
        game_.Prefs().SetString(Constants::langCode, GetParam().language);
        if (GetParam().comfort)
            for (const std::string& key : {ComfortOptions::colorBlindKey, ComfortOptions::reducedMotionKey,
                                           ComfortOptions::largeTextKey})
                game_.Prefs().SetInt(key, 1);
        ASSERT_TRUE(engine::Localization::SetLanguage(GetParam().language));
        GetParam().stop->open(game_);
        texts_ = test::ShownTexts(game_.Runtime());
    }
    void TearDown() override {
        GameController::gameMode = GameMode::Classic;
        engine::Localization::SetLanguage("TR");
    }

    GameHarness game_;
    std::vector<ShownText> texts_;
};

TEST_P(AccessibilityWalk, EveryTextStandsOutFromWhatIsBehindIt) {
    EXPECT_FALSE(texts_.empty()) << "nothing to read on this screen";
    for (const ShownText& t : texts_) {
        const double ratio = test::ContrastRatio(t.ink, t.behind);
        EXPECT_GE(ratio, NeededContrast(t)) << t.path << " \"" << t.text << "\": " << Hex(t.ink) << " on "
                                            << Hex(t.behind) << ", " << t.heightPx << " px";
    }
}

TEST_P(AccessibilityWalk, TheEnglishGameShowsNoTurkishOutsideTheLevelsWords) {
    if (GetParam().language != "EN") GTEST_SKIP() << "Turkish is the game's own language";
    for (const ShownText& t : texts_)
        if (!IsLevelWord(t)) {
            EXPECT_FALSE(HasTurkishLetters(t.text)) << t.path << " \"" << t.text << "\"";
        }
}

std::vector<Stop> AllStops() {
    std::vector<Stop> stops;
    for (bool comfort : {false, true})
        for (const char* language : {"TR", "EN"})
            for (const test::WalkStop& stop : test::WalkStops()) stops.push_back({language, &stop, comfort});
    return stops;
}

INSTANTIATE_TEST_SUITE_P(Game, AccessibilityWalk, testing::ValuesIn(AllStops()),
                         [](const testing::TestParamInfo<Stop>& info) {
                             return info.param.language + "_" + info.param.stop->name +
                                    (info.param.comfort ? "_Comfort" : "");
                         });

// A phrase one table lacks shows the other language's fallback (or its bare name) on that screen.
TEST(PhraseTables, BothLanguagesTranslateTheSamePhrases) {
    auto names = [](const char* language) {
        std::ifstream file(std::string(TESS_ASSETS_DIR) + "/Localization/" + language + ".json");
        const engine::Json table = engine::Json::parse(file);
        std::vector<std::string> out;
        for (const auto& [name, text] : table.items()) {
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << language << " " << name;
            out.push_back(name);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names("TR"), names("EN"));
}

// Each popup that celebrates throws its confetti behind its card, never over its words.
class Confetti : public testing::TestWithParam<const char*> {};

TEST_P(Confetti, FallsBehindThePopupsWords) {
    const std::string popup = std::string("CelebrationCanvas/") + GetParam();
    const auto& stops = test::WalkStops();
    const auto stop = std::find_if(stops.begin(), stops.end(),
                                   [&](const test::WalkStop& s) { return s.name == GetParam(); });
    ASSERT_NE(stop, stops.end());
    GameHarness game;
    stop->open(game);
    std::size_t lastPiece = 0, pieces = 0;
    for (const test::DrawnPicture& p : test::DrawnPictures(game.Runtime()))
        if (p.path.rfind(popup + "/", 0) == 0 && p.path.find("/Piece") != std::string::npos && p.alpha > 0) {
            lastPiece = std::max(lastPiece, p.sequence);
            ++pieces;
        }
    EXPECT_GT(pieces, 0u) << "no confetti over " << popup;
    std::size_t words = 0;
    for (const ShownText& t : test::ShownTexts(game.Runtime())) {
        if (t.path.rfind(popup + "/", 0) != 0) continue;
        ++words;
        EXPECT_GT(t.sequence, lastPiece) << t.path << " \"" << t.text << "\" is drawn under the confetti";
    }
    EXPECT_GT(words, 0u);
}

INSTANTIATE_TEST_SUITE_P(Popups, Confetti,
                         testing::Values("InnerCategoryPopup", "CategoryPopup", "GameOverPopup",
                                         "DailyGamePopup"));

// Not a check: pictures of the walk for looking at (run with --gtest_also_run_disabled_tests; the folder
// is $TESS_SHOT_DIR, else "tessaroon-shots" in the temporary folder). Each screen is taken as a new
// player finds it and again with sound, music and every comfort option on ("_comfort").
TEST(AccessibilityShots, DISABLED_SavesTheMenuOptionsLevelMapAndGameInBothLanguages) {
    const char* env = std::getenv("TESS_SHOT_DIR");
    const std::filesystem::path dir = env ? env : std::filesystem::temp_directory_path() / "tessaroon-shots";
    std::filesystem::create_directories(dir);
    for (const char* language : {"TR", "EN"})
        for (bool comfort : {false, true})
            for (const test::WalkStop& stop : test::WalkStops()) {
                static const std::set<std::string> kShown{
                    "Menu", "MenuDailyDoneToday", "MenuBeforeTheLessons", "Options", "LevelMap", "Game"};
                if (!kShown.contains(stop.name)) continue;
                GameHarness game;
                game.Prefs().SetString(Constants::langCode, language);
                if (comfort) {
                    game.Prefs().SetInt(Constants::soundVolume, 1);
                    game.Prefs().SetInt(Constants::musicVolume, 1);
                    for (const std::string& key :
                         {ComfortOptions::colorBlindKey, ComfortOptions::reducedMotionKey,
                          ComfortOptions::largeTextKey})
                        game.Prefs().SetInt(key, 1);
                }
                ASSERT_TRUE(engine::Localization::SetLanguage(language));
                stop.open(game);
                engine::OffscreenRenderer shot(1080, 1920);
                ASSERT_TRUE(shot.Ok());
                shot.DrawFrame(game.Runtime());
                const std::string name =
                    std::string(language) + "_" + stop.name + (comfort ? "_comfort" : "");
                EXPECT_TRUE(shot.SaveScreenshot(dir / (name + ".png")));
                GameController::gameMode = GameMode::Classic;
            }
    engine::Localization::SetLanguage("TR");
}

// The measure itself, on colours whose ratios are known: the extremes, the palette's worst pair
// the eye still reads, and a pair that only looks different.
TEST(ContrastRatio, FollowsTheRelativeLuminanceFormula) {
    using engine::Color;
    EXPECT_NEAR(test::ContrastRatio(Color::White(), Color::Black()), 21.0, 1e-9);
    EXPECT_NEAR(test::ContrastRatio(Color::Black(), Color::White()), 21.0, 1e-9);
    EXPECT_NEAR(test::ContrastRatio(Color::Hex(0x777777), Color::White()), 4.48, 0.01);
    EXPECT_NEAR(test::ContrastRatio(Color::Hex(0xff0000), Color::Hex(0x00ff00)), 2.91, 0.01);
    EXPECT_NEAR(test::ContrastRatio(Color::Hex(0x5b74e8), Color::Hex(0x5b74e8)), 1.0, 1e-9);
}

}  // namespace
