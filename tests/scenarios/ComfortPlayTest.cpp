// The comfort options on played levels: reduced motion holds the bubbles and the title still,
// shortens the flights and drops the confetti; colour-blind play marks found cells by more than
// colour; larger text grows the labels within their boxes and gives their sizes back when it goes off.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/SimulatedInput.h"
#include "board/CircleObjectPalette.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateCircleWordObjects.h"
#include "board/CreateWordObjects.h"
#include "board/InputManager.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "content/ComfortOptions.h"
#include "content/Constants.h"
#include "platform/core/Time.h"
#include "platform/data/Localization.h"
#include "platform/data/Text.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/qa/DriverHooks.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "screens/CelebrationParticles.h"
#include "screens/ComfortSwitch.h"
#include "screens/LargerText.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneWalk.h"

namespace {

// Screenshots when TESS_COMFORT_SHOTS names a folder (for looking at, not checked).
void Shot(GameHarness& game, const std::string& name) {
    const char* dir = std::getenv("TESS_COMFORT_SHOTS");
    if (!dir) return;
    engine::OffscreenRenderer shot(1080, 1920);
    if (!shot.Ok()) return;
    shot.DrawFrame(game.Runtime());
    shot.SaveScreenshot(std::filesystem::path(dir) / (name + ".png"));
}

constexpr int kLevel = 4;  // from the fourth level on the title gives its shake
constexpr std::uint32_t kSeed = 7;

void StartLevel(GameHarness& game, std::initializer_list<const std::string*> options) {
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, kLevel);
    for (const auto* key : options) game.Prefs().SetInt(*key, 1);
    game.Seed(kSeed);
    game.Load("GameScene");
}

std::vector<CircleWordObjectOnClick*> Bubbles(GameHarness& game) {
    return game.Get<CreateCircleWordObjects>()->circleObjectsList;
}

// Taps the pieces of the level's first word; returns the word. A shot named `selected` is taken
// once the first piece is picked and before the word is whole.
WordContainerData* TapFirstWord(GameHarness& game, const std::string& selected = {}) {
    auto& [text, word] = game.Get<CreateWordObjects>()->wordContainers.front();
    for (const auto& piece : word->syllableList) {
        auto* bubble = engine::DriverHooks::findBubble(engine::Utf16ToUtf8(piece));
        EXPECT_NE(bubble, nullptr) << engine::Utf16ToUtf8(piece);
        if (!bubble) return word;
        InputResult tap = SimulatedInput::Tap(game.Runtime(), *bubble);
        EXPECT_TRUE(tap.ok) << tap.detail;
        if (!selected.empty() && &piece == &word->syllableList.front() && word->syllableList.size() > 1) {
            game.Advance(0.3);
            Shot(game, selected);
        }
    }
    return word;
}

struct MotionSeen {
    float titleTravel = 0;   // farthest the title went from where it started, first 4 s
    float bubbleTravel = 0;  // farthest a bubble went between 3 s and 6 s
    bool overlapping = false;
    bool solvedWithinHalfASecond = false;
};

MotionSeen PlayAndWatch(bool reduced) {
    GameHarness game;
    if (reduced)
        StartLevel(game, {&ComfortOptions::reducedMotionKey});
    else
        StartLevel(game, {});
    MotionSeen seen;
    auto* title = game.Get<CreateWordObjects>()->categoryText;
    const float titleX = title->GetTransform().localPosition.x;
    const double start = engine::Time::time();
    while (engine::Time::time() - start < 3.0) {
        game.Frames(1);
        seen.titleTravel =
            std::max(seen.titleTravel, std::abs(title->GetTransform().localPosition.x - titleX));
    }
    std::vector<engine::Vec3> at3;
    for (auto* b : Bubbles(game)) at3.push_back(b->GetTransform().GetPosition());
    while (engine::Time::time() - start < 6.0) {
        game.Frames(1);
        seen.titleTravel =
            std::max(seen.titleTravel, std::abs(title->GetTransform().localPosition.x - titleX));
    }
    const auto bubbles = Bubbles(game);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const engine::Vec3 p = bubbles[i]->GetTransform().GetPosition();
        seen.bubbleTravel = std::max(seen.bubbleTravel, std::hypot(p.x - at3[i].x, p.y - at3[i].y));
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            const engine::Vec3 q = bubbles[j]->GetTransform().GetPosition();
            const float ri = bubbles[i]->Get<engine::CircleCollider2D>()->radius * bubbles[i]->startSize.x;
            const float rj = bubbles[j]->Get<engine::CircleCollider2D>()->radius * bubbles[j]->startSize.x;
            if (std::hypot(p.x - q.x, p.y - q.y) < ri + rj - 0.01f) seen.overlapping = true;
        }
    }
    Shot(game, reduced ? "game_reduced_motion" : "game_everyday");
    WordContainerData* word = TapFirstWord(game);
    game.Advance(0.5);
    seen.solvedWithinHalfASecond = word->isSolved;
    return seen;
}

