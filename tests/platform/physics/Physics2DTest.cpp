/*
 * Pins down which collider a point hits and whether its object hears the tap. Each test places
 * objects in a fresh runtime and asks for the hit alone or for a delivered tap, which a counting
 * component records. No test steps the physics, so each answer must follow from the present
 * transforms, sizes and enabled flags.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// The unnamed namespace keeps this type apart from the TapProbe of the tap target tests, should
// both be linked into one program.
struct TapProbe : Component {
    int taps = 0;
    void OnTap() override { ++taps; }
};

class Physics2DTest : public ::testing::Test {
protected:
    Runtime rt{std::make_unique<ManualClock>()};

    SceneObject& Bubble(const char* name, Vec3 at, float radius = 0.5f) {
        auto& o = rt.CreateObject(name);
        o.GetTransform().localPosition = at;
        o.Add<Rigidbody2D>();
        o.Add<CircleCollider2D>().radius = radius;
        o.Add<TapProbe>();
        return o;
    }
};

}  // namespace

TEST_F(Physics2DTest, TapAtHitsTheCircleUnderThePointAndMissesOutside) {
    auto& bubble = Bubble("Bubble", {1, 1});
    // 0.3 off on both axes is 0.42 from the centre, inside radius 0.5; 0.4 off on both is 0.57,
    // outside.
    EXPECT_TRUE(Physics2D::TapAt(rt, {1.3f, 1.3f, 0}));
    EXPECT_EQ(bubble.Get<TapProbe>()->taps, 1);
    EXPECT_FALSE(Physics2D::TapAt(rt, {1.4f, 1.4f, 0}));  // inside the square, outside the circle
    EXPECT_FALSE(Physics2D::TapAt(rt, {-3, 0, 0}));
    EXPECT_EQ(bubble.Get<TapProbe>()->taps, 1);
}

TEST_F(Physics2DTest, NothingToHitWithoutAnyCollider) {
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0, 0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::TapAt(rt, {0, 0, 0}));
}

TEST_F(Physics2DTest, OfOverlappingCollidersTheOneEnabledLastIsHit) {
    auto& under = Bubble("Under", {0, 0});
    auto& over = Bubble("Over", {0.3f, 0});
    // The point is 0.1 from Under's centre and 0.2 from Over's, so being nearer does not decide
    // here; the order of enabling does.
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0.1f, 0, 0}), &over);
    over.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0.1f, 0, 0}), &under);
    over.SetActive(true);  // enabled again: on top again
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0.1f, 0, 0}), &over);
}

TEST_F(Physics2DTest, AWallThatTakesNoTapsIsPassedThroughByTheFinger) {
    auto& under = Bubble("Under", {0, 0});
    auto& wall = rt.CreateObject("Wall");
    wall.GetTransform().localPosition = {1, 0, 0};
    auto& box = wall.Add<BoxCollider2D>();
    box.size = {2, 2};
    // The wall covers x from 0 to 2. At 0.2 it overlaps the bubble, which must be found behind it;
    // at 1.5 there is just the wall, so the result is a miss.
    box.takesTaps = false;
    wall.Add<TapProbe>();
    // Made after the bubble, so it would be on top if it took taps.
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0.2f, 0, 0}), &under);
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {1.5f, 0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::TapAt(rt, {1.5f, 0, 0}));
    EXPECT_EQ(wall.Get<TapProbe>()->taps, 0);
}

TEST_F(Physics2DTest, TheHitFollowsTheTransformBetweenSteps) {
    auto& bubble = Bubble("Bubble", {0, 0});
    bubble.GetTransform().SetPosition({4, 0, 0});  // moved by a tween, no step yet
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {4, 0, 0}), &bubble);
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0, 0, 0}), nullptr);
}

TEST_F(Physics2DTest, ABubbleScaledToZeroCannotBeTapped) {
    auto& bubble = Bubble("Bubble", {0, 0});
    bubble.GetTransform().localScale = Vec3::Zero();
    EXPECT_FALSE(Physics2D::TapAt(rt, {0, 0, 0}));
    bubble.GetTransform().localScale = {2, 2, 1};  // the radius grows with the scale
    // Radius 0.5 doubled is 1, so 0.9 is inside; unscaled it would be outside.
    EXPECT_EQ(Physics2D::OverlapPoint(rt, {0.9f, 0, 0}), &bubble);
}

TEST_F(Physics2DTest, BoxesAndTriggersAreTapped) {
    auto& button = rt.CreateObject("Button");
    auto& box = button.Add<BoxCollider2D>();
    box.size = {2, 1};
    // The offset moves the box to x from 0 to 2, y from -0.5 to 0.5. Without it the box would span
    // x from -1 to 1, and both expectations below would turn round.
    box.offset = {1, 0};
    box.isTrigger = true;
    auto& probe = button.Add<TapProbe>();
    EXPECT_TRUE(Physics2D::TapAt(rt, {1.9f, 0.4f, 0}));
    EXPECT_FALSE(Physics2D::TapAt(rt, {-0.1f, 0, 0}));
    EXPECT_EQ(probe.taps, 1);
}

TEST_F(Physics2DTest, TapsSkipInactiveComponentsAndDestroyedObjects) {
    auto& bubble = Bubble("Bubble", {0, 0});
    auto& probe = *bubble.Get<TapProbe>();
    probe.SetEnabled(false);
    // The return value tells that a collider was hit, not that a component took the tap.
    EXPECT_TRUE(Physics2D::TapAt(rt, {0, 0, 0}));  // the collider is hit; nobody listens
    EXPECT_EQ(probe.taps, 0);
    // The object must stop being hit at once, with no update in between.
    rt.Destroy(bubble);
    EXPECT_FALSE(Physics2D::TapAt(rt, {0, 0, 0}));
}
