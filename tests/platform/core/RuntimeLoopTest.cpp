/*
 * Pins what one frame of the RuntimeLoop does and in what order, and how asked-for time becomes
 * frames. A small component and a few phase handlers write to a shared log, which is compared with
 * the expected sequence. Further tests cover the limits on a very long frame, stopping on a quit
 * request and which clock the loop hands out. The tests that advance frames use a manual clock, so
 * nothing depends on real time.
 */
#include "platform/core/RuntimeLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Shared by the components and the phase handlers, so the order between them can be seen. The
// fixture clears it before each test.
std::vector<std::string> g_steps;

// Awake and OnEnable are left unlogged, so creating a scene adds no entries to the expected frame.
struct Stepper : Component {
    std::string tag;
    explicit Stepper(std::string t) : tag(std::move(t)) {}
    void Start() override { g_steps.push_back(tag + ".Start"); }
    void Update() override { g_steps.push_back(tag + ".Update"); }
    void FixedUpdate() override { g_steps.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { g_steps.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_steps.push_back(tag + ".OnDestroy"); }
    // Runs up to the wait as soon as it is started, then logs once in the following frame.
    Routine Resume() {
        co_await NextFrame();
        g_steps.push_back(tag + ".routine");
    }
};

class RuntimeLoopTest : public ::testing::Test {
protected:
    void SetUp() override { g_steps.clear(); }
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
};

}  // namespace

// The order of one frame is what every component, tween and drawing relies on; this pins all seven
// steps, with a pending destruction and a pending scene load at the end.
TEST_F(RuntimeLoopTest, AFrameRunsItsStepsInOrder) {
    rt.RegisterScene("Board", [](Scene& s) {
        s.Create("Old").Add<Stepper>("old");
        s.Create("Doomed").Add<Stepper>("doomed");
    });
    rt.RegisterScene("Next", [](Scene& s) { s.Create("New").Add<Stepper>("new"); });
    rt.LoadImmediately("Board");
    // Its address serves as the owner key for the handlers; the value is unused.
    int owner = 0;
    rt.inputPhase.Add(&owner, [] { g_steps.push_back("input"); });
    rt.physicsStep.Add(&owner, [](double) { g_steps.push_back("physics"); });
    rt.tweenPhase.Add(&owner, [] { g_steps.push_back("tweens"); });
    rt.drawPhase.Add(&owner, [] { g_steps.push_back("draw"); });
    rt.endOfFrame.Add(&owner, [] { g_steps.push_back("endOfFrame"); });
    // Gets the Start calls of "old" and "doomed" out of the way, so that both are ready for fixed
    // updates in the measured frame.
    loop.AdvanceFrames(1);  // both start
    auto& old = *rt.FindObject("Old")->Get<Stepper>();
    old.StartRoutine(old.Resume());
    auto invoked = [] { g_steps.push_back("old.invocation"); };
    // Both requests are made in the middle of the frame, yet they must take effect after drawing.
    auto leave = [this] {
        rt.Destroy(*rt.FindObject("Doomed"));
        rt.Load("Next");
    };
    old.Invoke("now", invoked, 0);
    old.Invoke("leave", leave, 0);
    // Created after the first frame, so its Start falls inside the measured one. It gets no
    // FixedUpdate there, because fixed steps come before Start.
    rt.CreateObject("Late").Add<Stepper>("late");
    // Drops what the setup logged, leaving the measured frame alone.
    g_steps.clear();

    // A frame as long as one fixed step, so that a single round of FixedUpdate and physics is due.
    loop.AdvanceFrames(1, Time::fixedDeltaTime);

    // On unload, each component is disabled before the first is destroyed. "late" goes too, as it
    // was created in the scene being left. "new" does not appear, because its Start waits for the
    // next frame.
    const std::vector<std::string> expected = {
        "input",               // 1
        "old.FixedUpdate",     // 2: one fixed step, for the started components
        "doomed.FixedUpdate",  //
        "physics",             //
        "late.Start",          // 3: every Start before any Update
        "old.Update",          //
        "doomed.Update",       //
        "late.Update",         //
        "old.invocation",      // 4: invocations, then routines
        "old.routine",         //
        "tweens",              // 5
        "draw",                // 6
        "doomed.OnDisable",    // 7: the destruction asked for this frame,
        "doomed.OnDestroy",    //
        "old.OnDisable",       //    then the load: the old scene goes
        "late.OnDisable",      //
        "old.OnDestroy",       //
        "late.OnDestroy",      //
        "endOfFrame",          //    and last the store's commit
    };
    EXPECT_EQ(g_steps, expected);
    EXPECT_EQ(rt.ActiveSceneName(), "Next");
}