// Confetti pieces on show under the celebration's showers.
int FallingConfetti(engine::SceneObject& particles) {
    int shown = 0;
    auto* confetti = particles.Get<CelebrationParticles>();
    if (!confetti) return 0;
    for (auto* shower : confetti->showers)
        for (auto* piece : shower->GetTransform().Children())
            if (piece->Owner().ActiveInHierarchy()) ++shown;
    return shown;
}

}  // namespace

TEST(ComfortPlay, ReducedMotionHoldsTheBoardStillAndQuickensTheFlights) {
    const MotionSeen seen = PlayAndWatch(true);
    EXPECT_EQ(seen.titleTravel, 0);
    EXPECT_LT(seen.bubbleTravel, 1e-3f);
    EXPECT_FALSE(seen.overlapping);
    EXPECT_TRUE(seen.solvedWithinHalfASecond);
}

// A selected bubble grows by a tenth; still bubbles were given room for that, so picking every one
// of them in turn pushes none of its neighbours aside.
TEST(ComfortPlay, ReducedMotionSelectingNudgesNoNeighbour) {
    GameHarness game;
    StartLevel(game, {&ComfortOptions::reducedMotionKey});
    game.Advance(4.0);
    const auto bubbles = Bubbles(game);
    ASSERT_GT(bubbles.size(), 3u);
    std::vector<engine::Vec3> before;
    for (auto* b : bubbles) before.push_back(b->GetTransform().GetPosition());
    auto* input = game.Get<InputManager>();
    for (auto* b : bubbles) {
        InputResult tap = SimulatedInput::Tap(game.Runtime(), b->Owner());
        EXPECT_TRUE(tap.ok) << tap.detail;
        game.Advance(0.3);
        ASSERT_FALSE(input->isAnimationPlay) << "the picks spelled a word; tap in another order";
    }
    int selected = 0;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        selected += bubbles[i]->isClicked ? 1 : 0;
        const engine::Vec3 p = bubbles[i]->GetTransform().GetPosition();
        EXPECT_LT(std::hypot(p.x - before[i].x, p.y - before[i].y), 1e-3f) << i;
    }
    EXPECT_EQ(selected, static_cast<int>(bubbles.size()));
}

// A shuffle with reduced motion: the bubbles come back in a third of the time, to spots where they
// rest apart from each other, and stay there.
TEST(ComfortPlay, ReducedMotionShufflesQuicklyAndStill) {
    double backAfter[2] = {};
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "everyday");
        GameHarness game;
        if (reduced)
            StartLevel(game, {&ComfortOptions::reducedMotionKey});
        else
            StartLevel(game, {});
        game.Advance(4.0);
        const auto bubbles = Bubbles(game);
        ASSERT_GT(bubbles.size(), 3u);
        ASSERT_TRUE(game.Press("ShuffleButton"));
        const double pressed = engine::Time::time();
        auto allBack = [&] {
            for (auto* b : bubbles) {
                if (!b->Owner().ActiveInHierarchy()) return false;
                if (std::abs(b->GetTransform().localScale.x - b->startSize.x) > 1e-4f) return false;
                if (b->circleText->color.a < 1) return false;
            }
            return true;
        };
        while (!allBack() && engine::Time::time() - pressed < 5.0) game.Frames(1);
        ASSERT_TRUE(allBack());
        backAfter[reduced] = engine::Time::time() - pressed;
        if (!reduced) continue;
        std::vector<engine::Vec3> settled;
        for (auto* b : bubbles) settled.push_back(b->GetTransform().GetPosition());
        game.Advance(2.0);
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            const engine::Vec3 p = bubbles[i]->GetTransform().GetPosition();
            EXPECT_LT(std::hypot(p.x - settled[i].x, p.y - settled[i].y), 1e-3f) << i;
            for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
                const engine::Vec3 q = bubbles[j]->GetTransform().GetPosition();
                const float ri =
                    bubbles[i]->Get<engine::CircleCollider2D>()->radius * bubbles[i]->startSize.x;
                const float rj =
                    bubbles[j]->Get<engine::CircleCollider2D>()->radius * bubbles[j]->startSize.x;
                EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), ri + rj) << i << " " << j;
            }
        }
        Shot(game, "game_reduced_motion_shuffled");
    }
    EXPECT_LT(backAfter[1], backAfter[0] * 0.5);
}

