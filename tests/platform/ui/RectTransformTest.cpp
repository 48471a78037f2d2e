/*
 * Checks where a rect sized in design pixels lands in world space and which world points lie in
 * it. SetUp loads a scene with a cell on a canvas and keeps the cell's rect; the tests change
 * pivot, scale or rotation and probe it with points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.RegisterScene("S", [this](Scene& s) {
            // A canvas whose author left the scale alone: it gets the design scale on creation.
            auto& canvas = s.Create("Canvas");
            canvas.Add<Canvas>();
            auto& o = s.Create("Cell", canvas);
            o.GetTransform().localPosition = {100, -200, 0};
            rect = &o.Add<RectTransform>();
            rect->size = {200, 100};
            rect->pivot = {0, 0};
        });
        rt.LoadImmediately("S");
    }
    Runtime rt{std::make_unique<ManualClock>()};
    RectTransform* rect = nullptr;
};

TEST_F(RectTransformTest, DesignPixelsMapOntoWorldUnits) {
    EXPECT_EQ(rt.FindObject("Canvas")->GetTransform().localScale, (Vec3{0.01f, 0.01f, 1}));
    Rect world = rect->GetWorldRect();
    // The 0.01 scale puts the pivot at (1, -2); with pivot (0, 0) the 2 x 1 rect reaches right and
    // up to (3, -1).
    EXPECT_NEAR(world.min.x, 1.0, 1e-5);
    EXPECT_NEAR(world.min.y, -2.0, 1e-5);
    EXPECT_NEAR(world.max.x, 3.0, 1e-5);
    EXPECT_NEAR(world.max.y, -1.0, 1e-5);
    EXPECT_TRUE(rect->Contains({2, -1.5f, 0}));
    EXPECT_FALSE(rect->Contains({0.9f, -1.5f, 0}));
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheObjectCount) {
    rect->GetTransform().localScale = {2, 2, 1};
    EXPECT_TRUE(rect->Contains({4.9f, -1.1f, 0}));
    rect->GetTransform().localRotation = 90;  // the rect now extends to the left of its pivot
    EXPECT_FALSE(rect->Contains({4.9f, -1.1f, 0}));
    // Turned by 90 degrees, the 4 x 2 rect covers x -1 to 1 and y -2 to 2.
    EXPECT_TRUE(rect->Contains({0.5f, -1.5f, 0}));
}

TEST_F(RectTransformTest, ObjectScaledToZeroContainsNothing) {
    // Centres the rect on its own position, a point that would be inside at normal scale.
    rect->pivot = {0.5f, 0.5f};
    rect->GetTransform().localScale = {0, 0, 1};
    EXPECT_FALSE(rect->Contains(rect->GetTransform().GetPosition()));
}

}  // namespace
