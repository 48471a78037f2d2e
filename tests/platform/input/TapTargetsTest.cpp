/*
 * Checks which bubble a tap picks when small bubbles answer to a circle wider than their picture.
 * One fixed row of objects is built for each test; a table of points goes through the lookup, and
 * a last test follows a tap to its counter and reads the reach in pixels. No step or frame runs in
 * between, so the answers come from the transforms and colliders as they stand.
 */
#include "platform/input/TapTargets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct TapProbe : Component {
    int taps = 0;
    void OnTap() override { ++taps; }
};

// Two small bubbles (radius 0.3, a 60-px picture) a unit apart, whose fingertip circles (radius
// 0.72) overlap between them; a large one (radius 1) far right; one shrunk to nothing and one
// popping (collider off) far left.
class TapTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bubble("A", {0, 0}, 0.3f);
        Bubble("B", {1, 0}, 0.3f);
        Bubble("Large", {5, 0}, 1.0f);
        // Both objects keep radius 0.3, so a lookup that ignored scale or the enabled flag would
        // still hit them.
        Bubble("Pooled", {-3, 0}, 0.3f).GetTransform().localScale = Vec3::Zero();
        Bubble("Popping", {-6, 0}, 0.3f).Get<CircleCollider2D>()->SetEnabled(false);
    }
    SceneObject& Bubble(const char* name, Vec3 at, float radius) {
        auto& o = rt.CreateObject(name);
        o.GetTransform().localPosition = at;
        o.Add<Rigidbody2D>();
        o.Add<CircleCollider2D>().radius = radius;
        o.Add<TapProbe>();
        return o;
    }
    // A miss becomes an empty name, which no object of the fixture has, so a table row can state
    // either outcome as text.
    std::string HitAt(float x, float y) {
        SceneObject* hit = TapTargets::ColliderAt(rt, {x, y, 0});
        return hit ? hit->Name() : "";
    }
    Runtime rt{std::make_unique<ManualClock>()};
};

struct CircleCase {
    const char* name;
    float x, y;
    const char* hit;
};

class FingertipCircle : public TapTargetsTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(FingertipCircle, NearestCentreWinsWhereCirclesOverlap) {
    EXPECT_EQ(HitAt(GetParam().x, GetParam().y), GetParam().hit);
}

// OverlapNearerA is 0.46 from A and 0.56 from B, both within 0.72, so the smaller distance
// decides; (0.5, 0.6) is 0.78 from both. The case names become test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, FingertipCircle,
                         ::testing::Values(CircleCase{"OnThePicture", 0.1f, 0, "A"},
                                           CircleCase{"OverlapNearerA", 0.45f, 0.1f, "A"},
                                           CircleCase{"OverlapNearerB", 0.55f, -0.1f, "B"},
                                           CircleCase{"BesideThePictureWithinReach", -0.7f, 0, "A"},
                                           CircleCase{"PastTheReach", -0.75f, 0, ""},
                                           CircleCase{"BetweenButOutOfBothReaches", 0.5f, 0.6f, ""},
                                           CircleCase{"ALargeBubbleKeepsItsOwnEdge", 5.95f, 0, "Large"},
                                           CircleCase{"NoFurtherThanItsEdge", 6.05f, 0, ""},
                                           CircleCase{"AShrunkBubbleHasNothingToTap", -3, 0, ""},
                                           CircleCase{"APoppingBubbleHasNothingToTap", -6, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTargetsTest, ATapReachesTheBubbleItPicksAndTheDriverSeesTheReach) {
    EXPECT_TRUE(TapTargets::TapAt(rt, {-0.7f, 0, 0}));
    EXPECT_EQ(rt.FindObject("A")->Get<TapProbe>()->taps, 1);
    // One unit from B's centre and two from the large bubble's edge: out of every reach.
    EXPECT_FALSE(TapTargets::TapAt(rt, {2, 0, 0}));
    EXPECT_FLOAT_EQ(TapTargets::TapDiameterPx(*rt.FindObject("A")->Get<CircleCollider2D>()), 144);
    auto& grown = *rt.FindObject("B");
    grown.GetTransform().localScale = {2.5f, 2.5f, 1};
    // 0.3 scaled by 2.5 is 0.75, more than 0.72, so the bubble's own diameter counts.
    EXPECT_FLOAT_EQ(TapTargets::TapDiameterPx(*grown.Get<CircleCollider2D>()), 150);
    EXPECT_FLOAT_EQ(TapTargets::TapDiameterPx(*rt.FindObject("Pooled")->Get<CircleCollider2D>()), 0);
}

}  // namespace
