// The window's first frame is a launch screen in the colour of the scene's bottom layer; the
// scene's pictures come from the second frame on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::Color;

constexpr Color kSky = Color::Hex(0x232a56);
constexpr Color kPanel = Color::Hex(0xe0b040);

// The cases below build their scenes through the fixture, so its helpers are public.
class LaunchScene : public testing::Test {
public:
    // An active scene has to exist before the helpers run, as they create their objects in it.
    LaunchScene() {
        rt.RegisterScene("Empty", [](engine::Scene&) {});
        rt.LoadImmediately("Empty");
    }

    engine::Canvas& NewCanvas(int order) {
        auto& canvas = engine::Canvas::Create(*rt.ActiveScene());
        canvas.sortingOrder = order;
        return canvas;
    }
    engine::Image& Img(engine::Canvas& canvas, const std::string& name, Color c, float w, float h,
                       const std::string& sprite = "") {
        auto& o = rt.ActiveScene()->Create(name, canvas.Owner());
        o.Add<engine::RectTransform>().size = {w, h};
        auto& image = o.Add<engine::Image>();
        image.color = c;
        image.sprite = sprite;
        return image;
    }

    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
};

TEST_F(LaunchScene, TheColourIsThatOfAPlainOpaqueBottomLayerAndOtherwiseTheBackground) {
    // The build functions get the fixture as a LaunchScene reference. A derived test class could
    // not reach protected helpers through a reference to its base, which is why public access is
    // needed.
    struct Case {
        const char* name;
        std::function<void(LaunchScene&)> build;
        bool sky;  // the launch colour is kSky (else the renderer's background colour)
    };
    const Case cases[] = {
        {"a sky behind a panel",
         [](LaunchScene& s) {
             s.Img(s.NewCanvas(-1), "Sky", kSky, 1080, 1920);
             s.Img(s.NewCanvas(0), "Panel", kPanel, 600, 300);
         },
         true},
        {"the sky's canvas made after the panel's",
         [](LaunchScene& s) {
             // The sky is made last but has the lower sorting order, so the order decides and not
             // the time of creation.
             s.Img(s.NewCanvas(0), "Panel", kPanel, 600, 300);
             s.Img(s.NewCanvas(-1), "Sky", kSky, 1080, 1920);
         },
         true},
        {"a disabled picture under the sky",
         [](LaunchScene& s) {
             auto& back = s.NewCanvas(-1);
             // The disabled picture comes first in the same canvas. It must be skipped, or its
             // panel colour would be taken for the bottom layer.
             s.Img(back, "Old", kPanel, 1080, 1920).SetEnabled(false);
             s.Img(back, "Sky", kSky, 1080, 1920);
         },
         true},
        {"nothing drawn", [](LaunchScene&) {}, false},
        {"a textured bottom layer",
         [](LaunchScene& s) { s.Img(s.NewCanvas(-1), "Sky", kSky, 1080, 1920, "Glow"); }, false},
        {"a translucent bottom layer",
         [](LaunchScene& s) {
             // Same colour as the sky but half transparent, so what shows on screen would be a mix
             // and not kSky itself.
             s.Img(s.NewCanvas(-1), "Sky", Color{kSky.r, kSky.g, kSky.b, 0.5f}, 1080, 1920);
         },
         false},
        {"a text at the bottom",
         [](LaunchScene& s) {
             auto& back = s.NewCanvas(-1);
             // The label is created before the sky and so lies beneath it. The opaque sky above
             // does not count: the bottom layer is a text, which has no single fill colour.
             auto& label = s.rt.ActiveScene()->Create("Label", back.Owner());
             label.Add<engine::RectTransform>().size = {400, 100};
             label.Add<engine::Text>().text = "TESSAROON";
             s.Img(back, "Sky", kSky, 1080, 1920);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so each starts from a newly loaded empty scene; otherwise
        // the canvases of earlier cases would still be there to be found.
        rt.LoadImmediately("Empty");
        c.build(*this);
        engine::OffscreenRenderer out(108, 192);
        // The colour is asked for before any frame is drawn, as it has to be known for the first
        // one.
        const Color launch = out.GetRenderer().LaunchColor(rt);
        const Color expected = c.sky ? kSky : out.GetRenderer().backgroundColor;
        EXPECT_FLOAT_EQ(launch.r, expected.r);
        EXPECT_FLOAT_EQ(launch.g, expected.g);
        EXPECT_FLOAT_EQ(launch.b, expected.b);
        // The launch colour is opaque in the fallback cases too.
        EXPECT_FLOAT_EQ(launch.a, 1.0f);
    }
}

// On SDL's dummy video driver (set for the test binaries) the window has a software renderer whose
// pixels can be read after a present.
TEST_F(LaunchScene, TheWindowShowsTheSkyFirstAndThePictureFromTheSecondFrame) {
    Img(NewCanvas(-1), "Sky", kSky, 1080, 1920);
    // The panel lies over the middle of the sky, so the centre pixel tells the launch screen from
    // the real picture.
    Img(NewCanvas(0), "Panel", kPanel, 1080, 600);
    engine::Window window;
    ASSERT_TRUE(window.Open("launch", 270, 480)) << SDL_GetError();
    int w = 0, h = 0;
    // The output size in pixels can differ from the window size asked for, so the centre is worked
    // out from what the renderer reports.
    SDL_GetRendererOutputSize(SDL_GetRenderer(window.Handle()), &w, &h);
    ASSERT_GT(w, 0);
    auto centre = [&] {
        Uint32 pixel = 0;
        // One pixel of four bytes, hence the pitch of 4. The mask on return drops the alpha byte,
        // leaving a value to compare with the hex colours.
        SDL_Rect one{w / 2, h / 2, 1, 1};
        EXPECT_EQ(
            SDL_RenderReadPixels(SDL_GetRenderer(window.Handle()), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4),
            0)
            << SDL_GetError();
        return pixel & 0xffffffu;
    };
    window.DrawFrame(rt);
    EXPECT_EQ(centre(), 0x232a56u);
    window.DrawFrame(rt);
    EXPECT_EQ(centre(), 0xe0b040u);
    // A third frame shows that the launch screen does not come back.
    window.DrawFrame(rt);
    EXPECT_EQ(centre(), 0xe0b040u);
}

}  // namespace
