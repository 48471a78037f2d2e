/*
 * Draws small scenes into an offscreen picture and judges the renderer by its pixels and its
 * per-frame counters. The common fixture supplies a runtime, an empty scene, one canvas and a 1080
 * x 1920 target; tests add objects, draw, then read pixels at design coordinates. Two
 * parameterised groups compare pictures over several frames, to show that reusing earlier work
 * does not alter the result. The font and sprite registry tests need neither scene nor renderer.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Runtime.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "support/TempDir.h"

namespace {

using engine::Color;

// Ink and panel are far apart, about 0.13 against 1 in red, so a pixel cannot be close to both at
// the tolerances used here.
constexpr Color kBubble = Color::Hex(0xf28c38);  // orange
constexpr Color kPanel = Color::Hex(0xffffff);
constexpr Color kInk = Color::Hex(0x202030);

// Compares red, green and blue and ignores alpha. The default tolerance of 0.06 allows about 15
// steps of 255, room for rounding and light shading.
bool Close(Color a, Color b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The design maps 1:1 onto a 1080 x 1920 offscreen picture: design pixel = output pixel.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        rt.RegisterScene("Empty", [](engine::Scene&) {});
        rt.LoadImmediately("Empty");
        canvas = &engine::Canvas::Create(*rt.ActiveScene());
    }

    // The position is relative to the parent, or to the fixture's canvas when none is given: a
    // child at 0,0 sits on its parent's centre.
    engine::SceneObject& Ui(const std::string& name, float x, float y, float w, float h,
                            engine::SceneObject* parent = nullptr) {
        auto& o = rt.ActiveScene()->Create(name, parent ? *parent : canvas->Owner());
        o.GetTransform().localPosition = {x, y, 0};
        o.Add<engine::RectTransform>().size = {w, h};
        return o;
    }
    engine::Image& Img(engine::SceneObject& o, Color c, const std::string& sprite = "") {
        auto& i = o.Add<engine::Image>();
        i.color = c;
        i.sprite = sprite;
        return i;
    }
    // Design coordinates: x from the centre to the right, y from the centre up.
    Color At(float x, float y) { return out.PixelAt(static_cast<int>(540 + x), static_cast<int>(960 - y)); }
    void Draw() { out.DrawFrame(rt); }

    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
    engine::OffscreenRenderer out{1080, 1920};
    engine::Canvas* canvas = nullptr;
};

TEST_F(RendererTest, ScreenshotShowsTheBubbleColourAndTheTurkishText) {
    auto& bubble = rt.ActiveScene()->Create("Bubble");
    bubble.GetTransform().localPosition = {0, -3, 0};
    auto& sprite = bubble.Add<engine::SpriteRenderer>();
    sprite.sprite = "Bubble";
    sprite.color = kBubble;
    // Two world units are 200 pixels, so the bubble covers x from 440 to 640 and the probe at x =
    // 200 is clear of it.
    sprite.size = {2, 2};
    auto& panel = Ui("Panel", 0, 500, 900, 200);
    Img(panel, kPanel);
    // Same size as the panel and centred on it, so both cover pixels 90 to 990 across and 360 to
    // 560 down, the area scanned below.
    auto& label = Ui("Label", 0, 0, 900, 200, &panel);
    auto& text = label.Add<engine::Text>();
    text.text = "ŞEFTALİ İĞNE";
    text.fontSize = 90;
    text.color = kInk;
    Draw();
    ASSERT_TRUE(out.Ok());

    test::TempDir dir;
    auto file = dir / "shot.png";
    // The check goes through the saved file, so it covers the screenshot's size and channel order
    // as well as the drawing.
    ASSERT_TRUE(out.SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order in memory to red, green, blue, alpha on any machine, which the
    // pixel reader relies on. The conversion makes a new surface, so the loaded one can be freed
    // straight away.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, 1080);
    ASSERT_EQ(png->h, 1920);
    auto pixel = [png](int x, int y) {
        // Rows are found by the pitch in bytes, which may be larger than four times the width.
        const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };

    // The bubble's centre (world 0,-3 = pixel 540,1260) is shaded orange: red over green over blue.
    Color centre = pixel(540, 1260);
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_GT(centre.r, centre.g + 0.2f);
    EXPECT_GT(centre.g, centre.b + 0.1f);
    // Beside it, the plain background.
    EXPECT_TRUE(Close(pixel(200, 1260), out.GetRenderer().backgroundColor, 0.02f));

    // Inside the text's rectangle some pixels are ink, the rest panel; outside, panel only.
    int ink = 0, panelPixels = 0;
    for (int y = 360; y < 560; y += 2)
        for (int x = 90; x < 990; x += 2) {
            // Pixels close to neither colour, such as the blended edges of letters, are left out
            // of both counts.
            Color c = pixel(x, y);
            if (Close(c, kInk, 0.1f))
                ++ink;
            else if (Close(c, kPanel, 0.02f))
                ++panelPixels;
        }
    // The scan takes 100 rows of 450 samples, 45000 in all, so the letters must cover a bit over 3
    // percent. More panel than ink rules out a solid block in place of text.
    EXPECT_GT(ink, 1500);
    EXPECT_GT(panelPixels, ink);
    SDL_FreeSurface(png);
}

TEST_F(RendererTest, HorizontalFillDrawsOnlyItsShare) {
    auto& bar = Ui("Bar", 0, 0, 800, 60);
    auto& fill = Img(bar, Color::Hex(0x00ff00));
    fill.fillMethod = engine::FillMethod::Horizontal;
    // The bar runs from -400 to 400, so half of it ends at 0; the probes at -10 and 10 sit close
    // on either side of that edge.
    fill.fillAmount = 0.5f;
    Draw();
    EXPECT_TRUE(Close(At(-300, 0), Color::Hex(0x00ff00)));  // left quarter
    EXPECT_TRUE(Close(At(-10, 0), Color::Hex(0x00ff00)));
    EXPECT_TRUE(Close(At(10, 0), out.GetRenderer().backgroundColor));  // right half empty
    EXPECT_TRUE(Close(At(300, 0), out.GetRenderer().backgroundColor));

    fill.fillOrigin = 1;  // from the right
    Draw();
    EXPECT_TRUE(Close(At(-300, 0), out.GetRenderer().backgroundColor));
    EXPECT_TRUE(Close(At(300, 0), Color::Hex(0x00ff00)));
}

TEST_F(RendererTest, RadialFillGoesClockwiseFromTheOrigin) {
    auto& dial = Ui("Dial", 0, 0, 400, 400);
    auto& img = Img(dial, Color::Hex(0xff0000));
    img.fillMethod = engine::FillMethod::Radial360;
    img.fillOrigin = 2;      // from the top
    // A quarter is 90 degrees. The probes lie on the diagonals, in the middle of each quarter,
    // well away from the edges of the fill.
    img.fillAmount = 0.25f;  // top to right: the upper right quarter
    Draw();
    Color bg = out.GetRenderer().backgroundColor;
    EXPECT_TRUE(Close(At(100, 100), Color::Hex(0xff0000)));
    EXPECT_TRUE(Close(At(-100, 100), bg));
    EXPECT_TRUE(Close(At(100, -100), bg));
    EXPECT_TRUE(Close(At(-100, -100), bg));
    // 270 degrees clockwise from the top pass through right, bottom and left, so a fill running
    // the other way would leave the wrong quarter empty.
    img.fillAmount = 0.75f;  // all but the upper left
    Draw();
    EXPECT_TRUE(Close(At(100, -100), Color::Hex(0xff0000)));
    EXPECT_TRUE(Close(At(-100, -100), Color::Hex(0xff0000)));
    EXPECT_TRUE(Close(At(-100, 100), bg));
}

TEST_F(RendererTest, CanvasGroupAlphaMultipliesAndInactiveObjectsAreNotDrawn) {
    auto& group = Ui("Group", 0, 0, 1080, 1920);
    auto& g = group.Add<engine::CanvasGroup>();
    auto& a = Ui("A", -200, 0, 200, 200, &group);
    Img(a, Color::White());
    auto& b = Ui("B", 200, 0, 200, 200, &group);
    Img(b, Color::White());
    b.SetActive(false);
    g.alpha = 0.5f;
    Draw();
    Color bg = out.GetRenderer().backgroundColor;
    // White at alpha 0.5 lands halfway between background and 1: a background channel of 0.2 would
    // become 0.6.
    Color half{engine::Lerp(bg.r, 1, 0.5f), engine::Lerp(bg.g, 1, 0.5f), engine::Lerp(bg.b, 1, 0.5f), 1};
    EXPECT_TRUE(Close(At(-200, 0), half, 0.03f));
    EXPECT_TRUE(Close(At(200, 0), bg, 0.01f));
    g.alpha = 0;
    Draw();
    EXPECT_TRUE(Close(At(-200, 0), bg, 0.01f));
}

// The fixture's canvas is created first and the backdrop after it, so the layers must come from
// the sorting order and not from creation order.
TEST_F(RendererTest, WorldSpritesDrawOverTheBackdropAndUnderTheUi) {
    auto& back = engine::Canvas::Create(*rt.ActiveScene(), "Backdrop");
    back.sortingOrder = -1;
    auto& sky = rt.ActiveScene()->Create("Sky", back.Owner());
    sky.Add<engine::RectTransform>().size = {1080, 1920};
    Img(sky, Color::Hex(0x0000ff));
    auto& ball = rt.ActiveScene()->Create("Ball");
    auto& s = ball.Add<engine::SpriteRenderer>();
    s.color = Color::Hex(0xff0000);
    s.size = {2, 2};  // no sprite: a plain square
    // The cover spans x from 0 to 100 and the ball -100 to 100. So -400 shows the sky alone, -50
    // the ball over the sky and 50 the cover over the ball.
    auto& cover = Ui("Cover", 50, 0, 100, 100);
    Img(cover, Color::Hex(0x00ff00));
    Draw();
    EXPECT_TRUE(Close(At(-400, 0), Color::Hex(0x0000ff)));
    EXPECT_TRUE(Close(At(-50, 0), Color::Hex(0xff0000)));
    EXPECT_TRUE(Close(At(50, 0), Color::Hex(0x00ff00)));
}

TEST_F(RendererTest, TextIsRenderedAgainOnlyWhenItChanges) {
    auto& label = Ui("Label", 0, 0, 600, 100);
    auto& text = label.Add<engine::Text>();
    text.text = "İĞNE";
    auto& bubble = rt.ActiveScene()->Create("Bubble");
    bubble.Add<engine::WorldText>().text = "ş";
    Draw();
    // One render each for the canvas text and the world text; both kinds are counted together.
    EXPECT_EQ(out.GetRenderer().LastFrame().textRenders, 2);
    Draw();
    EXPECT_EQ(out.GetRenderer().LastFrame().textRenders, 0);
    // Both texts are still drawn in this frame, so the zero above means reuse and not a text left
    // out.
    EXPECT_EQ(out.GetRenderer().LastFrame().texts, 2);
    text.color.a = 0.5f;  // a fade keeps the rendered text
    Draw();
    EXPECT_EQ(out.GetRenderer().LastFrame().textRenders, 0);
    text.text = "ŞEFTALİ";
    Draw();
    // Just the changed label is rendered again; the other text stays as it was.
    EXPECT_EQ(out.GetRenderer().LastFrame().textRenders, 1);
}

TEST(Fonts, TheGameFontHasEveryTurkishLetter) {
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.Ok());
    EXPECT_EQ(fonts.MissingTurkishLetters(), "");
}

TEST(Sprites, TheGameArtIsThereByName) {
    const auto& reg = engine::SpriteRegistry::Standard();
    for (const char* name : {"Bubble", "Cell", "Button", "Panel", "Bar", "Gem", "WheelSlice", "Hand", "Star",
                             "StarEmpty", "IconSound", "IconMusic", "IconSettings"}) {
        const auto* s = reg.Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->pixels.Width(), 0);
        // Not an empty picture: the middle column has something opaque.
        bool opaque = false;
        // Stops at the first opaque pixel; a sprite that is clear all the way down its middle
        // column fails.
        for (int y = 0; y < s->pixels.Height() && !opaque; ++y)
            opaque = s->pixels.At(s->pixels.Width() / 2, y).a > 0.9f;
        EXPECT_TRUE(opaque) << name;
    }
    EXPECT_EQ(reg.Find("NoSuchSprite"), nullptr);
}

TEST(Sprites, APainterRunsOnItsFirstLookUpOnly) {
    engine::SpriteRegistry reg;
    int painted = 0;
    reg.Add("Dot", [&painted] {
        ++painted;
        engine::Sprite s;
        s.pixels = engine::Bitmap(4, 4);
        return s;
    });
    // Listing the names must not run a painter, which the count of 0 on the next line confirms.
    EXPECT_EQ(reg.Names(), std::vector<std::string>{"Dot"});
    EXPECT_EQ(painted, 0);
    const auto* first = reg.Find("Dot");
    ASSERT_NE(first, nullptr);
    // The painter leaves the name unset, so the registry has to fill it in.
    EXPECT_EQ(first->name, "Dot");
    // The same address means that the first result is kept and handed out again, so a caller's
    // pointer survives a later look-up of that name.
    EXPECT_EQ(reg.Find("Dot"), first);
    EXPECT_EQ(painted, 1);
}

TEST_F(RendererTest, AMissingSpriteDrawsAPlainRectangle) {
    auto& o = Ui("Odd", 0, 0, 200, 200);
    Img(o, Color::Hex(0xff00ff), "NoSuchSprite");
    Draw();
    EXPECT_TRUE(Close(At(0, 0), Color::Hex(0xff00ff)));
}

TEST_F(RendererTest, SlicedPanelsKeepTheirCornersRound) {
    auto& wide = Ui("Wide", 0, 0, 1000, 300);
    Img(wide, Color::White(), "Panel");
    Draw();
    Color bg = out.GetRenderer().backgroundColor;
    // The rectangle ends at -500 and 150, so the probe at -499, 149 is one pixel inside its
    // corner. The other probe is 100 pixels along and 10 below the top edge; it need only differ
    // from the background, as the border may be shaded.
    EXPECT_TRUE(Close(At(0, 0), Color::White(), 0.08f));
    // The very corner is outside the rounded edge; a bit further in along the edge is panel.
    EXPECT_TRUE(Close(At(-499, 149), bg, 0.05f));
    EXPECT_FALSE(Close(At(-400, 140), bg, 0.05f));
}

// The backdrop (canvases below 0) is kept as a picture between frames; whatever changes in it must
// show in the very next frame, and the kept picture must match a backdrop drawn straight.
struct BackdropChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; whatever
    // they change comes in as an argument.
    void (*apply)(engine::SceneObject& sky, engine::SceneObject& glow, engine::Text& label);
};

class BackdropKept : public RendererTest, public testing::WithParamInterface<BackdropChange> {
protected:
    // Takes every 7th pixel both ways, 275 rows of 155, and packs each into one number. The
    // pictures are then compared exactly, without the tolerance that Close allows, so a slight
    // shift in blending shows up too.
    std::vector<std::uint32_t> Picture() {
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 1920; y += 7)
            for (int x = 0; x < 1080; x += 7) {
                Color c = out.PixelAt(x, y);
                px.push_back(static_cast<std::uint32_t>(c.r * 255) << 16 |
                             static_cast<std::uint32_t>(c.g * 255) << 8 |
                             static_cast<std::uint32_t>(c.b * 255));
            }
        return px;
    }
};

TEST_P(BackdropKept, AChangeShowsInTheNextFrameAndTheKeptPictureMatches) {
    auto& back = engine::Canvas::Create(*rt.ActiveScene(), "Backdrop");
    back.sortingOrder = -1;
    auto& sky = rt.ActiveScene()->Create("Sky", back.Owner());
    sky.Add<engine::RectTransform>().size = {1080, 1920};
    Img(sky, Color::Hex(0x101040));
    auto& glow = rt.ActiveScene()->Create("Glow", back.Owner());
    glow.Add<engine::RectTransform>().size = {400, 400};
    // Half transparent over the sky, so the kept picture has to hold the blended result and not
    // just opaque fills.
    Img(glow, Color::Hex(0xffffff, 0.5f), "Glow");
    auto& caption = rt.ActiveScene()->Create("Caption", back.Owner());
    caption.GetTransform().localPosition = {0, 600, 0};
    caption.Add<engine::RectTransform>().size = {800, 200};
    auto& label = caption.Add<engine::Text>();
    label.text = "GECE";
    label.fontSize = 120;
    Draw();
    Draw();  // kept and copied
    const auto keptBefore = Picture();
    GetParam().apply(sky, glow, label);
    Draw();
    // This first frame after the change serves as the reference. The two frames that follow give
    // the renderer time to keep the new backdrop and draw from the copy, which must then equal it.
    const auto straight = Picture();
    // Also guards the case itself: a change that touched no sampled pixel would fail here instead
    // of passing unnoticed.
    EXPECT_NE(straight, keptBefore) << "the change did not show at once";
    Draw();
    Draw();
    EXPECT_EQ(Picture(), straight) << "the kept picture differs from the one drawn straight";
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, BackdropKept,
    testing::Values(
        BackdropChange{"colour", [](auto&, engine::SceneObject& g,
                                    auto&) { g.Get<engine::Image>()->color = Color::Hex(0xff0000); }},
        BackdropChange{"moved",
                       [](auto&, engine::SceneObject& g, auto&) {
                           g.GetTransform().localPosition = {300, 0, 0};
                       }},
        // A turned picture is drawn as geometry rather than a copy.
        BackdropChange{"turned",
                       [](engine::SceneObject& sky, auto&, auto&) { sky.GetTransform().localRotation = 30; }},
        BackdropChange{"hidden", [](auto&, engine::SceneObject& g, auto&) { g.SetActive(false); }},
        BackdropChange{"text", [](auto&, auto&, engine::Text& t) { t.text = "SABAH GÜNEŞİ"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// On the software renderer a picture stretched to the same size frame after frame is kept
// stretched; the pictures must be exactly those of a renderer that stretches every time, before
// and after whatever changes.
struct StretchChange {
    const char* name;
    void (*apply)(engine::SpriteRenderer& bubble, engine::Image& panel, engine::Text& label);
};

class StretchedCopies : public RendererTest, public testing::WithParamInterface<StretchChange> {
protected:
    // The reference renderer is set before its first frame, so it never holds a kept copy.
    StretchedCopies() { straight.GetRenderer().keepStretchedCopies = false; }

    // Every pixel of both pictures, and where the first difference is.
    testing::AssertionResult SameAsStraight() {
        // Compares with the last frame of out, so Draw must come first. The reference is drawn
        // here from the same runtime, with nothing changed in between, and the pixels must match
        // exactly, alpha included.
        straight.DrawFrame(rt);
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) {
                const Color a = out.PixelAt(x, y), b = straight.PixelAt(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a)
                    return testing::AssertionFailure() << "first difference at " << x << "," << y;
            }
        return testing::AssertionSuccess();
    }

    engine::OffscreenRenderer straight{1080, 1920};
};

TEST_P(StretchedCopies, DrawTheSamePicturesAsStretchingEveryFrame) {
    auto& ball = rt.ActiveScene()->Create("Ball");
    ball.GetTransform().localPosition = {-2, 3, 0};
    auto& bubble = ball.Add<engine::SpriteRenderer>();
    bubble.sprite = "Bubble";
    bubble.color = kBubble.WithAlpha(0.92f);  // translucent, as a resting bubble is
    bubble.size = {1.37f, 1.37f};
    auto& letters = rt.ActiveScene()->Create("Letters", ball).Add<engine::WorldText>();
    letters.text = "ŞE";
    auto& group = Ui("Group", 0, -300, 1080, 900);
    // The group's alpha multiplies with the panel's own 0.7 to 0.56, so the copies are tested
    // under combined transparency.
    group.Add<engine::CanvasGroup>().alpha = 0.8f;
    auto& bar = Ui("Bar", 0, 100, 900, 130, &group);
    auto& panel = Img(bar, Color::Hex(0x3d8bd9, 0.7f), "Panel");
    auto& fill = Ui("Fill", 0, -100, 700, 60, &group);
    auto& part = Img(fill, kPanel, "Bar");
    part.fillMethod = engine::FillMethod::Horizontal;
    // Shows 280 of the 700 pixels, so a partly filled picture is among those compared.
    part.fillAmount = 0.4f;
    auto& cell = Ui("Cell", 300, 500, 117, 117);
    Img(cell, Color::Hex(0xffd166), "Cell");
    auto& caption = Ui("Caption", 0, 0, 117, 117, &cell);
    auto& label = caption.Add<engine::Text>();
    label.text = "Ğ";
    label.fontSize = 70;
    label.color = kInk;
    // Half outside the picture: the clip cuts it, so it is stretched as it comes.
    auto& edge = Ui("Edge", 560, -800, 300, 300);
    Img(edge, kPanel, "Glow");

    Draw();
    EXPECT_EQ(out.GetRenderer().LastFrame().stretchedCopies, 0) << "a size seen once is not kept";
    Draw();
    Draw();
    // These counts prove that kept copies are in use by the third frame. Without them the
    // comparison could pass with the shortcut doing nothing.
    EXPECT_GT(out.GetRenderer().LastFrame().stretchedCopies, 3);
    EXPECT_GT(out.GetRenderer().LastFrame().blendedByHand, 1);
    EXPECT_TRUE(SameAsStraight());
    GetParam().apply(bubble, panel, label);
    Draw();
    // A copy kept from before the change would show up here, in the first frame after it.
    EXPECT_TRUE(SameAsStraight()) << "at once after the change";
    Draw();
    Draw();
    EXPECT_TRUE(SameAsStraight()) << "once the change is kept";
}

// The unchanged case is the control: the copies must also stay correct over further frames when
// nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Renderer, StretchedCopies,
    testing::Values(StretchChange{"unchanged", [](auto&, auto&, auto&) {}},
                    StretchChange{"resized",
                                  [](engine::SpriteRenderer& b, auto&, auto&) {
                                      // From 137 to 190 pixels across, so a copy kept at the old
                                      // size no longer fits.
                                      b.size = {1.9f, 1.9f};
                                  }},
                    StretchChange{"recoloured",
                                  [](engine::SpriteRenderer& b, engine::Image& p, auto&) {
                                      b.color = Color::Hex(0x38c172);
                                      // Changes the alpha from 0.7 to 0.5 along with the colour.
                                      p.color = Color::Hex(0xe3342f, 0.5f);
                                  }},
                    StretchChange{"faded", [](auto&, engine::Image& p, auto&) { p.color.a = 0.25f; }},
                    StretchChange{"retext", [](auto&, auto&, engine::Text& t) { t.text = "İ"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A size that changes every frame (a tween) is stretched as it comes, never kept.
TEST_F(RendererTest, AGrowingPictureIsNotKept) {
    auto& ball = rt.ActiveScene()->Create("Ball");
    auto& bubble = ball.Add<engine::SpriteRenderer>();
    bubble.sprite = "Bubble";
    for (int frame = 0; frame < 10; ++frame) {
        // Sizes run from 1.00 to 1.45 in steps of 0.05, five pixels each, so no size is seen twice
        // and each frame must report no copies.
        bubble.size = {1.0f + 0.05f * frame, 1.0f + 0.05f * frame};
        Draw();
        EXPECT_EQ(out.GetRenderer().LastFrame().stretchedCopies, 0) << frame;
    }
}

}  // namespace
