/*
 * Exercises invocations and coroutine routines of the scheduler against a runtime whose time moves
 * by the frames a test asks for. The fixture wires the loop, the scheduler and one owning
 * component to the same runtime, so a test registers work under that owner, advances the loop,
 * then checks how often callbacks ran and what is still pending. The cases cover scaled and real
 * time, late frames, and callbacks that change the scheduler while it is running them, as well as
 * routines that are refused, stopped or cleared.
 */
#include "platform/core/Scheduler.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"

using namespace engine;

namespace {

struct Owner : Component {};

class SchedulerTest : public ::testing::Test {
protected:
    // Members are built in this order: the loop, the scheduler reference and the object all come
    // from rt, so it has to stay first.
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    Scheduler& scheduler = rt.GetScheduler();
    SceneObject& object = rt.CreateObject("Owner");
    Owner& owner = object.Add<Owner>();
};

struct InvocationCase {
    const char* name;
    bool realtime;
    float timeScale;
    double delay;
    double period;  // < 0: once
    int frames;     // of 1/60 s
    int fired;
};

// SchedulerTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class InvocationTiming : public SchedulerTest, public ::testing::WithParamInterface<InvocationCase> {};

}  // namespace

TEST_P(InvocationTiming, FiresByItsOwnKindOfTime) {
    const auto& c = GetParam();
    rt.timeScale = c.timeScale;
    int fired = 0;
    scheduler.AddInvocation(
        owner, "x", [&] { ++fired; }, c.delay, c.period, c.realtime);
    loop.AdvanceFrames(c.frames);
    EXPECT_EQ(fired, c.fired);
}

