/*
 * Builds small pieces of interface with the screen kit and checks the resulting sizes, positions,
 * components and texts. Each fixture test passes Build a function that fills a scene under a fresh
 * canvas; the scene is loaded at once, and the test then reads the objects back by path or through
 * the parts the kit returned. Expected positions are local to the parent, measured from its pivot
 * with y pointing up. Two helpers stand apart from that path: the phrase test uses the language
 * table alone, and WhiteShare examines sprite pixels.
 */
#include "scenes/ScreenKit.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/data/Localization.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::SceneObject;
using engine::Vec3;
using namespace screenkit;

namespace {

// Builds whatever the test asks for into a scene of its own, under a canvas.
class ScreenKitTest : public testing::Test {
protected:
    // The function is stored by copy in the scene's registration, but the tests' lambdas often
    // capture locals by reference. That works because the load happens inside this call, while
    // those locals are alive; the results are ready when it returns.
    template <class F>
    void Build(F build) {
        runtime_.RegisterScene("Kit", [build](engine::Scene& scene) {
            auto& canvas = engine::Canvas::Create(scene);
            build(scene, canvas.Owner());
        });
        runtime_.LoadImmediately("Kit");
    }
    // For paths the test has just built. To check that an object is absent, ask the runtime's
    // FindObject instead, as the button test does for its icon.
    SceneObject& At(const char* path) {
        SceneObject* o = runtime_.FindObject(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    static Vec3 Position(const SceneObject& o) { return o.GetTransform().localPosition; }

    // The manual clock keeps real time out of the tests; the runtime takes ownership of it.
    engine::Runtime runtime_{std::make_unique<engine::ManualClock>()};
};

struct AnchorCase {
    // The edge or corner of the parent that the child's own matching edge or corner is laid on
    // before the offset is added.
    Anchor anchor;
    // Offsets point right and up whatever the anchor is, not inwards: a positive x at a right-hand
    // anchor pushes the child out of its parent.
    float x, y;
    Vec3 expected;  // a 100 x 50 child on a 400 x 200 parent
};

class PlaceAnchors : public ScreenKitTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(PlaceAnchors, LineTheChildsEdgeUpWithTheParentsAndOffsetFromThere) {
    const AnchorCase c = GetParam();
    Build([c](engine::Scene& scene, SceneObject& canvas) {
        auto& parent = UiObject(scene, "Parent", canvas, {.w = 400, .h = 200});
        UiObject(scene, "Child", parent, {.anchor = c.anchor, .x = c.x, .y = c.y, .w = 100, .h = 50});
    });
    EXPECT_EQ(Position(At("Canvas/Parent/Child")), c.expected);
    EXPECT_EQ(At("Canvas/Parent/Child").Get<engine::RectTransform>()->size, (engine::Vec2{100, 50}));
}

// An edge lies at half the parent minus half the child: 200 - 50 = 150 across and 100 - 25 = 75
// up. So Top with y -10 gives 75 - 10 = 65, Left with x 5 gives -150 + 5 = -145, and BottomRight
// with 10, 10 gives 160, -65.
INSTANTIATE_TEST_SUITE_P(Kit, PlaceAnchors,
                         testing::Values(AnchorCase{Anchor::Center, 30, -20, {30, -20, 0}},
                                         AnchorCase{Anchor::Top, 0, -10, {0, 65, 0}},
                                         AnchorCase{Anchor::Bottom, 0, 10, {0, -65, 0}},
                                         AnchorCase{Anchor::Left, 5, 0, {-145, 0, 0}},
                                         AnchorCase{Anchor::Right, -5, 0, {145, 0, 0}},
                                         AnchorCase{Anchor::TopLeft, 0, 0, {-150, 75, 0}},
                                         AnchorCase{Anchor::TopRight, 0, 0, {150, 75, 0}},
                                         AnchorCase{Anchor::BottomLeft, 0, 0, {-150, -75, 0}},
                                         AnchorCase{Anchor::BottomRight, 10, 10, {160, -65, 0}}));

TEST_F(ScreenKitTest, ACanvasCountsAsTheDesignScreenAndAPivotMovesTheParentsEdges) {
    Build([](engine::Scene& scene, SceneObject& canvas) {
        // The canvas counts as 1920 high, so its top edge is at 960; minus half the bar's 128 and
        // the offset of 16 that leaves 880.
        UiObject(scene, "TopBar", canvas, {.anchor = Anchor::Top, .y = -16, .w = 1040, .h = 128});
        // A list that grows downwards from its position: its centre and its edges are below it.
        auto& list = UiObject(scene, "List", canvas, {.w = 400, .h = 200});
        // With its pivot on the top edge the list reaches from 0 down to -200. First, 50 high,
        // therefore sits at -25 and Middle at -100. The pivot is set before the children are
        // added, so they are placed against the moved edges.
        list.Get<engine::RectTransform>()->pivot = {0.5f, 1.0f};
        UiObject(scene, "First", list, {.anchor = Anchor::Top, .w = 400, .h = 50});
        UiObject(scene, "Middle", list, {.w = 10, .h = 10});
    });
    EXPECT_EQ(Position(At("Canvas/TopBar")), (Vec3{0, 880, 0}));
    EXPECT_EQ(Position(At("Canvas/List/First")), (Vec3{0, -25, 0}));
    EXPECT_EQ(Position(At("Canvas/List/Middle")), (Vec3{0, -100, 0}));
}

TEST_F(ScreenKitTest, ProgressBarFillsInsideItsTrackAndOnlyAsksForASliderWhenWanted) {
    ProgressBar driven, steps;
    Build([&](engine::Scene& scene, SceneObject& canvas) {
        // The inset is taken off at both ends: 760 - 2 * 8 = 744 wide and 40 - 2 * 6 = 28 high.
        // Steps gives none, so its fill is as large as the track.
        driven = AddProgressBar(scene, canvas, "Driven", {.w = 760, .h = 40}, {.inset = {8, 6}});
        steps = AddProgressBar(scene, canvas, "Steps", {.w = 440, .h = 26}, {.fill = kGold, .slider = false});
    });
    EXPECT_EQ(At("Canvas/Driven/Fill").Get<engine::RectTransform>()->size, (engine::Vec2{744, 28}));
    EXPECT_EQ(At("Canvas/Steps/Fill").Get<engine::RectTransform>()->size, (engine::Vec2{440, 26}));
    ASSERT_NE(driven.slider, nullptr);
    // The slider must move the very image the kit returns, and it refuses input because the bar
    // only displays a value.
    EXPECT_EQ(driven.slider->fillImage, driven.fill);
    EXPECT_FALSE(driven.slider->interactable);
    EXPECT_EQ(steps.slider, nullptr);
    // No slider is left on the track either, so whoever owns such a bar sets fillAmount directly.
    EXPECT_EQ(steps.track->Get<engine::Slider>(), nullptr);
    for (const ProgressBar* bar : {&driven, &steps}) {
        EXPECT_EQ(bar->fill->fillMethod, engine::FillMethod::Horizontal);
        EXPECT_EQ(bar->fill->fillAmount, 0);  // a bar starts empty
    }
    EXPECT_EQ(steps.fill->color, kGold);
}

TEST_F(ScreenKitTest, LabelledButtonsCaptionKeepsAMarginOrMakesRoomForTheIcon) {
    LabelledButton plain, withIcon;
    Build([&](engine::Scene& scene, SceneObject& canvas) {
        plain = AddLabelledButton(scene, "Plain", canvas, {.w = 700, .h = 130}, {.label = "Gizlilik"});
        withIcon =
            AddLabelledButton(scene, "Play", canvas, {.y = 20, .w = 700, .h = 190},
                              {.face = kCoral, .label = "Oyna", .text = {.size = 76}, .icon = "IconPlay"});
    });
    // Without an icon the caption keeps 20 pixels free on the left and right and 10 above and
    // below.
    EXPECT_EQ(At("Canvas/Plain/Label").Get<engine::RectTransform>()->size, (engine::Vec2{660, 110}));
    EXPECT_EQ(Position(At("Canvas/Play/Icon")), (Vec3{-350 + 190 * 0.55f, 0, 0}));
    // Beside the icon with a gap (a long caption touched it), and inside the button's far end.
    const float labelLeft = Position(At("Canvas/Play/Label")).x - 510.0f / 2;
    // The icon is centred 0.55 of the button's height from the left end and reaches 0.25 of it
    // further: -350 + 104.5 + 47.5 = -198.
    const float iconRight = Position(At("Canvas/Play/Icon")).x + 190 * 0.25f;
    EXPECT_EQ(At("Canvas/Play/Label").Get<engine::RectTransform>()->size, (engine::Vec2{510, 190}));
    // The gap and the far margin are each a tenth of the height, 19 pixels, so the caption may
    // reach from -179 to 331. That is exactly its width of 510, which pins its centre at 76.
    EXPECT_GE(labelLeft - iconRight, 0.1f * 190);
    // The extra 0.01 absorbs float rounding, as the caption ends right on the limit.
    EXPECT_LE(Position(At("Canvas/Play/Label")).x + 510.0f / 2, 350 - 0.1f * 190 + 0.01f);
    EXPECT_EQ(runtime_.FindObject("Canvas/Plain/Icon"), nullptr);
    EXPECT_EQ(withIcon.label->text, "Oyna");
    EXPECT_EQ(withIcon.label->fontSize, 76);
    // The face is what a tap lands on and what the press tints.
    auto* face = withIcon.button->Owner().Get<engine::Image>();
    EXPECT_TRUE(face->raycastTarget);
    EXPECT_EQ(face->color, kCoral);
    EXPECT_EQ(withIcon.button->targetGraphic, face);
    EXPECT_EQ(plain.button->Owner().Get<engine::Image>()->color, kButton);
}

TEST_F(ScreenKitTest, PopupCardStartsHiddenSeeThroughAndTakesEveryTapUnderIt) {
    PopupCard popup;
    Build([&](engine::Scene& scene, SceneObject& canvas) {
        // Only the card's place is given; the popup around it spans the whole 1080 x 1920 canvas,
        // which is how its image can take taps anywhere on the screen.
        popup = AddPopupCard(scene, canvas, "Popup", {.card = {.y = 40, .w = 900, .h = 1180}});
        // The card's top edge is at 1180 / 2 = 590; minus half the ribbon's 120 and plus the
        // offset of 30 its centre lands at 560.
        AddRibbon(scene, *popup.card, "Ribbon", {.anchor = Anchor::Top, .y = 30, .w = 760, .h = 120},
                  "Acemi");
    });
    EXPECT_FALSE(popup.popup->ActiveSelf());
    EXPECT_EQ(popup.popup->Get<engine::CanvasGroup>()->alpha, 0);
    EXPECT_TRUE(popup.popup->Get<engine::Image>()->raycastTarget);
    EXPECT_EQ(popup.popup->Get<engine::RectTransform>()->size, (engine::Vec2{1080, 1920}));
    EXPECT_EQ(Position(*popup.card), (Vec3{0, 40, 0}));
    // The ribbon rides 30 pixels over the card's top edge, its title a little above its middle.
    EXPECT_EQ(Position(At("Canvas/Popup/Card/Ribbon")), (Vec3{0, 560, 0}));
    auto& title = At("Canvas/Popup/Card/Ribbon/Title");
    EXPECT_EQ(Position(title), (Vec3{0, 4, 0}));
    EXPECT_EQ(title.Get<engine::Text>()->text, "Acemi");
}

TEST(ScreenKitPhrase, FallsBackOnlyWhenTheTableLacksThePhrase) {
    ASSERT_TRUE(engine::Localization::SetLanguage("EN"));
    // A lookup that took "result equals name" for a missing phrase would wrongly return the
    // fallback here.
    EXPECT_EQ(Phrase("LEVEL", "SEVİYE"), "LEVEL");  // English spells it as its own name
    EXPECT_EQ(Phrase("UI/Play", "Oyna"), "Play");
    EXPECT_EQ(Phrase("UI/NoSuchPhrase", "yedek"), "yedek");
    // The language is shared by the whole process, so Turkish is put back for the tests that run
    // afterwards.
    engine::Localization::SetLanguage("TR");
}

// Share of a sprite's opaque pixels that are near white, in a band of its columns (0..1 of the width).
float WhiteShare(const engine::Sprite& s, float from, float to) {
    // The band includes its first column and leaves out its last: for a sprite 200 wide, 0.1 to
    // 0.4 covers columns 20 to 79.
    int opaque = 0, white = 0;
    for (int y = 0; y < s.pixels.Height(); ++y)
        for (int x = static_cast<int>(from * s.pixels.Width()); x < static_cast<int>(to * s.pixels.Width());
             ++x) {
            const Color c = s.pixels.At(x, y);
            // Leaves out the background and the soft pixels along the edges, which would blur the
            // share.
            if (c.a < 0.9f) continue;
            ++opaque;
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    // A band without opaque pixels gives 0 instead of a division by zero.
    return opaque ? static_cast<float>(white) / opaque : 0;
}

TEST_F(ScreenKitTest, ASwitchTellsOnFromOffByItsTrackAndAMarkNotOnlyByColour) {
    Switch parts;
    Build([&parts](engine::Scene& scene, SceneObject& canvas) {
        parts = AddSwitch(scene, canvas, "SoundButton", "Ses", "IconSound", 0);
    });
    ASSERT_NE(parts.button, nullptr);
    // A new switch shows the on picture.
    EXPECT_EQ(parts.button->targetGraphic->sprite, kSwitchOn);
    EXPECT_EQ(parts.button->targetGraphic->color, Color::White());  // the pictures keep their colours
    EXPECT_EQ(parts.label->text, "Ses");

    const auto& sprites = engine::SpriteRegistry::Standard();
    const engine::Sprite* on = sprites.Find(kSwitchOn);
    const engine::Sprite* off = sprites.Find(kSwitchOff);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    // The tracks differ in colour: green on, grey off, far apart in every channel's sum.
    const Color a = on->pixels.At(on->pixels.Width() / 2, on->pixels.Height() / 2);
    const Color b = off->pixels.At(off->pixels.Width() / 2, off->pixels.Height() / 2);
    // Adds up the differences of the three channels at the middle pixel, which lies outside the
    // bands searched for marks. A difference of 0.2 in each gives 0.6 and passes.
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.3f);
    // And each carries a white mark on the side its knob leaves free: on's left, off's right.
    EXPECT_GT(WhiteShare(*on, 0.1f, 0.4f), 0.05f);
    // The knob's side must stay nearly free of white, so a knob painted near white would fail here
    // too.
    EXPECT_LT(WhiteShare(*on, 0.6f, 0.9f), 0.01f);
    EXPECT_GT(WhiteShare(*off, 0.6f, 0.9f), 0.05f);
    EXPECT_LT(WhiteShare(*off, 0.1f, 0.4f), 0.01f);
}

TEST_F(ScreenKitTest, CounterPillWithAClearFaceIsJustTheIconAndTheCount) {
    Build([](engine::Scene& scene, SceneObject& canvas) {
        AddCounterPill(scene, canvas, "Budget", {.x = 360, .w = 280, .h = 92}, "500");
        // Both pills pass through the same function; this one has no face and names its text
        // object itself.
        AddCounterPill(scene, canvas, "Price", {.x = 40, .w = 160, .h = 80}, "100",
                       {.face = Color::Clear(), .textName = "PriceText"});
    });
    EXPECT_NE(At("Canvas/Budget").Get<engine::Image>(), nullptr);
    EXPECT_EQ(At("Canvas/Budget/BudgetText").Get<engine::Text>()->text, "500");
    EXPECT_EQ(At("Canvas/Budget/Icon").Get<engine::Image>()->sprite, "Gem");
    // A clear face means no Image component at all, not an invisible one.
    EXPECT_EQ(At("Canvas/Price").Get<engine::Image>(), nullptr);
    EXPECT_EQ(At("Canvas/Price/PriceText").Get<engine::Text>()->text, "100");
}

}  // namespace
