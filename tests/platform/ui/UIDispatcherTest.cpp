/*
 * Sends taps at world points through a UI dispatcher and checks which button is pressed, whether
 * the UI keeps the tap, and what reason is given for a button that cannot be pressed. Build loads
 * a scene with a dispatcher and a canvas and lets the test add its own objects; AddButton wires a
 * counter to a button. The tests then call HitTest or Dispatch and compare the counters, as
 * Dispatch returns true for a tap that the UI merely blocks too.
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
    // The callback runs while the scene loads, so pointers and counters it fills are ready when
    // Build returns. Call it before Dispatcher(), which dereferences the current dispatcher.
    void Build(const std::function<void(Scene&, Transform& canvas)>& more) {
        rt.RegisterScene("S", [this, more](Scene& s) {
            s.Create("EventSystem").Add<UIDispatcher>();
            auto& canvas = Canvas::Create(s);
            more(s, canvas.GetTransform());
        });
        rt.LoadImmediately("S");
        loop.AdvanceFrames(1);
    }

    // The listener keeps the raw counter pointer, so the counter has to outlive the presses. The
    // 200 px size makes the button 2 world units wide, from -1 to 1 around the centre.
    Button& AddButton(Scene& s, const std::string& name, Transform& parent, int* presses) {
        auto& o = s.Create(name, &parent);
        o.Add<RectTransform>().size = {200, 200};
        auto& image = o.Add<Image>();
        auto& button = o.Add<Button>();
        button.targetGraphic = &image;
        button.AddListener([presses] { ++*presses; });
        return button;
    }

    UIDispatcher& Dispatcher() { return *UIDispatcher::Current(); }

    Runtime rt{std::make_unique<ManualClock>()};
    // Built from rt, so it has to be declared after it: members are initialised in declaration
    // order.
    RuntimeLoop loop{rt};
    const Vec3 centre{0, 0, 0};
    const Vec3 outside{3, 3, 0};  // 300 px off, past every button
};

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
        layer.sortingOrder = 5;
        AddButton(s, "PopupButton", layer.GetTransform(), &popup);
        AddButton(s, "Later", canvas, &later);
    });
    EXPECT_EQ(Dispatcher().HitTest(centre), rt.FindObject("Canvas/PopupLayer/PopupButton")->Get<Button>());
    // A nested canvas must keep scale one: a second 0.01 on top of the root's would shrink its
    // buttons to a hundredth.
    EXPECT_EQ(rt.FindObject("Canvas/PopupLayer")->GetTransform().localScale, Vec3::One());
}

TEST_F(UIDispatcherTest, ImageInsideAButtonPressesIt) {
    int presses = 0;
    Build([&](Scene& s, Transform& canvas) {
        auto& button = AddButton(s, "Button", canvas, &presses);
        // The icon has no Button of its own, so a hit on its image has to be resolved to the
        // button above it in the hierarchy.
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
        auto& panel = s.Create("Dim", &canvas);
        panel.Add<RectTransform>().size = {Canvas::kDesignWidth, Canvas::kDesignHeight};
        panel.Add<Image>().color = Color::Black().WithAlpha(0.5f);
    });
    // HitTest returns null for a miss and for a blocked tap alike; the flag tells the two apart.
    bool blocked = false;
    EXPECT_EQ(Dispatcher().HitTest(centre, &blocked), nullptr);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(Dispatcher().Dispatch(centre)) << "the tap must not fall through to the world";
    EXPECT_EQ(presses, 0);

    // The panel stays where it is but no longer takes hits, so the same tap reaches the button
    // under it.
    rt.FindObject("Canvas/Dim")->Get<Image>()->raycastTarget = false;
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 1);
}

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
    std::function<void(Runtime&, Button&)> lock;
    std::string reason;
    bool uiTakesTap;  // blocked taps do not fall through to the world
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonLock : public UIDispatcherTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ButtonLock, IsNotPressedAndSaysWhy) {
    int presses = 0;
    Button* button = nullptr;
    Build([&](Scene& s, Transform& canvas) {
        auto& panel = s.Create("Panel", &canvas);
        panel.Add<CanvasGroup>();
        button = &AddButton(s, "Button", panel.GetTransform(), &presses);
    });
    // An empty reason first proves that the button was pressable, so the later refusal comes from
    // the lock.
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), "");
    GetParam().lock(rt, *button);
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), GetParam().reason);
    EXPECT_EQ(Dispatcher().Dispatch(centre), GetParam().uiTakesTap);
    // Press called directly has to honour the lock as well, not just the route through the
    // dispatcher.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(presses, 0);
}

// The first two locks leave the button's image in the way of the tap, so the UI swallows it. With
// blocksRaycasts off or the panel inactive nothing is left to hit, and the tap falls through.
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
    // Disabled, it reports the tap as not taken even over a button.
    Dispatcher().SetEnabled(false);
    ASSERT_NE(UIDispatcher::Current(), nullptr) << "a locked dispatcher stays findable to unlock it";
    EXPECT_EQ(UIDispatcher::WhyNotPressable(*button), "dispatcher disabled");
    EXPECT_FALSE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 0);

    Dispatcher().SetEnabled(true);
    EXPECT_TRUE(Dispatcher().Dispatch(centre));
    EXPECT_EQ(presses, 1);
}

}  // namespace
