// Every screen of the game in both languages, as a player meets it: each tappable thing (every
// button, every bubble in play) reaches at least a fingertip of 48 dp (144 design px) in the
// scene's own description, and the real tap path agrees: a finger just inside that reach on each
// side of a button or a bubble presses it, unless something whose centre is nearer takes the tap.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "board/GameController.h"
#include "platform/input/BackHandler.h"
#include "platform/input/TapTargets.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIDispatcher.h"
#include "screens/MenuController.h"
#include "support/game/GameHarness.h"

namespace {

constexpr float kFingertip = 144;             // design px
// 144 / 2 - 1 = 71 px from the centre, one pixel inside the required edge.
constexpr float kProbe = kFingertip / 2 - 1;  // just inside the reach on each side

// The name becomes part of the test's name, so it must be unique and made of letters and digits;
// open must leave the screen ready to be measured.
struct Screen {
    const char* name;
    std::function<void(GameHarness&)> open;
    // The splash and the loading screen are only looked at: nothing on them is tapped.
    bool tappable = true;
};

// The preferences are set before the scene loads, so the menu starts from them.
void Menu(GameHarness& game) {
    game.Prefs().SetInt("Tutorial", 3);
    game.Prefs().SetInt("UserLevel", 40);
    game.Load("MainMenuScene");
    game.Advance(1.0);
}

// The lambda keeps the bare pointer, so the button name must outlive it, as a string literal does.
// A failed ASSERT leaves only the lambda; the test body checks for that afterwards.
Screen MenuWith(const char* name, const char* button) {
    return {name, [button](GameHarness& game) {
                Menu(game);
                ASSERT_TRUE(game.Press(button));
                game.Advance(0.6);
            }};
}

// The mode is a static that outlives the harness, which is why the fixture's destructor puts it
// back.
Screen GameWith(const char* name, int tutorial, GameMode mode, int userLevel = 3) {
    return {name, [=](GameHarness& game) {
                game.Prefs().SetInt("Tutorial", tutorial);
                game.Prefs().SetInt("UserLevel", userLevel);
                game.Prefs().SetInt("DailyTargetUserLevel", 5);
                GameController::gameMode = mode;
                game.Seed(7);
                game.Load("GameScene");
                game.Advance(6.0);
            }};
}

const Screen kScreens[] = {
    {"Splash",
     [](GameHarness& game) {
         game.Load("SplashScene");
         game.Advance(0.5);
     },
     false},
    {"Loading",
     [](GameHarness& game) {
         game.Load("LoadingScene");
         game.Frames(3);
     },
     false},
    {"Menu", Menu},
    MenuWith("LevelMap", "LevelsButton"),
    {"LevelMapOpenTitle",
     [](GameHarness& game) {
         Menu(game);
         ASSERT_TRUE(game.Press("LevelsButton"));
         game.Advance(0.6);
         ASSERT_TRUE(game.Press("PanelCanvas/LevelPanel/TitleList/TitleRow1/Header"));
         game.Advance(1.0);
     }},
    MenuWith("Options", "OptionsButton"),
    MenuWith("Achievements", "AchievementsButton"),
    MenuWith("Wheel", "WheelButton"),
    {"InfoCard",
     [](GameHarness& game) {
         Menu(game);
         MenuController::showInfoPanel.Raise();
         game.Advance(0.6);
     }},
    {"DailyLockedNotice",
     [](GameHarness& game) {
         // Menu() is not used here because it would set Tutorial to 3 instead of 1.
         game.Prefs().SetInt("Tutorial", 1);
         game.Load("MainMenuScene");
         game.Advance(1.0);
         ASSERT_TRUE(game.Tap("DailyButton"));
         game.Advance(0.5);
     }},
    {"QuitQuestion",
     [](GameHarness& game) {
         Menu(game);
         ASSERT_TRUE(engine::BackHandler::HandleBack(game.Runtime()));
         game.Advance(0.5);
     }},
    GameWith("FirstLesson", 0, GameMode::Classic),
    GameWith("ClassicLevel", 3, GameMode::Classic),
    GameWith("DailyPuzzle", 3, GameMode::DailyGame),
    GameWith("EveryLevelDone", 3, GameMode::Classic, 1000000),
};

struct WalkCase {
    Screen screen;
    std::string lang;
};

// GoogleTest finds this by its name and argument type, and prints a case as "Menu/TR" instead of
// as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.screen.name << "/" << c.lang;
}

