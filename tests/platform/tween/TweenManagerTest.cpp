/*
 * Runs tweens and delayed calls frame by frame on a manual clock and checks their values,
 * callbacks and lifetime. TweenTest owns a runtime, the loop that steps it and the runtime's
 * TweenManager; a test starts tweens through FloatTo, the manager or the DO helpers, advances a
 * number of frames and compares. At 60 frames a second, a duration of 0.5 s means 30 frames, and
 * many tests look one frame before the end and again on it. Tweens are found by their target when
 * killed, and end with their owner, their scene or their runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/tween/TweenManager.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;
using engine::Vec3;

namespace {

// Must match the manual clock's step of 1/60 s, since tests use it as the number of frames in one
// second.
constexpr int kFps = 60;

// A runtime on the manual clock (1/60 s a frame) with an empty scene loaded.
class TweenTest : public testing::Test {
protected:
    // The scene is loaded at once, so objects can be created before the first frame has run.
    TweenTest() {
        rt.RegisterScene("Empty", [](engine::Scene&) {});
        rt.LoadImmediately("Empty");
    }

    engine::SceneObject& Make(const char* name = "Probe") { return rt.CreateObject(name); }

    // A float tween on `value`, owned by `owner`, with `value` as its target.
    Tween FloatTo(engine::SceneObject& owner, float& value, float end, float duration) {
        // The variable's address is the target, so Kill(&value) and IsTweening(&value) find the
        // tween. Both lambdas hold the variable by reference: no frame may run after it has gone
        // out of scope while the tween is alive.
        return tweens.To(
            &owner, &value, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

    // The loop and the manager reference are taken from the runtime, so it comes first and is
    // destroyed last.
    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
    engine::RuntimeLoop loop{rt};
    TweenManager& tweens = TweenManager::Of(rt);
};

}  // namespace

TEST(Ease, ValuesAtChosenInstants) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0, 0},
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 1, 1},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.75f, 0.9375f},
        {Ease::OutQuad, 1, 1},
        {Ease::OutBack, 0.25f, 0.81741f},
        {Ease::OutBack, 0.5f, 1.087698f},
        {Ease::OutBack, 0.75f, 1.064137f},
        {Ease::OutBack, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// Every "out" curve is its "in" curve turned about the centre, and every
// "in-out" curve passes through the middle: catches a curve mapped to the wrong ease.
TEST(Ease, InOutAndInOutCurvesAgree) {
    // Relies on the order of the enum: from InSine to InOutBounce the curves stand in threes of
    // in, out and in-out. A curve added inside that range without its two partners would shift the
    // groups that follow.
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(Ease::InOutBounce); i += 3) {
        auto in = static_cast<Ease>(i), out = static_cast<Ease>(i + 1), inOut = static_cast<Ease>(i + 2);
        // For a quadratic at t = 0.3: in(0.7) = 0.49, so out(0.3) must be 0.51.
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
            EXPECT_NEAR(engine::Evaluate(out, t), 1 - engine::Evaluate(in, 1 - t), 1e-3f) << i << " at " << t;
        EXPECT_NEAR(engine::Evaluate(inOut, 0.5f), 0.5f, 1e-3f) << i;
    }
}

TEST_F(TweenTest, FollowsItsEaseFrameByFrame) {
    struct Case {
        Ease ease;
        int frame;
        float expected;  // for a tween from 0 to 10 over one second
    } cases[] = {
        {Ease::Linear, 15, 2.5f},       {Ease::Linear, 30, 5.0f},       {Ease::Linear, 60, 10.0f},
        {Ease::OutQuad, 15, 4.375f},    {Ease::OutQuad, 45, 9.375f},    {Ease::OutQuad, 60, 10.0f},
        {Ease::OutBack, 30, 10.87698f}, {Ease::OutBack, 45, 10.64137f}, {Ease::OutBack, 60, 10.0f},
    };
    // Frame 15 of 60 is t = 0.25, so OutQuad gives 10 * 0.4375 = 4.375.
    for (const auto& c : cases) {
        float value = 0;
        auto& o = Make();
        FloatTo(o, value, 10, 1).SetEase(c.ease);
        loop.AdvanceFrames(c.frame);
        EXPECT_NEAR(value, c.expected, 1e-3f) << "ease " << static_cast<int>(c.ease) << " frame " << c.frame;
        // Some cases stop before the tween's end, and value goes out of scope with this round. The
        // tween must be ended before the next round runs frames.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    FloatTo(Make(), value, 1, 1);
    loop.AdvanceFrames(30);
    // Half-way through, OutQuad stands at 0.75 where a linear tween would be at 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndAtOnceAndCompletesAfterIt) {
    // -1 is a value the tween cannot produce, so reading 7 shows that the callback ran and that it
    // ran after the setter.
    float value = 0, seenInComplete = -1;
    FloatTo(Make(), value, 7, 0).OnComplete([&] { seenInComplete = value; });
    loop.AdvanceFrames(1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(seenInComplete, 7);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionRunsAfterTheFinalValueIsSet) {
    float value = 0, seenInComplete = -1;
    int completions = 0;
    auto t = FloatTo(Make(), value, 3, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        seenInComplete = value;
        ++completions;
    });
    // 0.5 s is 30 frames: after 29 the tween is still playing, and the next frame sets the end and
    // completes it.
    loop.AdvanceFrames(29);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.IsPlaying());
    loop.AdvanceFrames(1);
    EXPECT_EQ(seenInComplete, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames must not complete it a second time.
    loop.AdvanceFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float expected;  // from 0 to 1, linear
    } cases[] = {
        {2, LoopType::Yoyo, 0},    {4, LoopType::Yoyo, 0},        {3, LoopType::Yoyo, 1},
        {2, LoopType::Restart, 1}, {3, LoopType::Incremental, 3},
    };
    // A yoyo ends at its start after an even number of loops and at its end after an odd one.
    // Restart ends at 1 however often it runs, and Incremental goes on from where the last loop
    // stopped: 1 + 1 + 1 = 3.
    for (const auto& c : cases) {
        float value = 0;
        auto t = FloatTo(Make(), value, 1, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // A loop of 0.25 s is 15 frames. Three loops are still active after 44 frames and end on
        // the 45th.
        loop.AdvanceFrames(15 * c.loops - 1);
        EXPECT_TRUE(t.IsActive()) << c.loops;
        loop.AdvanceFrames(1);
        EXPECT_FALSE(t.IsActive()) << c.loops;
        // The handle still tells the number of loops after the tween has ended.
        EXPECT_EQ(t.CompletedLoops(), c.loops);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.loops << " loops of type " << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, YoyoComesBackOnTheSecondLoop) {
    float value = 0;
    FloatTo(Make(), value, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    loop.AdvanceFrames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    loop.AdvanceFrames(30);  // three quarters of the way through: half-way back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Frame 51 is 21 of 30 frames into the way back, which puts the value near 0.3.
    loop.AdvanceFrames(6);
    EXPECT_LT(value, 0.5f);
}

TEST_F(TweenTest, InfiniteLoopsKeepGoingUntilKilled) {
    float value = 0;
    auto t = FloatTo(Make(), value, 1, 0.1f).SetLoops(-1, LoopType::Restart);
    loop.AdvanceFrames(10 * kFps);
    EXPECT_TRUE(t.IsActive());
    // 10 s hold 100 loops of 0.1 s; one fewer is accepted because the loop time adds up in
    // floating point.
    EXPECT_GE(t.CompletedLoops(), 99);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RelativeMoveAddsToTheStartCapturedAfterTheDelay) {
    auto& o = Make();
    o.GetTransform().SetPosition({3, 1, 0});
    // The delay lasts 30 frames and the move another 30. The object is moved to x = 10 at frame
    // 15, still within the delay, so the end is 10 + 2 = 12; a start taken at the call would give
    // 5.
    engine::DOMoveX(o.GetTransform(), 2, 0.5f).SetRelative().SetDelay(0.5f);
    loop.AdvanceFrames(15);
    o.GetTransform().SetPosition({10, 1, 0});  // moved by something else during the delay
    loop.AdvanceFrames(60);
    EXPECT_FLOAT_EQ(o.GetTransform().GetPosition().x, 12);
    EXPECT_FLOAT_EQ(o.GetTransform().GetPosition().y, 1);
}

TEST_F(TweenTest, FromRunsFromTheGivenValueToTheCurrentOne) {
    auto& o = Make();
    o.GetTransform().localPosition = {1, 2, 0};
    engine::DOLocalMove(o.GetTransform(), {5, 6, 0}, 1).From().SetEase(Ease::Linear);
    loop.AdvanceFrames(1);
    // The given value becomes the start and the current one the end: x goes from 5 to 1, a way of
    // -4, and one frame covers 4/60 of it.
    EXPECT_NEAR(o.GetTransform().localPosition.x, 5 - 4.0f / kFps, 1e-4f);
    loop.AdvanceFrames(59);
    EXPECT_EQ(o.GetTransform().localPosition, Vec3(1, 2, 0));
}

TEST_F(TweenTest, IntegerTweenRoundsAndEndsExactly) {
    int coins = 0;
    std::vector<int> seen;
    tweens
        .To(
            &Make(), &coins, [&] { return coins; }, [&](int v) { coins = v; }, 5, 0.1f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(coins); });
    loop.AdvanceFrames(6);
    EXPECT_EQ(coins, 5);
    // Frame 3 falls on 2.5 and is expected as 3. Rounding halves to the even number would give 2
    // there.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 3, 4, 5}));  // 0.8, 1.7, 2.5, 3.3, 4.2, 5
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndEndsOnIt) {
    auto& o = Make();
    auto& tr = o.GetTransform();
    tr.localScale = {2, 2, 2};
    float highest = 0, lowest = 10;
    // The last argument, the elasticity, limits the swing back: a punch of 0.5 may rise to about
    // 2.5 but fall no lower than 2 - 0.5 * 0.5 = 1.75.
    engine::DOPunchScale(tr, {0.5f, 0.5f, 0}, 0.5f, 10, 0.5f).OnUpdate([&] {
        highest = std::max(highest, tr.localScale.x);
        lowest = std::min(lowest, tr.localScale.x);
    });
    loop.AdvanceFrames(29);
    // One frame before its end the scale is still off the start; the last frame puts it back
    // exactly, with no tolerance.
    EXPECT_NE(tr.localScale, Vec3(2, 2, 2));
    loop.AdvanceFrames(1);
    EXPECT_EQ(tr.localScale, Vec3(2, 2, 2));
    EXPECT_NEAR(highest, 2.5f, 0.05f);
    EXPECT_LT(lowest, 2.0f);          // it went back past the start...
    EXPECT_GE(lowest, 2.0f - 0.25f);  // ...but no further than the elasticity lets it
    // The DO helper registers the transform itself as the target.
    EXPECT_FALSE(tweens.IsTweening(&tr));
}

TEST_F(TweenTest, PunchWithoutElasticityNeverGoesBackPastTheStart) {
    auto& tr = Make().GetTransform();
    float lowest = 10;
    // With an elasticity of 0 the scale swings only between the start and the punch. The 1e-6 in
    // the check leaves room for float rounding alone.
    engine::DOPunchScale(tr, {1, 1, 1}, 1, 8, 0).OnUpdate([&] {
        lowest = std::min(lowest, tr.localScale.x);
    });
    loop.AdvanceFrames(kFps);
    EXPECT_GE(lowest, 1.0f - 1e-6f);
    EXPECT_EQ(tr.localScale, Vec3::One());
}

TEST_F(TweenTest, RealtimeTweenRunsUnderTimeScaleZero) {
    float scaled = 0, realtime = 0;
    auto& o = Make();
    FloatTo(o, scaled, 1, 0.5f);
    // SetUpdate(true), like the last argument of DelayedCall, makes it run on real time and ignore
    // timeScale.
    FloatTo(o, realtime, 1, 0.5f).SetUpdate(true);
    bool called = false, realtimeCalled = false;
    tweens.DelayedCall(&o, 0.25f, [&] { called = true; });
    tweens.DelayedCall(
        &o, 0.25f, [&] { realtimeCalled = true; }, true);
    rt.timeScale = 0;
    loop.AdvanceFrames(kFps);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(realtime, 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(realtimeCalled);
    // The paused tween and call have lost nothing. They run on from where they stood, and 60
    // frames are enough for their 0.5 s and 0.25 s.
    rt.timeScale = 1;
    loop.AdvanceFrames(kFps);
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, StopWithoutCompletingLeavesTheValueMidWay) {
    float value = 0, other = 0;
    bool completed = false;
    auto& o = Make();
    FloatTo(o, value, 10, 1).OnComplete([&] { completed = true; });
    FloatTo(o, value, 10, 2);  // a second tween on the same target
    FloatTo(o, other, 10, 1);
    loop.AdvanceFrames(30);
    float midWay = value;
    // Kill returns how many tweens it ended, here the two that share this target.
    EXPECT_EQ(tweens.Kill(&value), 2);
    loop.AdvanceFrames(60);
    EXPECT_EQ(value, midWay);
    EXPECT_GT(value, 0);
    EXPECT_LT(value, 10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.IsTweening(&value));
    EXPECT_EQ(other, 10);  // other targets run on
}

TEST_F(TweenTest, StopWithCompletingJumpsToTheEndAndRunsTheAction) {
    float value = 0, seenInComplete = -1;
    int completions = 0;
    // Two loops of one second: at frame 30 the value is on its way up, so a jump to the nearest
    // end would give 10, while the true end of the whole tween is 0.
    FloatTo(Make(), value, 10, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        seenInComplete = value;
        ++completions;
    });
    loop.AdvanceFrames(30);
    EXPECT_EQ(tweens.Kill(&value, true), 1);
    EXPECT_EQ(value, 0);  // the end of an even yoyo is its start
    EXPECT_EQ(seenInComplete, 0);
    EXPECT_EQ(completions, 1);
    // Covers the full two seconds the tween would have had, to show that it does not complete
    // again.
    loop.AdvanceFrames(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayCapturesItsStartFirst) {
    float value = 4;
    FloatTo(Make(), value, 2, 1).SetRelative().SetDelay(5);
    loop.AdvanceFrames(10);
    tweens.Kill(&value, true);
    // The start is read at the moment of completion: 4 + 2 = 6. Without that step the relative
    // offset would have nothing to add to.
    EXPECT_EQ(value, 6);
}

TEST_F(TweenTest, DelayedCallFiresInTheFirstFrameAtOrPastItsTime) {
    struct Case {
        int framesBefore;  // when the call is made
        float delay;
        // The delay is rounded up to whole frames: 0.02 s is 1.2 frames and fires on frame 2. A
        // delay of 0 fires on the next frame and not inside the call. The frames run beforehand
        // show that counting starts at the call and not at the clock's zero.
        int firesOnFrame;  // counted from the call
    } cases[] = {{0, 0.5f, 30}, {10, 0.25f, 15}, {7, 0.02f, 2}, {3, 0, 1}};
    for (const auto& c : cases) {
        loop.AdvanceFrames(c.framesBefore);
        int calls = 0;
        tweens.DelayedCall(&Make(), c.delay, [&] { ++calls; });
        loop.AdvanceFrames(c.firesOnFrame - 1);
        EXPECT_EQ(calls, 0) << "delay " << c.delay;
        loop.AdvanceFrames(1);
        EXPECT_EQ(calls, 1) << "delay " << c.delay;
        loop.AdvanceFrames(30);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(TweenTest, DelayedCallMadeDuringAFrameCountsFromThatFrame) {
    // Made from another tween's completion, in the tween phase of frame 30.
    int firedOnFrame = -1;
    float value = 0;
    // The tween completes on frame 30, and 0.1 s is 6 more frames, hence 36. Counting from the
    // following frame would give 37. With a null owner the call is tied to no object.
    FloatTo(Make(), value, 1, 0.5f).OnComplete([&] {
        tweens.DelayedCall(nullptr, 0.1f, [&] { firedOnFrame = static_cast<int>(rt.frameCount); });
    });
    loop.AdvanceFrames(60);
    EXPECT_EQ(firedOnFrame, 36);
}

TEST_F(TweenTest, KillAllEndsTweensAndDelayedCalls) {
    float value = 0;
    bool called = false, completed = false;
    auto& o = Make();
    FloatTo(o, value, 1, 1).OnComplete([&] { completed = true; });
    tweens.DelayedCall(&o, 0.5f, [&] { called = true; });
    // Has no owner and runs on real time, so KillAll is checked on that kind too.
    tweens.DelayedCall(
        nullptr, 0.5f, [&] { called = true; }, true);
    loop.AdvanceFrames(10);
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0);
    loop.AdvanceFrames(120);
    EXPECT_FALSE(called);
    EXPECT_FALSE(completed);
    EXPECT_LT(value, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerCancelsItsTweensWithoutCallbacks) {
    auto& parent = Make("Parent");
    // As a child of the destroyed parent it goes with it, so its tween and its call must end as
    // well.
    auto& child = rt.CreateObject("Child", &parent.GetTransform());
    auto& bystander = Make("Bystander");
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    engine::DOMove(parent.GetTransform(), {5, 5, 0}, 1).OnComplete(count);
    engine::DOScale(child.GetTransform(), 3, 1).OnUpdate(count).OnComplete(count);
    tweens.DelayedCall(&child, 0.5f, count);
    tweens.DelayedCall(&parent, 0.5f, count, true);
    float value = 0;
    FloatTo(bystander, value, 1, 0.5f);
    loop.AdvanceFrames(5);
    // The child's OnUpdate has been counted on the frames so far. From here on the count must not
    // change.
    int before = callbacks;
    rt.Destroy(parent);
    EXPECT_EQ(tweens.ActiveCount(), 1);  // at once, not at the end of the frame
    loop.AdvanceFrames(60);
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, TweenForAnObjectAlreadyBeingDestroyedNeverRuns) {
    auto& o = Make();
    rt.Destroy(o);
    bool called = false;
    // Starting on a dying owner is allowed: it returns a handle that is already inactive, and the
    // action is dropped even with a delay of 0.
    auto t = tweens.DelayedCall(&o, 0, [&] { called = true; });
    EXPECT_FALSE(t.IsActive());
    loop.AdvanceFrames(2);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    auto& o = Make();
    float a = 0, b = 0, c = 0, d = 0;
    // Declared ahead of the tweens so that a callback can refer to its own handle, which is
    // assigned before the first frame runs.
    Tween ta, tb;
    // a kills itself from its update; b kills a later tween; c starts a new one when done.
    ta = FloatTo(o, a, 1, 1).OnUpdate([&] { ta.Kill(); });
    tb = FloatTo(o, b, 1, 0.1f).OnComplete([&] {
        tweens.Kill(&c);
        FloatTo(o, d, 1, 1).SetEase(Ease::Linear);
        tweens.KillAll();  // ends only what already ran, and the new tween with it
        // Started after the KillAll, so this is the one tween left and accounts for the active
        // count of 1 below.
        FloatTo(o, d, 1, 1).SetEase(Ease::Linear);
    });
    FloatTo(o, c, 1, 1);
    loop.AdvanceFrames(1);
    float aAfterKill = a;
    EXPECT_FALSE(ta.IsActive());
    // Makes 6 frames in all, which is the 0.1 s of b, so its completion has just run.
    loop.AdvanceFrames(5);
    EXPECT_EQ(a, aAfterKill);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d, 0);  // made during the update: starts moving on the next frame
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // c was killed from b's completion. Its value is kept to see that the next frame leaves it
    // alone.
    float cStopped = c;
    loop.AdvanceFrames(1);
    EXPECT_NEAR(d, 1.0f / kFps, 1e-5f);
    EXPECT_EQ(c, cStopped);
}

TEST_F(TweenTest, CompleteFromItsOwnCallbackIsHarmless) {
    float value = 0;
    int completions = 0;
    Tween t;
    // Complete inside the update runs the completion, which in turn asks to complete again through
    // Kill(true). The second request must be ignored, or the completion would run twice or without
    // end.
    t = FloatTo(Make(), value, 1, 1).OnUpdate([&] { t.Complete(); }).OnComplete([&] {
        ++completions;
        t.Kill(true);
    });
    loop.AdvanceFrames(3);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HandleOfAnEndedTweenIgnoresEveryCall) {
    float value = 0;
    auto t = FloatTo(Make(), value, 1, 0);
    loop.AdvanceFrames(1);
    bool called = false;
    // The tween has ended, so the settings chained here have nothing to act on and the action is
    // never stored for a later run.
    t.SetDelay(1).SetLoops(3).OnComplete([&] { called = true; });
    t.Complete();
    t.Kill(true);
    loop.AdvanceFrames(100);
    EXPECT_FALSE(called);
    // A handle that was never given a tween reads as inactive and accepts calls.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();
}

TEST(TweenManagerOf, GoesAwayWithItsRuntime) {
    float value = 0;
    {
        engine::Runtime rt(std::make_unique<engine::ManualClock>());
        engine::RuntimeLoop loop{rt};
        auto& o = rt.CreateObject("Probe");
        auto& m = TweenManager::Of(rt);
        EXPECT_EQ(&m, &TweenManager::Current());
        // The move and the delayed call are both unfinished when the block ends. Destroying the
        // runtime drops them without running their actions, so value stays 0.
        engine::DOMove(o.GetTransform(), {1, 1, 0}, 1).OnComplete([&] { value = -1; });
        m.DelayedCall(nullptr, 5, [&] { value = -1; });
        loop.AdvanceFrames(3);
        EXPECT_EQ(m.ActiveCount(), 2);
    }
    engine::Runtime next(std::make_unique<engine::ManualClock>());
    engine::RuntimeLoop nextLoop{next};
    // The new runtime may be given the address of the old one. Of must still find a fresh manager
    // for it.
    EXPECT_EQ(TweenManager::Of(next).ActiveCount(), 0);
    nextLoop.AdvanceFrames(10);
    EXPECT_EQ(value, 0);
}

TEST(TweenManagerOf, AnOwnManagerUnhooksWhenDestroyed) {
    engine::Runtime rt(std::make_unique<engine::ManualClock>());
    engine::RuntimeLoop loop{rt};
    float value = 0;
    {
        // Made directly and not through Of, yet the loop steps it like the runtime's own manager.
        // It is destroyed after 3 of the tween's 6 frames, and later frames must not reach into
        // it.
        TweenManager own(rt);
        own.To(
            nullptr, &value, [&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
        loop.AdvanceFrames(3);
        EXPECT_GT(value, 0);
    }
    float stopped = value;
    loop.AdvanceFrames(10);
    EXPECT_EQ(value, stopped);
}

TEST_F(TweenTest, LoadingAnotherSceneCancelsTheOldScenesTweens) {
    rt.RegisterScene("Next", [](engine::Scene&) {});
    auto& cell = Make("Cell");
    bool called = false;
    engine::DOMove(cell.GetTransform(), {4, 4, 0}, 1).OnComplete([&] { called = true; });
    tweens.DelayedCall(&cell, 0.5f, [&] { called = true; });
    loop.AdvanceFrames(5);
    rt.Load("Next");
    // Two seconds outlast both the one-second move and the call at 0.5 s, so either would have
    // fired if it had survived the change of scene.
    loop.AdvanceFrames(kFps * 2);  // the cell is gone: a tween still writing to it would be caught here
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// A transform's own fields are tweened in place: each helper lands on its end, a relative one on the
// start plus the offset, and the other fields stay as they were.
TEST_F(TweenTest, LocalPoseTweensLandOnTheirEnds) {
    struct Case {
        const char* name;
        // Starts the tween on the given transform and returns its handle, so the loop below can
        // set the same ease on each case.
        std::function<Tween(engine::Transform&)> start;
        Vec3 position, scale;  // where the tween leaves them, from position (1, 2, 3) and scale 1
    } cases[] = {
        {"scale",
         [](auto& t) {
             return engine::DOScale(t, Vec3{2, 3, 0}, 0.5f);
         },
         {1, 2, 3},
         {2, 3, 0}},
        {"move",
         [](auto& t) {
             return engine::DOLocalMove(t, Vec3{4, 5, 6}, 0.5f);
         },
         {4, 5, 6},
         Vec3::One()},
        {"x", [](auto& t) { return engine::DOLocalMoveX(t, -1, 0.5f); }, {-1, 2, 3}, Vec3::One()},
        {"y", [](auto& t) { return engine::DOLocalMoveY(t, 9, 0.5f); }, {1, 9, 3}, Vec3::One()},
        {"relative x",
         [](auto& t) { return engine::DOLocalMoveX(t, 50, 0.5f).SetRelative(); },
         {51, 2, 3},
         Vec3::One()},
    };
    for (const auto& c : cases) {
        auto& o = Make(c.name);
        o.GetTransform().localPosition = {1, 2, 3};
        c.start(o.GetTransform()).SetEase(Ease::InOutCubic);
        // 15 of 30 frames is half-way, where InOutCubic stands at one half, so no case can have
        // arrived yet.
        loop.AdvanceFrames(15);
        EXPECT_FALSE(o.GetTransform().localPosition == c.position && o.GetTransform().localScale == c.scale)
            << c.name << " is there before its time";
        // 31 frames in all, one past the end. The position and scale that a case does not tween
        // must still hold their starting values.
        loop.AdvanceFrames(16);
        EXPECT_EQ(o.GetTransform().localPosition, c.position) << c.name;
        EXPECT_EQ(o.GetTransform().localScale, c.scale) << c.name;
        EXPECT_EQ(tweens.ActiveCount(), 0) << c.name;
    }
}

// What a tween's getter and setter captured is let go of when the tween ends, even while a handle to
// it is still kept.
TEST_F(TweenTest, AnEndedTweenLetsGoOfWhatItsCallbacksCaptured) {
    auto held = std::make_shared<float>(0);
    // Getter and setter each capture a copy of the shared pointer, so the value lives at least as
    // long as the tween holds them.
    Tween handle = tweens.To(
        &Make(), held.get(), [held] { return *held; }, [held](float v) { *held = v; }, 1.0f, 0.25f);
    // Checked only as more than one, since how many copies the callbacks are kept in is up to the
    // manager.
    EXPECT_GT(held.use_count(), 1);
    loop.AdvanceFrames(20);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(*held, 1.0f);
    // Only the local pointer is left. The kept handle must not hold on to the callbacks, or
    // captured objects would live as long as the longest-kept handle.
    EXPECT_EQ(held.use_count(), 1);
}