// The same level as everyone else plays it, to show what the option takes away.
TEST(ComfortPlay, WithoutReducedMotionTheTitleShakesAndTheFlightsTakeTheirTime) {
    const MotionSeen seen = PlayAndWatch(false);
    EXPECT_GT(seen.titleTravel, 20);
    EXPECT_FALSE(seen.solvedWithinHalfASecond);
}

// Every level done: the celebration of the last popup keeps its popup but throws no confetti, and
// the confetti is back on the next celebration once the option is off again.
TEST(ComfortPlay, ReducedMotionThrowsNoConfetti) {
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Prefs().SetInt(Constants::userLevel, 999999);
    game.Prefs().SetInt(ComfortOptions::reducedMotionKey, 1);
    game.Load("GameScene");
    game.Advance(1.0);
    auto* particles = game.Find("Particles");
    ASSERT_NE(particles, nullptr);
    ASSERT_TRUE(particles->ActiveSelf());
    EXPECT_EQ(FallingConfetti(*particles), 0);

    game.Prefs().SetInt(ComfortOptions::reducedMotionKey, 0);
    particles->SetActive(false);
    particles->SetActive(true);
    game.Advance(0.5);
    EXPECT_GT(FallingConfetti(*particles), 0);
}

// A found word shows a mark under each letter besides its colour, and takes the colour-blind faces.
TEST(ComfortPlay, ColourBlindPlayMarksFoundCells) {
    for (const bool colourBlind : {false, true}) {
        SCOPED_TRACE(colourBlind ? "colour-blind" : "everyday");
        GameHarness game;
        if (colourBlind)
            StartLevel(game, {&ComfortOptions::colorBlindKey});
        else
            StartLevel(game, {});
        game.Advance(4.0);
        WordContainerData* word = TapFirstWord(game, colourBlind ? "game_colour_blind_selected" : "");
        game.Advance(3.0);
        ASSERT_TRUE(word->isSolved);
        const auto& faces = colourBlind ? CircleObjectPalette::ColorBlind() : CircleObjectPalette::Standard();
        const engine::Color face = game.Get<InputManager>()->CurrentPalette().circleColor;
        EXPECT_NE(
            std::find_if(faces.begin(), faces.end(), [&](const auto& p) { return p.circleColor == face; }),
            faces.end());
        for (auto* cell : word->containerWordCellsList) {
            ASSERT_NE(cell->foundMark, nullptr);
            EXPECT_EQ(cell->foundMark->ActiveInHierarchy(), colourBlind);
            EXPECT_EQ(cell->image->color.r, face.r);
        }
        // Cells of words still to find carry no mark.
        for (auto* cell : game.Get<CreateWordObjects>()->wordContainers.back().second->containerWordCellsList)
            EXPECT_FALSE(cell->foundMark->ActiveSelf());
        if (colourBlind) Shot(game, "game_colour_blind_found");
    }
}

// A found mark does not follow a pooled cell into the next level.
TEST(ComfortPlay, TheFoundMarkStaysWithItsLevel) {
    GameHarness game;
    StartLevel(game, {&ComfortOptions::colorBlindKey});
    game.Advance(4.0);
    WordContainerData* word = TapFirstWord(game);
    game.Advance(3.0);
    ASSERT_TRUE(word->isSolved);
    game.Load("GameScene");
    game.Advance(4.0);
    for (auto* cell : game.Runtime().FindAllInActiveScene<WordCellData>(true))
        if (!cell->isSolved) EXPECT_FALSE(cell->foundMark->ActiveSelf());
}

