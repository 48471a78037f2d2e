/*
 * Checks which button a tap reaches, what stops it and whether the UI keeps the tap from the world
 * behind. The fixture's Build loads a scene with a dispatcher and a canvas, and a callback from
 * the test fills the canvas. Tests then send world points to UIDispatcher::Dispatch, which
 * presses, or to HitTest, which returns the button found, and read counters that the button
 * listeners raise. One world unit is 100 design px, so {0.6, 0, 0} lies 60 px right of the canvas
 * centre.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDispatcher.h"

using namespace engine;

namespace {

// A canvas with a dispatcher and buttons of 200 x 200 design px on its centre.
class UIDispatcherTest : public ::testing::Test {
protected:
    // Call it before using Dispatcher(): the dispatcher is created here, and the one frame after
    // loading lets the scene settle before a tap is sent.
    void Build(const std::function<void(Scene&, Transform& canvas)>& more) {
        // `more` is captured by value because the runtime keeps this builder, while the caller's
        // function object may be a temporary that ends with the call. The test's own locals are
        // still captured by reference inside it.
        rt.RegisterScene("S", [this, more](Scene& s) {
            s.Create("EventSystem").Add<UIDispatcher>();
            auto& canvas = Canvas::Create(s);
            more(s, canvas.GetTransform());
        });
        rt.LoadImmediately("S");
        loop.AdvanceFrames(1);
    }

    // The listener keeps the pointer `presses`, so the counter must live as long as the button can
    // be pressed. The tests use locals that are declared before Build.
    Button& AddButton(Scene& s, const std::string& name, Transform& parent, int* presses) {
        auto& o = s.Create(name, &parent);
        o.Add<RectTransform>().size = {200, 200};
        auto& image = o.Add<Image>();
        auto& button = o.Add<Button>();
        button.targetGraphic = &image;
        button.AddListener([presses] { ++*presses; });
        return button;
    }

    // Looks the dispatcher up on each call and dereferences it unchecked, so a scene with a
    // dispatcher must be loaded.
    UIDispatcher& Dispatcher() { return *UIDispatcher::Current(); }

    // Declared before `loop`, which takes it in its constructor.
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    const Vec3 centre{0, 0, 0};
    const Vec3 outside{3, 3, 0};  // 300 px off, past every button
};

// Both buttons cover the same square, so the order of creation under the canvas decides. A point
// off both returns false, which leaves the tap to the world.
TEST_F(UIDispatcherTest, LaterButtonInHierarchyIsOnTop) {
    int below = 0, above = 0;
    Build([&](Scene& s, Transform& canvas) {
        AddButton(s, "Below", canvas, &below);
        AddButton(s, "Above", canvas, &above);
    });
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(Dispatcher().Dispatch(outside));
}

TEST_F(UIDispatcherTest, HigherCanvasSortingOrderBeatsHierarchyOrder) {
    int popup = 0, later = 0;
    Build([&](Scene& s, Transform& canvas) {
        auto& layer = s.Create("PopupLayer", &canvas).Add<Canvas>();
        // The popup's button is created before "Later" and would lose by hierarchy order. The
        // nested canvas's higher order lifts it above.
        layer.sortingOrder = 5;
        AddButton(s, "PopupButton", layer.GetTransform(), &popup);
        AddButton(s, "Later", canvas, &later);
    });
    EXPECT_EQ(Dispatcher().HitTest(centre), rt.FindObject("Canvas/PopupLayer/PopupButton")->Get<Button>());
    // A canvas inside a canvas must not apply the design-to-world scale again, since it already
    // inherits it from the outer one.
    EXPECT_EQ(rt.FindObject("Canvas/PopupLayer")->GetTransform().localScale, Vec3::One());
}

// The icon lies on top and has no button of its own, so the hit has to climb from the image to the
// button that contains it.
TEST_F(UIDispatcherTest, ImageInsideAButtonPressesIt) {
    int presses = 0;
    Build([&](Scene& s, Transform& canvas) {
        auto& button = AddButton(s, "Button", canvas, &presses);
        auto& icon = s.Create("Icon", &button.GetTransform());
        icon.Add<RectTransform>().size = {50, 50};
        icon.Add<Image>();
    });
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 1);
}

TEST_F(UIDispatcherTest, DimmingPanelAboveBlocksTheTap) {
    int presses = 0;
    Build([&](Scene& s, Transform& canvas) {
        AddButton(s, "Button", canvas, &presses);
        // Created after the button and without a button among its parents, so it is the topmost
        // picture and ends the search.
        auto& panel = s.Create("Dim", &canvas);
        panel.Add<RectTransform>().size = {Canvas::kDesignWidth, Canvas::kDesignHeight};
        panel.Add<Image>().color = Color::Black().WithAlpha(0.5f);
    });
    bool blocked = false;
    // The two results together tell "nothing here" from "something here that is no button": the
    // pointer is null in both cases, and `blocked` is true in the second.
    EXPECT_EQ(Dispatcher().HitTest(centre, &blocked), nullptr);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(Dispatcher().Dispatch(centre)) << "the tap must not fall through to the world";
    EXPECT_EQ(presses, 0);

    // An image that is no raycast target is still drawn but skipped by the hit test, so the tap
    // reaches the button below.
    rt.FindObject("Canvas/Dim")->Get<Image>()->raycastTarget = false;
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 1);
}

// The enlarged fingertip area must not rescue a hidden button: it scales with the transform, and
// 144 * 0 leaves nothing to hit.
TEST_F(UIDispatcherTest, ButtonScaledToZeroIsNotHit) {
    int presses = 0;
    Build([&](Scene& s, Transform& canvas) {
        AddButton(s, "Button", canvas, &presses).GetTransform().localScale = Vec3::Zero();
    });
    EXPECT_FALSE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 0);
}

struct LockCase {
    std::string name;
    // Runs after the scene is built and the button has been seen to be pressable, so the lock is
    // the one difference between the two checks.
    std::function<void(Runtime&, Button&)> lock;
    // Compared word for word with what WhyNotPressable returns, so rewording a message there means
    // changing it here.
    std::string reason;
    bool uiTakesTap;  // blocked taps do not fall through to the world
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes its parameter through WithParamInterface because UIDispatcherTest already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class ButtonLock : public UIDispatcherTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ButtonLock, IsNotPressedAndSaysWhy) {
    int presses = 0;
    Button* button = nullptr;
    Build([&](Scene& s, Transform& canvas) {
        auto& panel = s.Create("Panel", &canvas);
        panel.Add<CanvasGroup>();
        button = &AddButton(s, "Button", panel.GetTransform(), &presses);
    });
    // An empty reason means that the button can be pressed. Checking it first proves that the
    // reason found later comes from the lock.
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), "");
    GetParam().lock(rt, *button);
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), GetParam().reason);
    EXPECT_EQ(Dispatcher().Dispatch(centre), GetParam().uiTakesTap);
    // Pressing directly goes round the hit test, so the button has to refuse by itself as well.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(presses, 0);
}

// The two group cases give the same reason but differ in the tap: with `interactable` off the
// group still catches it, with `blocksRaycasts` off it passes through to the world. An inactive
// parent takes the button out of the hit test altogether, so that tap passes through too.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonLock,
    ::testing::Values(LockCase{"NotInteractable", [](Runtime&, Button& b) { b.interactable = false; },
                               "button not interactable", true},
                      LockCase{"GroupNotInteractable",
                               [](Runtime& rt, Button&) {
                                   rt.FindObject("Canvas/Panel")->Get<CanvasGroup>()->interactable = false;
                               },
                               "blocked by canvas group", true},
                      LockCase{"GroupLetsTapsThrough",
                               [](Runtime& rt, Button&) {
                                   rt.FindObject("Canvas/Panel")->Get<CanvasGroup>()->blocksRaycasts = false;
                               },
                               "blocked by canvas group", false},
                      LockCase{"ParentInactive",
                               [](Runtime& rt, Button&) { rt.FindObject("Canvas/Panel")->SetActive(false); },
                               "object inactive", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(UIDispatcherTest, DisabledDispatcherPressesNothing) {
    int presses = 0;
    Button* button = nullptr;
    Build([&](Scene& s, Transform& canvas) { button = &AddButton(s, "Button", canvas, &presses); });
    Dispatcher().SetEnabled(false);
    // Must be an ASSERT: the calls below dereference Current(), so the test has to stop here if it
    // is null.
    ASSERT_NE(UIDispatcher::Current(), nullptr) << "a locked dispatcher stays findable to unlock it";
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), "dispatcher disabled");
    // Returns false although a button lies under the point: a disabled dispatcher does not claim
    // the tap for the UI.
    EXPECT_FALSE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 0);

    Dispatcher().SetEnabled(true);
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 1);
}

// Two small round buttons (60 x 60 design px pictures) 100 px apart on a bar; their fingertip areas
// (144 x 144) overlap between them. Points in design px from the canvas centre.
struct ReachCase {
    std::string name;
    Vec2 at;
    std::string pressed;  // "" when the UI takes nothing there
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class FingertipReach : public UIDispatcherTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(FingertipReach, NearestCentreWinsWhereAreasOverlap) {
    int left = 0, right = 0;
    Build([&](Scene& s, Transform& canvas) {
        auto& bar = s.Create("Bar", &canvas);
        bar.Add<RectTransform>().size = {1000, 100};
        // Gives the bar a picture, so points away from the buttons still land on something that is
        // no button.
        bar.Add<Image>();
        AddButton(s, "Left", bar.GetTransform(), &left);
        AddButton(s, "Right", bar.GetTransform(), &right);
        // AddButton makes them 200 x 200 on the centre. Here they shrink to 60 x 60 and move to x
        // = -50 and x = 50.
        for (const char* name : {"Left", "Right"}) {
            auto* o = rt.FindObject(std::string("Canvas/Bar/") + name);
            o->Get<RectTransform>()->size = {60, 60};
            o->GetTransform().localPosition = {name[0] == 'L' ? -50.0f : 50.0f, 0, 0};
        }
    });
    const ReachCase& c = GetParam();
    // The table is in design px and HitTest takes world units, hence the division by 100.
    Button* hit = Dispatcher().HitTest({c.at.x / 100, c.at.y / 100, 0});
    EXPECT_EQ(hit ? hit->Owner().Name() : "", c.pressed);
}

// An area reaches 144 / 2 = 72 px from its button's centre. At x = -118 the left centre is 68 px
// away and is hit, at -125 it is 75 px away and is not. At -8 the distances are 42 to the left and
// 58 to the right, so the left one wins. At 0 both are 50, and the button later in the hierarchy
// takes the tie.
INSTANTIATE_TEST_SUITE_P(Table, FingertipReach,
                         ::testing::Values(ReachCase{"OnThePicture", {-60, 10}, "Left"},
                                           ReachCase{"BetweenNearerTheLeft", {-8, 0}, "Left"},
                                           ReachCase{"BetweenNearerTheRight", {8, 30}, "Right"},
                                           ReachCase{"HalfwayGoesToTheOneDrawnLater", {0, 0}, "Right"},
                                           ReachCase{"BesideThePictureWithinTheArea", {-118, 0}, "Left"},
                                           ReachCase{"AboveThePictureWithinTheArea", {-50, 70}, "Left"},
                                           ReachCase{"PastTheArea", {-125, 0}, ""},
                                           ReachCase{"OnTheBarFarFromBoth", {300, 0}, ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UIDispatcherTest, ADimmingPanelAboveCutsTheAreaOfAButtonUnderIt) {
    int presses = 0;
    Button* button = nullptr;
    Build([&](Scene& s, Transform& canvas) {
        button = &AddButton(s, "Button", canvas, &presses);
        button->Owner().Get<RectTransform>()->size = {60, 60};
        auto& dim = s.Create("Dim", &canvas);
        dim.Add<RectTransform>().size = {100, 100};  // covers the picture, not the whole area
        dim.Add<Image>();
    });
    bool blocked = false;
    // At 60 px the point is past the panel's edge at 50 but within the button's reach of 72.
    EXPECT_EQ(Dispatcher().HitTest({0.6f, 0, 0}, &blocked), button)
        << "beside the panel the area still reaches";
    Dispatcher().Dispatch({0.6f, 0, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Dispatcher().HitTest(centre, &blocked), nullptr);
    EXPECT_TRUE(blocked);
}

// Points inside both buttons must go to the small one within its fingertip area and to the large
// one elsewhere, with a single press for each tap.
TEST_F(UIDispatcherTest, ASmallButtonInsideALargeOneTakesTheTapsNearItsCentre) {
    int row = 0, info = 0;
    Build([&](Scene& s, Transform& canvas) {
        auto& big = AddButton(s, "Row", canvas, &row);
        big.Owner().Get<RectTransform>()->size = {900, 100};
        auto& small = AddButton(s, "Info", big.GetTransform(), &info);
        small.Owner().Get<RectTransform>()->size = {70, 70};
        small.GetTransform().localPosition = {300, 0, 0};
    });
    Dispatcher().Dispatch({3.6f, 0.3f, 0});  // on the row's picture, 60 px beside the small icon
    // 200 px left of the centre is still on the row, which reaches 450, but 500 px from the small
    // button.
    Dispatcher().Dispatch({-2, 0, 0});
    EXPECT_EQ(info, 1);
    EXPECT_EQ(row, 1);
}

// The area is at least 144 along each side, taken separately: 60 x 90 grows to 144 x 144, while
// 700 x 190 exceeds it both ways and stays as it is.
TEST_F(UIDispatcherTest, TheDescriptionGivesTheHitAreaInDesignPixels) {
    int presses = 0;
    Button *small = nullptr, *wide = nullptr, *shrunk = nullptr;
    Build([&](Scene& s, Transform& canvas) {
        small = &AddButton(s, "Small", canvas, &presses);
        small->Owner().Get<RectTransform>()->size = {60, 90};
        wide = &AddButton(s, "Wide", canvas, &presses);
        wide->Owner().Get<RectTransform>()->size = {700, 190};
        // The minimum is applied in the button's own units and then scaled by its parents, so half
        // scale reports 144 * 0.5 = 72.
        auto& half = s.Create("Half", &canvas);
        half.GetTransform().localScale = {0.5f, 0.5f, 1};
        shrunk = &AddButton(s, "Shrunk", half.GetTransform(), &presses);
        shrunk->Owner().Get<RectTransform>()->size = {60, 60};
    });
    EXPECT_EQ(small->Describe()["hitArea"], nlohmann::ordered_json::parse("[144.0,144.0]"));
    EXPECT_EQ(wide->Describe()["hitArea"], nlohmann::ordered_json::parse("[700.0,190.0]"));
    // A parent that shrinks the button shrinks its reach too: the walk over the screens catches it.
    EXPECT_EQ(shrunk->Describe()["hitArea"], nlohmann::ordered_json::parse("[72.0,72.0]"));
}

// A refusal is announced when the button itself is locked, for instance to play a sound or a
// shake, and stays silent when a group above it is. The UI takes the tap in both cases.
TEST_F(UIDispatcherTest, ATapOnALockedButtonIsHeardButPressesNothing) {
    int presses = 0, refusals = 0;
    Button* button = nullptr;
    Build([&](Scene& s, Transform& canvas) {
        auto& panel = s.Create("Panel", &canvas);
        panel.Add<CanvasGroup>();
        button = &AddButton(s, "Button", panel.GetTransform(), &presses);
    });
    button->onRefused.Add(this, [&] { ++refusals; });
    button->interactable = false;
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(refusals, 1);
    // Locked by its panel rather than by itself: the panel is not open to the player, so nothing answers.
    button->interactable = true;
    rt.FindObject("Canvas/Panel")->Get<CanvasGroup>()->interactable = false;
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    // Still 1 from the first tap: the second added neither a refusal nor a press.
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(presses, 0);
}

}  // namespace
