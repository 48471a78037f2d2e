/*
 * Checks how Camera fits the 1080 x 1920 design into an output of another size and converts
 * between output pixels, design pixels and world units. Each test sets an output size and compares
 * the viewport or the converted points with worked values.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace {

struct Letterbox {
    int w, h;
    engine::PixelRect expected;
};

class CameraLetterbox : public testing::TestWithParam<Letterbox> {};

TEST_P(CameraLetterbox, FitsTheDesignWholeAndCentresIt) {
    engine::Camera cam;
    cam.SetOutputSize(GetParam().w, GetParam().h);
    const auto& vp = cam.Viewport();
    const auto& e = GetParam().expected;
    EXPECT_NEAR(vp.x, e.x, 0.5f);
    EXPECT_NEAR(vp.y, e.y, 0.5f);
    EXPECT_NEAR(vp.w, e.w, 0.5f);
    EXPECT_NEAR(vp.h, e.h, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CameraLetterbox,
    testing::Values(Letterbox{1080, 1920, {0, 0, 1080, 1920}},      // exact
                    Letterbox{540, 960, {0, 0, 540, 960}},          // half
                    Letterbox{1920, 1080, {656, 0, 607.5f, 1080}},  // landscape: side bars
                    Letterbox{1080, 2400, {0, 240, 1080, 1920}}));  // tall phone: bars above and below

TEST(Camera, MapsWorldToPixelsAndBack) {
    engine::Camera cam;
    cam.SetOutputSize(1080, 2400);
    engine::Vec2 centre = cam.WorldToPixel({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 1200);
    // At 100 pixels per unit, x is 540 - 540 = 0 and y is 1200 - 960 = 240, the first row below
    // the top bar.
    engine::Vec2 topLeft = cam.WorldToPixel({-5.4f, 9.6f, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 240, 1e-3);
    // (810 - 540) / 100 = 2.7 and (1200 - 600) / 100 = 6; y turns round because pixels count
    // downwards.
    engine::Vec3 back = cam.PixelToWorld(810, 600);
    EXPECT_NEAR(back.x, 2.7f, 1e-4);
    EXPECT_NEAR(back.y, 6.0f, 1e-4);
}

TEST(Camera, PixelsInTheBarsAreOutsideTheDesign) {
    engine::Camera cam;
    cam.SetOutputSize(1080, 2400);
    float dx = 0, dy = 0;
    EXPECT_FALSE(cam.PixelToDesign(540, 100, dx, dy));
    // 1200 less the 240 of the upper bar is design row 960; row 100 above lies within that bar.
    ASSERT_TRUE(cam.PixelToDesign(540, 1200, dx, dy));
    EXPECT_NEAR(dx, 540, 1e-3);
    EXPECT_NEAR(dy, 960, 1e-3);
}

}  // namespace