namespace {

std::map<engine::Text*, float> LabelSizes(GameHarness& game) {
    std::map<engine::Text*, float> sizes;
    for (auto* text : game.Runtime().FindAllInActiveScene<engine::Text>(true)) sizes[text] = text->fontSize;
    return sizes;
}

}  // namespace

// Switched on in the options panel, larger text grows the menu's labels at once, each only as far as
// its box holds it; switched off, every label has its own size back.
TEST(ComfortPlay, LargerTextGrowsTheLabelsWithinTheirBoxes) {
    for (const char* lang : {"EN", "TR"}) {
        SCOPED_TRACE(lang);
        GameHarness game;
        game.Prefs().SetInt(Constants::tutorial, 3);
        game.Prefs().SetString(Constants::langCode, lang);
        engine::Localization::SetLanguage(lang);  // the language is kept across loads, as in play
        game.Load("MainMenuScene");
        game.Advance(1.0);
        const auto before = LabelSizes(game);
        ASSERT_TRUE(game.Press("OptionsButton"));
        game.Advance(1.0);
        ASSERT_TRUE(game.Press("LargeTextButton"));
        game.Frames(2);
        EXPECT_TRUE(ComfortOptions::LargeText());
        Shot(game, std::string("options_large_text_") + lang);

        int grown = 0;
        for (auto [text, size] : LabelSizes(game)) {
            auto was = before.find(text);
            if (was == before.end()) continue;
            EXPECT_GE(size, was->second) << text->text;
            EXPECT_LE(size, std::floor(was->second * ComfortOptions::kLargeTextScale)) << text->text;
            if (size > was->second) {
                ++grown;
                EXPECT_TRUE(LargerText::Fits(text->text, size, text->Get<engine::RectTransform>()->size))
                    << text->text;
            }
        }
        EXPECT_GT(grown, 10);
        ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/TitleBar/CloseButton"));
        game.Advance(1.0);
        Shot(game, std::string("menu_large_text_") + lang);
        ASSERT_TRUE(game.Press("OptionsButton"));
        game.Advance(1.0);
        ASSERT_TRUE(game.Press("LargeTextButton"));
        game.Frames(2);
        EXPECT_EQ(LabelSizes(game), before);
    }
}

namespace {

// A label as the renderer lays it out: one line unless the caption is wider than its box (or
// breaks itself), as wide and as tall as the typeface makes it at that size.
struct Drawn {
    bool oneLine = false;
    int width = 0;
    int height = 0;
};

Drawn DrawnLabel(engine::FontLibrary& fonts, const engine::Text& text) {
    Drawn d;
    TTF_Font* font = fonts.Get(static_cast<int>(std::lround(text.fontSize)), text.bold);
    if (!font) return d;
    TTF_SizeUTF8(font, text.text.c_str(), &d.width, &d.height);
    const float box = text.Get<engine::RectTransform>()->LocalRect().Size().x;
    d.oneLine = text.text.find('\n') == std::string::npos && d.width <= std::lround(box);
    d.height = TTF_FontHeight(font);
    return d;
}

}  // namespace

// The menu in both languages with the daily button open, done for today and locked: every caption
// the typeface lays out on one line stays on one line with larger text, and no taller than its box.
// ("Günlük Bulmaca" once broke in two and spilled above and below its button.)
TEST(ComfortPlay, LargerTextKeepsEveryOneLineCaptionOnOneLineInsideItsBox) {
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.Ok());
    for (const char* lang : {"TR", "EN"})
        for (const char* state : {"Menu", "MenuDailyDoneToday", "MenuBeforeTheLessons"}) {
            SCOPED_TRACE(std::string(lang) + " " + state);
            const auto& stops = test::WalkStops();
            auto stop =
                std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.name == state; });
            ASSERT_NE(stop, stops.end());
            GameHarness game;
            game.Prefs().SetString(Constants::langCode, lang);
            ASSERT_TRUE(engine::Localization::SetLanguage(lang));
            stop->open(game);
            std::map<engine::Text*, Drawn> before;
            for (auto* text : game.Runtime().FindAllInActiveScene<engine::Text>(false))
                if (!text->text.empty() && text->Get<engine::RectTransform>())
                    before[text] = DrawnLabel(fonts, *text);
            ASSERT_GT(before.size(), 5u);

            game.Prefs().SetInt(ComfortOptions::largeTextKey, 1);
            game.Frames(2);
            Shot(game, std::string("menu_large_text_") + state + "_" + lang);
            for (auto& [text, was] : before) {
                if (!was.oneLine) continue;
                const Drawn now = DrawnLabel(fonts, *text);
                const engine::Vec2 box = text->Get<engine::RectTransform>()->LocalRect().Size();
                EXPECT_TRUE(now.oneLine) << "\"" << text->text << "\" at " << text->fontSize << ": "
                                         << now.width << " wide in " << box.x;
                EXPECT_LE(now.height, std::max(static_cast<float>(was.height), box.y))
                    << "\"" << text->text << "\" at " << text->fontSize << " in " << box.y;
            }
        }
}

