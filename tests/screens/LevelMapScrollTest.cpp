// The level map's list is longer than its panel: a finger drags it (a mouse wheel turns it) to the
// last title, and a drag that begins on a title does not open it.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/input/DragScroll.h"
#include "platform/input/InputRouter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/TitleButton.h"
#include "support/game/GameHarness.h"

namespace {

// Runs the real menu scene and feeds SDL events straight into an InputRouter, so no window or
// event queue takes part. A failed ASSERT in SetUp skips the test body but still runs TearDown,
// where resetting an empty router does no harm.
class LevelMapScroll : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        game.Prefs().SetInt("Tutorial", 3);
        game.Prefs().SetInt("UserLevel", 100000);  // every title reached
        game.Load("MainMenuScene");
        router = std::make_unique<engine::InputRouter>(game.Runtime());
        ASSERT_TRUE(game.Press("LevelsButton"));
        game.Advance(0.5);
        list = game.Find("PanelCanvas/LevelPanel/TitleList");
        ASSERT_NE(list, nullptr);
        scroll = list->Get<engine::DragScroll>();
        ASSERT_NE(scroll, nullptr);
    }
    void TearDown() override {
        router.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // A finger in design px from the top-left.
    void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // SDL gives touch positions as fractions of the window, so design pixels are divided by
        // the 1080 x 1920 design size: y 480 is sent as 0.25.
        e.tfinger.x = x / 1080.0f;
        e.tfinger.y = y / 1920.0f;
        router->Handle(e);
    }
    void Drag(float fromY, float toY) {
        Finger(SDL_FINGERDOWN, 540, fromY);
        // Ten even moves, the last one landing on toY: from 1700 to 500 each step is 120 px up.
        for (int i = 1; i <= 10; ++i) Finger(SDL_FINGERMOTION, 540, fromY + (toY - fromY) * i / 10);
        Finger(SDL_FINGERUP, 540, toY);
        game.Frames(1);
    }
    // Design px from the top of the screen of an object's middle.
    static float ScreenY(engine::SceneObject& o) {
        // World y points up from the screen's middle at 100 design px a unit, so a centre at y 7.7
        // lies 960 - 770 = 190 px from the top.
        return 960 - o.Get<engine::RectTransform>()->WorldCenter().y * 100;
    }
    engine::SceneObject& LastHeader() {
        return *list->GetTransform().Children().back()->Owner().Find("Header");
    }
    bool Reachable(engine::SceneObject& header) {
        return engine::CanvasGroup::BlocksRaycasts(header) && ScreenY(header) > 190 && ScreenY(header) < 1900;
    }

    // The router is built on this game's runtime, so the game is declared first and destroyed
    // last. list and scroll point into the loaded scene and own nothing.
    GameHarness game;
    std::unique_ptr<engine::InputRouter> router;
    engine::SceneObject* list = nullptr;
    engine::DragScroll* scroll = nullptr;
};

TEST_F(LevelMapScroll, DraggingUpBringsTheLastTitleInReachAndItOpens) {
    ASSERT_GT(list->GetTransform().Children().size(), 12u);
    ASSERT_GT(scroll->MaxOffset(), 0) << "the titles fit on the panel: nothing to show here";
    engine::SceneObject& last = LastHeader();
    EXPECT_FALSE(Reachable(last));

    // The limit of 20 drags ends the loop even if the offset stops growing short of its maximum.
    for (int i = 0; i < 20 && scroll->Offset() < scroll->MaxOffset(); ++i) Drag(1700, 500);
    EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
    ASSERT_TRUE(Reachable(last)) << "the last title is at " << ScreenY(last);
    auto* title = last.Get<TitleButton>();
    EXPECT_FALSE(title->isClicked) << "no drag opened a title on its way";

    // Read only now, since scrolling has moved the header. A press and release at one point, with
    // no motion between, counts as a tap.
    const float y = ScreenY(last);
    Finger(SDL_FINGERDOWN, 300, y);
    Finger(SDL_FINGERUP, 300, y);
    game.Frames(1);
    EXPECT_TRUE(title->isClicked);
}

TEST_F(LevelMapScroll, ADragThatStartsOnATitleLeavesItClosed) {
    engine::SceneObject& first = *list->GetTransform().Children().front()->Owner().Find("Header");
    const float y = ScreenY(first);
    Drag(y, y - 300);
    EXPECT_FALSE(first.Get<TitleButton>()->isClicked);
    EXPECT_GT(scroll->Offset(), 0);
    // A pull of 600 px down against the 300 px drag up: the offset must stop at 0 and not go
    // negative.
    Drag(400, 1000);  // back down, past the top
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
    EXPECT_FALSE(first.Get<TitleButton>()->isClicked);
}

TEST_F(LevelMapScroll, TheWheelTurnsTheListUnderThePointer) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 540;
    move.motion.y = 1200;
    // The motion event is in window pixels; a window of the design size makes them equal to design
    // pixels. The move comes first because the wheel event is given no position of its own.
    router->windowWidth = 1080;
    router->windowHeight = 1920;
    router->Handle(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // In SDL a negative wheel y turns towards the user, which moves the list on to later titles.
    // The min covers a list with less than three steps to scroll.
    wheel.wheel.y = -3;
    router->Handle(wheel);
    EXPECT_FLOAT_EQ(scroll->Offset(), std::min(3 * scroll->wheelStep, scroll->MaxOffset()));
}

}  // namespace
