/*
 * Checks the physics world behind a Runtime: how velocities and gravity move transforms, how
 * contacts reach the objects, and when bodies come and go. Tests build balls and walls, advance
 * simulated time through the loop, then read transforms, velocities, the body count, or the hits
 * noted by a CollisionProbe. Physics advances in fixed steps, so expected distances are worked out
 * from rt.fixedTime rather than from the seconds asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Writes down every collision it is told about.
struct CollisionProbe : Component {
    std::vector<SceneObject*> hits;
    // Optional reaction, run after the hit is noted, so a test can change or destroy objects from
    // within the callback.
    std::function<void(SceneObject&)> onHit;
    void OnCollisionEnter2D(const Collision2D& c) override {
        hits.push_back(c.other);
        if (onHit) onHit(*c.other);
    }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};

    // Without dynamic no Rigidbody2D is added, and the collider then sits on a static body that
    // does not move.
    SceneObject& Ball(const char* name, Vec3 at, float radius = 0.5f, bool dynamic = true) {
        auto& o = rt.CreateObject(name);
        o.GetTransform().localPosition = at;
        if (dynamic) o.Add<Rigidbody2D>();
        o.Add<CircleCollider2D>().radius = radius;
        return o;
    }
    // A box with no rigidbody; at is its centre, so its top lies at at.y + size.y / 2.
    SceneObject& Wall(const char* name, Vec3 at, Vec2 size) {
        auto& o = rt.CreateObject(name);
        o.GetTransform().localPosition = at;
        o.Add<BoxCollider2D>().size = size;
        return o;
    }
};

}  // namespace

TEST_F(PhysicsWorldTest, ABodyMovesByItsVelocityOverTheFixedSteps) {
    auto& ball = Ball("Ball", {1, 2, 5});
    ball.Get<Rigidbody2D>()->SetVelocity({2, -1});
    loop.AdvanceSeconds(1.0);
    // Guards the checks below, which would also hold if no step had run and fixedTime were still
    // 0.
    ASSERT_GT(rt.fixedTime, 0.9);
    Vec3 p = ball.GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 1 + 2 * rt.fixedTime, 1e-4);
    EXPECT_NEAR(p.y, 2 - 1 * rt.fixedTime, 1e-4);
    EXPECT_FLOAT_EQ(p.z, 5);  // depth is the game's, not the world's
}

TEST_F(PhysicsWorldTest, NoGravityUnlessTheSceneSetsIt) {
    auto& ball = Ball("Ball", {0, 0});
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vec3(0, 0, 0));

    PhysicsWorld::Of(rt).SetGravity({0, -10});
    // Scale 0 exempts this body from the gravity just set, so it must stay where it is.
    ball.Get<Rigidbody2D>()->gravityScale = 0;
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vec3(0, 0, 0));
    ball.Get<Rigidbody2D>()->gravityScale = 1;
    loop.AdvanceSeconds(0.5);
    // 10 * 0.5 would give -5; the limit of -4 leaves room for a last step that has not run yet.
    EXPECT_LT(ball.Get<Rigidbody2D>()->GetVelocity().y, -4);
}

TEST_F(PhysicsWorldTest, AChildBodyFollowsItsParentsSpace) {
    auto& panel = rt.CreateObject("Panel");
    panel.GetTransform().localPosition = {10, 0, 0};
    auto& ball = rt.CreateObject("Ball", &panel.GetTransform());
    ball.Add<Rigidbody2D>().SetVelocity({1, 0});
    ball.Add<CircleCollider2D>();
    loop.AdvanceSeconds(0.5);
    // The velocity is in world units: the world position includes the panel's 10, while
    // localPosition holds just the distance travelled.
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 10 + rt.fixedTime, 1e-4);
    EXPECT_NEAR(ball.GetTransform().localPosition.x, rt.fixedTime, 1e-4);
}

TEST_F(PhysicsWorldTest, TwoCirclesPushedTogetherSeparate) {
    auto& a = Ball("A", {-2, 0});
    auto& b = Ball("B", {2, 0});
    // Drift-like driving: the velocity is set again on every step, whatever contacts did.
    struct Push : Component {
        Vec2 v;
        void FixedUpdate() override { Get<Rigidbody2D>()->SetVelocity(v); }
    };
    a.Add<Push>().v = {1.5f, 0};
    b.Add<Push>().v = {-1.5f, 0};
    // Each ball would travel 1.5 * 3 = 4.5 units, and they touch once the free space of 4 - 2 *
    // 0.5 = 3 is closed, after about one second.
    loop.AdvanceSeconds(3.0);  // far enough to pass through each other twice over
    float gap = Distance(a.GetTransform().GetPosition(), b.GetTransform().GetPosition());
    // The radii add up to 1; the solver is allowed a small overlap.
    EXPECT_GT(gap, 0.95f);
    EXPECT_LT(a.GetTransform().GetPosition().x, b.GetTransform().GetPosition().x);
}

TEST_F(PhysicsWorldTest, AContactReachesBothObjectsOnceAfterTheStep) {
    auto& ball = Ball("Ball", {0, 0});
    // The floor's top is at -2.5, so the ball touches it with its centre at -2, after 2 / 5 = 0.4
    // seconds.
    auto& floor = Wall("Floor", {0, -3}, {6, 1});
    auto& ballProbe = ball.Add<CollisionProbe>();
    auto& floorProbe = floor.Add<CollisionProbe>();
    // The catcher's reaction, run from the handler: Box2D must not be mid-step.
    floorProbe.onHit = [](SceneObject& other) {
        other.Get<Rigidbody2D>()->SetVelocity({0, 0});
        other.GetTransform().SetPosition({0, -8, 0});
    };
    ball.Get<Rigidbody2D>()->SetVelocity({0, -5});
    loop.AdvanceSeconds(1.0);
    ASSERT_EQ(floorProbe.hits.size(), 1u);
    EXPECT_EQ(floorProbe.hits[0], &ball);
    ASSERT_EQ(ballProbe.hits.size(), 1u);
    EXPECT_EQ(ballProbe.hits[0], &floor);
    // The handler's move and stop must hold for the rest of the second, so the step may not write
    // its own result over them.
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vec3(0, -8, 0));
    EXPECT_EQ(ball.Get<Rigidbody2D>()->GetVelocity(), Vec2(0, 0));
}

TEST_F(PhysicsWorldTest, AContactThatStaysIsReportedOnce) {
    auto& ball = Ball("Ball", {0, 0});
    auto& floor = Wall("Floor", {0, -2}, {6, 1});
    PhysicsWorld::Of(rt).SetGravity({0, -10});
    auto& probe = floor.Add<CollisionProbe>();
    loop.AdvanceSeconds(3.0);  // falls, lands and rests
    EXPECT_EQ(probe.hits.size(), 1u);
    // The floor's top is at -1.5, and the radius of 0.5 puts the resting centre at -1.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, -1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, TriggersPushNothingAndReportNoCollision) {
    auto& ball = Ball("Ball", {0, 0});
    auto& zone = Wall("Zone", {0, -2}, {6, 1});
    zone.Get<BoxCollider2D>()->isTrigger = true;
    auto& probe = zone.Add<CollisionProbe>();
    ball.Get<Rigidbody2D>()->SetVelocity({0, -5});
    loop.AdvanceSeconds(1.0);
    EXPECT_TRUE(probe.hits.empty());
    // 5 units in one second takes the ball right through the zone, which spans y -2.5 to -1.5.
    EXPECT_LT(ball.GetTransform().GetPosition().y, -4);
}

TEST_F(PhysicsWorldTest, ATransformMovedByGameCodeMovesTheBody) {
    auto& ball = Ball("Ball", {0, 0});
    ball.Get<Rigidbody2D>()->SetVelocity({1, 0});
    loop.AdvanceSeconds(0.2);
    ball.GetTransform().SetPosition({5, 5, 0});  // a tween or the pool placing the bubble
    // Only the steps after the move count, so the time already simulated is taken off below.
    double before = rt.fixedTime;
    loop.AdvanceSeconds(0.2);
    Vec3 p = ball.GetTransform().GetPosition();
    // The body jumps to the new place and keeps its velocity of 1 from there.
    EXPECT_NEAR(p.x, 5 + (rt.fixedTime - before), 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
}

TEST_F(PhysicsWorldTest, GrowingFromZeroScaleStartsToCollide) {
    auto& ball = Ball("Ball", {0, 0});
    // The floor's top is at -0.5, just where the lowest point of the full-sized ball lies.
    auto& floor = Wall("Floor", {0, -1}, {6, 1});
    auto& probe = floor.Add<CollisionProbe>();
    ball.GetTransform().localScale = Vec3::Zero();  // pooled: nothing to touch
    loop.AdvanceSeconds(0.2);
    EXPECT_TRUE(probe.hits.empty());
    ball.GetTransform().localScale = Vec3::One();  // overlaps the floor now
    loop.AdvanceSeconds(0.1);
    EXPECT_EQ(probe.hits.size(), 1u);
}

TEST_F(PhysicsWorldTest, BodiesExistWhileTheirComponentsAreEnabled) {
    auto& world = PhysicsWorld::Of(rt);
    auto& ball = Ball("Ball", {0, 0});
    // The rigidbody and the collider share one body.
    EXPECT_EQ(world.BodyCount(), 1u);
    ball.SetActive(false);
    EXPECT_EQ(world.BodyCount(), 0u);
    ball.SetActive(true);
    EXPECT_EQ(world.BodyCount(), 1u);

    // Without its rigidbody the collider stays, on a static body.
    ball.Get<Rigidbody2D>()->SetVelocity({3, 0});
    ball.Get<Rigidbody2D>()->SetEnabled(false);
    EXPECT_EQ(world.BodyCount(), 1u);
    loop.AdvanceSeconds(0.2);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vec3(0, 0, 0));
    ball.Get<Rigidbody2D>()->SetEnabled(true);  // and moves on with the velocity it had
    loop.AdvanceSeconds(0.2);
    // 3 * 0.2 = 0.6 units when the old velocity is back; 0.3 allows for steps still to come.
    EXPECT_GT(ball.GetTransform().GetPosition().x, 0.3f);
}

TEST_F(PhysicsWorldTest, AVelocitySetBeforeTheBodyExistsIsKept) {
    auto& o = rt.CreateObject("Ball");
    o.SetActive(false);
    // Adding the component to an inactive object makes no body, so the velocity has to be held by
    // the component until SetActive creates one.
    auto& rb = o.Add<Rigidbody2D>();
    rb.SetVelocity({0, 2});
    EXPECT_FALSE(rb.HasBody());
    o.SetActive(true);
    ASSERT_TRUE(rb.HasBody());
    EXPECT_EQ(rb.GetVelocity(), Vec2(0, 2));
}

TEST_F(PhysicsWorldTest, DestroyingAnObjectInAContactRemovesItsBodyAndItsPendingContacts) {
    auto& world = PhysicsWorld::Of(rt);
    auto& a = Ball("A", {0, 0});
    // B and C are 0.4 apart, so all three pairs touch and several contacts are waiting after the
    // first step.
    auto& b = Ball("B", {0.2f, 0});  // already overlapping
    auto& c = Ball("C", {-0.2f, 0});
    auto& probeA = a.Add<CollisionProbe>();
    auto& probeB = b.Add<CollisionProbe>();
    auto& probeC = c.Add<CollisionProbe>();
    // The first contact destroys the other two: none of their contacts may arrive after that.
    bool once = false;
    int delivered = 0;
    auto destroyOthers = [&](SceneObject&) {
        // Counted before the early return, so a late delivery would still show up.
        ++delivered;
        if (once) return;
        once = true;
        rt.Destroy(b);
        rt.Destroy(c);
    };
    probeA.onHit = destroyOthers;
    probeB.onHit = destroyOthers;
    probeC.onHit = destroyOthers;
    loop.AdvanceSeconds(0.05);
    EXPECT_TRUE(once);
    EXPECT_EQ(world.BodyCount(), 1u);
    // A contact is normally told to both sides, but here even the other half of the first one must
    // be dropped.
    EXPECT_EQ(delivered, 1);
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(rt.FindObject("B"), nullptr);
}

TEST_F(PhysicsWorldTest, MassComesFromDensityUnlessSet) {
    auto& ball = Ball("Ball", {0, 0}, 1.0f);
    auto& rb = *ball.Get<Rigidbody2D>();
    loop.AdvanceSeconds(0.05);  // the radius set after Add reaches the body on the next step
    // The area of a circle of radius 1 is pi, so this is the mass at a density of 1.
    EXPECT_NEAR(rb.GetMass(), 3.14159f, 1e-3);
    rb.mass = 2;
    loop.AdvanceFrames(2);
    EXPECT_FLOAT_EQ(rb.GetMass(), 2);
    rb.AddForce({2, 0}, ForceMode2D::Impulse);
    // An impulse of 2 on a mass of 2 changes the velocity by 1 at once, without a step.
    EXPECT_NEAR(rb.GetVelocity().x, 1, 1e-5);
}

TEST(PhysicsWorldLifetime, TheWorldGoesWithItsRuntime) {
    for (int i = 0; i < 2; ++i) {
        Runtime rt{std::make_unique<ManualClock>()};
        RuntimeLoop loop{rt};
        // Find reports no world where Of would make one. On the second pass the new Runtime may
        // sit at the same address, so a world left over from the first would be found here.
        EXPECT_EQ(PhysicsWorld::Find(rt), nullptr);  // even where the last runtime stood
        auto& o = rt.CreateObject("Ball");
        o.Add<Rigidbody2D>().SetVelocity({1, 0});
        o.Add<CircleCollider2D>();
        loop.AdvanceFrames(3);
        EXPECT_EQ(PhysicsWorld::Of(rt).BodyCount(), 1u);  // each runtime starts with its own world
    }
}