// In the game scene the grid's letters and the bubbles' letters grow too, where the cells allow.
TEST(ComfortPlay, LargerTextGrowsTheBoardsLetters) {
    float cellLetters[2] = {}, bubbleLetters[2] = {};
    for (const bool large : {false, true}) {
        GameHarness game;
        if (large)
            StartLevel(game, {&ComfortOptions::largeTextKey});
        else
            StartLevel(game, {});
        game.Advance(4.0);
        auto* word = game.Get<CreateWordObjects>()->wordContainers.front().second;
        auto* letter = word->containerWordCellsList.front()->cellText;
        cellLetters[large] = letter->fontSize;
        EXPECT_TRUE(LargerText::Fits("W", letter->fontSize, letter->Get<engine::RectTransform>()->size));
        auto* bubble = Bubbles(game).front();
        bubbleLetters[large] = bubble->circleText->GetTransform().localScale.x * bubble->startSize.x;
        if (large) Shot(game, "game_large_text");
    }
    EXPECT_GT(cellLetters[1], cellLetters[0]);
    EXPECT_FLOAT_EQ(bubbleLetters[0], 1.0f);
    EXPECT_FLOAT_EQ(bubbleLetters[1], ComfortOptions::kLargeTextScale);
}

// The three switches of the options panel: each flips its own stored choice and shows it by the
// track's picture, not by the knob's place alone, and a second tap puts it back.
TEST(ComfortPlay, OptionsPanelSwitchesFlipAndShowTheirState) {
    GameHarness game;
    game.Prefs().SetInt(Constants::tutorial, 3);
    game.Load("MainMenuScene");
    ASSERT_TRUE(game.Press("OptionsButton"));
    game.Advance(1.0);
    const char* names[] = {"ColorBlindButton", "ReducedMotionButton", "LargeTextButton"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* object = game.Find(name);
        ASSERT_NE(object, nullptr);
        auto* toggle = object->Get<ComfortSwitch>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_FALSE(toggle->IsOn());
        const std::string offTrack = toggle->track->sprite;
        EXPECT_LT(toggle->knob->GetTransform().localPosition.x, 0);
        ASSERT_TRUE(game.Press(name));
        game.Advance(0.5);
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_EQ(game.Prefs().GetInt(toggle->key, -1), 1);
        EXPECT_NE(toggle->track->sprite, offTrack);
        EXPECT_GT(toggle->knob->GetTransform().localPosition.x, 0);
        Shot(game, std::string("options_") + name);

        ASSERT_TRUE(game.Press(name));
        game.Advance(0.5);
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_EQ(game.Prefs().GetInt(toggle->key, -1), 0);
        EXPECT_EQ(toggle->track->sprite, offTrack);
        EXPECT_LT(toggle->knob->GetTransform().localPosition.x, 0);
    }
    for (const char* name : names) ASSERT_TRUE(game.Press(name));
    game.Advance(0.5);
    EXPECT_TRUE(ComfortOptions::ColorBlind() && ComfortOptions::ReducedMotion() &&
                ComfortOptions::LargeText());
    Shot(game, "options_all_on");
    ASSERT_TRUE(game.Press("PanelCanvas/OptionsPanel/TitleBar/CloseButton"));
    game.Advance(1.0);
    Shot(game, "menu_all_on");
}