// Distance on the screen plane; the depth of b is ignored.
float Gap(engine::Vec2 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The harness is built anew for each case. The three checks only look and cast rays, without
// pressing anything, so each of them sees the screen as open left it.
class HitAreaWalk : public testing::TestWithParam<WalkCase> {
protected:
    // Without this reset, a DailyPuzzle case would leave its mode to whichever test runs next in
    // the process.
    ~HitAreaWalk() override { GameController::gameMode = GameMode::Classic; }

    // The sizes the QA driver reads.
    void CheckDescription(bool tappable) {
        int seen = 0;
        const nlohmann::ordered_json state = game.State();
        for (const auto& o : state["objects"]) {
            if (!o["active"].get<bool>()) continue;
            for (const char* kind : {"Button", "CircleWordObjectOnClick"}) {
                const auto& components = o["components"];
                if (!components.contains(kind)) continue;
                const auto& area = components[kind]["hitArea"];
                ASSERT_TRUE(area.is_array()) << o["path"] << " describes no hit area";
                const float w = area[0].get<float>(), h = area[1].get<float>();
                // Both sides must be zero to be skipped; an area of 0 by 150 still counts as seen
                // and fails on its width.
                if (w == 0 && h == 0) continue;  // shrunk to nothing: nothing to tap at all
                ++seen;
                EXPECT_GE(w, kFingertip) << o["path"].get<std::string>() << " is " << w << " px wide";
                EXPECT_GE(h, kFingertip) << o["path"].get<std::string>() << " is " << h << " px tall";
            }
        }
        if (tappable)
            EXPECT_GT(seen, 0) << "a screen without anything to tap";
        else
            EXPECT_EQ(seen, 0) << "a screen that is only looked at offers something to tap";
    }

    // The real dispatcher, just inside the reach of every button a finger can press now.
    void CheckButtons() {
        // A screen with no active dispatcher has no buttons to probe, so the check passes without
        // looking further.
        auto* ui = engine::UIDispatcher::Current();
        if (!ui || !ui->IsActiveAndEnabled()) return;
        for (engine::Button* button : game.Runtime().FindAllInActiveScene<engine::Button>()) {
            // A non-empty answer is the reason why the button cannot be pressed now.
            if (!engine::UIDispatcher::WhyNotPressable(*button).empty()) continue;
            const engine::Vec2 centre = button->HitRect().Center();
            // Only what the player can reach at all: a button under a panel or a popup is not.
            if (ui->Raycast({centre.x, centre.y, 0}).button != button) continue;
            // The probe is in design pixels while hit rectangles and rays are in world units.
            const float reach = engine::Canvas::DesignToWorld(kProbe);
            for (engine::Vec2 d : {engine::Vec2{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
                const engine::Vec3 p{centre.x + d.x, centre.y + d.y, 0};
                const engine::UIHit hit = ui->Raycast(p);
                // A button that was hit but refused the press still counts as the taker, so its
                // nearer centre can excuse the miss.
                const engine::Button* taker = hit.button ? hit.button : hit.refused;
                // Say a neighbour's centre lies 120 px to the right: the probe at 71 px is 49 px
                // from it, so the neighbour may take the tap. With the neighbour at 150 px the
                // distance is 79, and the tap must stay with this button. A tap that reaches no
                // button is never fair; the small margin absorbs rounding when both are equally
                // near.
                const bool fair =
                    taker == button || (taker && Gap(taker->HitRect().Center(), p) <= Gap(centre, p) + 1e-4f);
                EXPECT_TRUE(fair) << button->Owner().Path() << ": a tap " << kProbe << " px off its centre ("
                                  << d.x * 100 << ", " << d.y * 100 << ") goes to "
                                  << (taker         ? taker->Owner().Path()
                                      : hit.graphic ? "nothing, blocked by " + hit.graphic->Owner().Path()
                                                    : "nothing");
            }
        }
    }

    void CheckBubbles() {
        for (auto* circle : game.Runtime().FindAllInActiveScene<engine::CircleCollider2D>()) {
            const float r = engine::TapTargets::TapRadius(*circle);
            // A collider without a tap radius takes no taps, so it has no reach to check.
            if (r <= 0) continue;
            const engine::Vec3 c = circle->GetTransform().GetPosition();
            const float reach = engine::Canvas::DesignToWorld(kProbe);
            for (engine::Vec2 d : {engine::Vec2{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
                const engine::Vec3 p{c.x + d.x, c.y + d.y, 0};
                engine::SceneObject* hit = engine::TapTargets::ColliderAt(game.Runtime(), p);
                // The same nearest-centre rule as for buttons, measured from object positions. No
                // bubble is skipped for being covered at its centre: whatever lies over it must be
                // at least as near to each probe.
                const bool fair =
                    hit == &circle->Owner() ||
                    (hit && Gap({hit->GetTransform().GetPosition().x, hit->GetTransform().GetPosition().y},
                                p) <= Gap({c.x, c.y}, p) + 1e-4f);
                EXPECT_TRUE(fair) << circle->Owner().Path() << " misses a tap " << kProbe << " px off";
            }
        }
    }

    GameHarness game;
};

TEST_P(HitAreaWalk, EveryTappableThingReachesAFingertip) {
    // The language has to be stored before open loads the first scene, or the texts and their
    // layout could be those of another language.
    game.Prefs().SetString("LangCode", GetParam().lang);
    GetParam().screen.open(game);
    // A failed ASSERT inside open returns from that function only. Without this line the checks
    // would go on to measure whatever screen happened to be showing.
    if (HasFatalFailure()) return;
    CheckDescription(GetParam().screen.tappable);
    CheckButtons();
    CheckBubbles();
}

// Each screen is copied into its case once per language: 15 screens in two languages give 30
// cases.
std::vector<WalkCase> AllCases() {
    std::vector<WalkCase> cases;
    for (const char* lang : {"TR", "EN"})
        for (const Screen& s : kScreens) cases.push_back({s, lang});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, HitAreaWalk, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // "Menu_TR" here and not the slash that PrintTo uses.
                             return std::string(info.param.screen.name) + "_" + info.param.lang;
                         });

}  // namespace