TEST_F(RuntimeLoopTest, AdvanceSecondsRunsEnoughFramesForTheTimeToPass) {
    // The frame count is the time divided by the frame length, rounded up: 0.01 seconds still
    // takes one frame of a sixtieth. Zero or negative time runs none.
    struct Case {
        double seconds;
        double frameSeconds;
        std::uint64_t frames;
    };
    const Case cases[] = {
        {0.5, 1.0 / 60.0, 30}, {1.0, 1.0 / 60.0, 60}, {0.01, 1.0 / 60.0, 1},
        {0.1, 0.05, 2},        {0.0, 1.0 / 60.0, 0},  {-1.0, 1.0 / 60.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.frameSeconds << " s a frame");
        // The runtime is shared by the cases, so frames are counted as a difference.
        std::uint64_t before = rt.frameCount;
        loop.AdvanceSeconds(c.seconds, c.frameSeconds);
        EXPECT_EQ(rt.frameCount - before, c.frames);
    }
}

// A stall (the app in the background, a debugger) must not turn into a burst of game time.
TEST_F(RuntimeLoopTest, ALongFrameCountsAtMostAThirdOfASecondAndEightFixedSteps) {
    auto& stepper = rt.CreateObject("S").Add<Stepper>("s");
    loop.AdvanceFrames(1);  // started
    g_steps.clear();
    // The five seconds are cut to a third of a second. At a fiftieth each that would still be
    // about 16 fixed steps, of which eight may run.
    loop.AdvanceFrames(1, 5.0);
    EXPECT_FLOAT_EQ(rt.unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "s.FixedUpdate"), 8);
    g_steps.clear();
    // If the remaining steps had been kept, this short frame would run up to eight again; two
    // leaves room for its own step and a small remainder.
    loop.AdvanceFrames(1, Time::fixedDeltaTime);
    EXPECT_LE(std::count(g_steps.begin(), g_steps.end(), "s.FixedUpdate"), 2) << "the backlog was dropped";
    EXPECT_TRUE(stepper.HasStarted());
}

TEST_F(RuntimeLoopTest, AdvancingStopsOnceAQuitIsRequested) {
    struct Quitter : Component {
        int updates = 0;
        void Update() override {
            // The quit is asked for in the middle of frame 3. That frame is still finished and
            // counted, and the other seven are not run.
            if (++updates == 3) GetRuntime().RequestQuit();
        }
    };
    auto& quitter = rt.CreateObject("Q").Add<Quitter>();
    loop.AdvanceFrames(10);
    EXPECT_EQ(quitter.updates, 3);
    EXPECT_EQ(rt.frameCount, 3u);
}

TEST(RuntimeLoop, OnlyTheManualClockIsGiven) {
    Runtime manual(std::make_unique<ManualClock>());
    // Built without a clock argument, so it does not use a ManualClock and the loop has none to
    // return.
    Runtime real;
    EXPECT_NE(RuntimeLoop(manual).GetManualClock(), nullptr);
    EXPECT_EQ(RuntimeLoop(real).GetManualClock(), nullptr);
}