INSTANTIATE_TEST_SUITE_P(
    Scheduler, InvocationTiming,
    ::testing::Values(InvocationCase{"scaled time stands still at time scale 0", false, 0.0f, 0.1, -1, 60, 0},
                      InvocationCase{"real time goes on at time scale 0", true, 0.0f, 0.1, -1, 60, 1},
                      // Scaled 0.55 s: at 0, 0.25 and 0.5.
                      InvocationCase{"a repeat at half speed", false, 0.5f, 0.0, 0.25, 66, 3},
                      // A period shorter than a frame fires once a frame, never in a burst.
                      InvocationCase{"a repeat faster than the frames", false, 1.0f, 0.0, 0.001, 10, 10},
                      InvocationCase{"a repeat with no period", false, 1.0f, 0.0, 0.0, 10, 10}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // spaces and commas of the descriptions become underscores. The cast matters because
        // isalnum is undefined for a negative char.
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(SchedulerTest, ARepeatThatFellBehindCountsOnFromNow) {
    int fired = 0;
    scheduler.AddInvocation(
        owner, "tick", [&] { ++fired; }, 0.1, 0.1, false);
    // Due at 0.1, 0.2 and 0.3, the repeat fires once and is next due at 0.4. The frame ending at
    // 0.35 is too early, the one ending at 0.41 fires it.
    loop.AdvanceFrames(1, 0.3);  // one long frame: three periods are due
    EXPECT_EQ(fired, 1);
    loop.AdvanceFrames(1, 0.05);
    EXPECT_EQ(fired, 1) << "the next one is a whole period after the late frame";
    loop.AdvanceFrames(1, 0.06);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, ACallbackMayCancelOrAddWorkOfTheSameFrame) {
    std::vector<std::string> log;
    scheduler.AddInvocation(
        owner, "first",
        [&] {
            log.push_back("first");
            // A null key cancels all of the owner's invocations, including "second", which is due
            // in this same frame. "added" is registered after that, so it survives, and even with
            // delay 0 it waits for the next frame. It refers to the test's log, which outlives
            // this callback.
            scheduler.CancelInvocations(&owner, nullptr);
            scheduler.AddInvocation(
                owner, "added", [&] { log.push_back("added"); }, 0, -1, false);
        },
        0, -1, false);
    scheduler.AddInvocation(
        owner, "second", [&] { log.push_back("second"); }, 0, -1, false);
    loop.AdvanceFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"}) << "the cancelled one is not run, the added one waits";
    loop.AdvanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(scheduler.InvocationCount(), 0u);
}

TEST_F(SchedulerTest, CancellingByKeyLeavesTheOwnersOtherKeysAndOtherOwners) {
    auto& other = rt.CreateObject("Other").Add<Owner>();
    int fired = 0;
    for (Component* c : {static_cast<Component*>(&owner), static_cast<Component*>(&other)})
        for (const char* key : {"a", "b"})
            scheduler.AddInvocation(
                *c, key, [&] { ++fired; }, 0.1, -1, false);
    const std::string a = "a";
    // Four invocations are pending, two keys for each of two owners. This removes one, so three
    // fire once 0.1 s has passed.
    scheduler.CancelInvocations(&owner, &a);
    EXPECT_FALSE(scheduler.HasInvocation(&owner, &a));
    EXPECT_TRUE(scheduler.HasInvocation(&owner, nullptr));
    EXPECT_TRUE(scheduler.HasInvocation(&other, &a));
    loop.AdvanceSeconds(0.2);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, AnOwnerThatCannotRunGetsNoRoutine) {
    struct Case {
        const char* name;
        void (*prepare)(Runtime&, SceneObject&, Component&);
    };
    const Case cases[] = {
        {"inactive object", [](Runtime&, SceneObject& o, Component&) { o.SetActive(false); }},
        {"destroyed component", [](Runtime& rt, SceneObject&, Component& c) { rt.Destroy(c); }},
        {"object being destroyed", [](Runtime& rt, SceneObject& o, Component&) { rt.Destroy(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = rt.CreateObject(c.name);
        auto& target = o.Add<Owner>();
        c.prepare(rt, o, target);
        bool ran = false;
        // The flag is passed as a parameter because a coroutine copies its parameters into its own
        // frame, while captures would stay behind in the lambda object. That ran stays false also
        // shows that creating the routine does not start its body.
        auto body = [](bool* ran) -> Routine {
            *ran = true;
            co_return;
        };
        EXPECT_FALSE(scheduler.StartRoutine(target, body(&ran)));
        EXPECT_FALSE(ran);
        EXPECT_EQ(scheduler.RoutineCount(), 0u);
    }
}

// A routine that destroys its own object is stopped in the middle of its run; its frame is freed once
// it has suspended, and it never resumes.
TEST_F(SchedulerTest, ARoutineThatDestroysItsOwnObjectEndsSafely) {
    int steps = 0;
    auto body = [](Runtime* rt, SceneObject* self, int* steps) -> Routine {
        ++*steps;
        co_await NextFrame();
        ++*steps;
        rt->Destroy(*self);
        co_await NextFrame();
        ++*steps;
    };
    auto handle = scheduler.StartRoutine(owner, body(&rt, &object, &steps));
    EXPECT_TRUE(scheduler.IsRoutineRunning(handle));
    // Step 1 runs inside StartRoutine and step 2 in a later frame. Five frames would be plenty to
    // reach step 3 if the routine were still resumed.
    loop.AdvanceFrames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(scheduler.IsRoutineRunning(handle));
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
}

TEST_F(SchedulerTest, ClearFreesSuspendedRoutinesWithoutResumingThem) {
    struct Flag {
        bool* freed;
        // The local lives in the coroutine's frame, so its destructor tells when that frame is
        // destroyed. No frame of the loop is advanced in this test, so the flag can only exist
        // because StartRoutine itself runs the body up to its first co_await.
        ~Flag() { *freed = true; }
    };
    bool freed = false;
    bool resumed = false;
    auto body = [](bool* freed, bool* resumed) -> Routine {
        Flag flag{freed};
        co_await Wait(10);
        *resumed = true;
    };
    scheduler.StartRoutine(owner, body(&freed, &resumed));
    scheduler.AddInvocation(
        owner, "x", [] {}, 1, -1, false);
    scheduler.Clear();
    EXPECT_TRUE(freed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(scheduler.RoutineCount(), 0u);
    EXPECT_EQ(scheduler.InvocationCount(), 0u);
}

// The callback of a repeat runs outside the list it lives in: it may cancel its own repeat (which
// then never runs again) or add so much work that the list moves, and a repeat left alone goes on.
TEST_F(SchedulerTest, ARepeatMayCancelItselfOrOutgrowTheListFromItsCallback) {
    int selfCancelling = 0, growing = 0;
    scheduler.AddInvocation(
        owner, "self",
        [&] {
            ++selfCancelling;
            scheduler.CancelInvocations(&owner, nullptr);
        },
        0, 0.1, false);
    // "self" has to fire and cancel before "grow" is added, since its null key would take "grow"
    // away too.
    loop.AdvanceFrames(1);
    scheduler.AddInvocation(
        owner, "grow",
        [&] {
            ++growing;
            // Three frames leave 192 of these pending. Their delay of 100 s keeps them from firing
            // during the test.
            for (int i = 0; i < 64; ++i)
                scheduler.AddInvocation(
                    owner, "later", [] {}, 100, -1, false);
        },
        0, 0, false);
    loop.AdvanceFrames(3);
    EXPECT_EQ(selfCancelling, 1);
    EXPECT_EQ(growing, 3) << "a repeat with period 0 fires once a frame, its callback kept";
    EXPECT_TRUE(scheduler.HasInvocation(&owner, nullptr));
}
