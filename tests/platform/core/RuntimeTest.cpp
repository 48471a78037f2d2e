/*
 * Drives a Runtime frame by frame through a RuntimeLoop on a ManualClock and checks when hooks,
 * scheduled calls, scene loads and tree changes take effect. Small components write to a shared
 * log or count their own calls, and the tests compare that order or count after a known number of
 * frames. A frame lasts a sixtieth of a second here, so times can be worked out exactly. Many
 * checks turn on what happens at once and what waits for the end of the frame, such as a load or
 * the freeing of a destroyed object. References to an object must therefore not be used once the
 * frame that frees it has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

using namespace engine;

namespace {

// Shared by the probes of all tests in this process. Hooks that run while one test's runtime is
// torn down land here too, so a test can rely on the contents only after a clear.
std::vector<std::string> g_log;

// Counts the hooks it receives, tagged with its name.
struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override {
        // Only the first Update is logged, so a run of many frames does not fill the log. The flag
        // belongs to the component: clearing the log does not make it report again.
        if (!updated) g_log.push_back(tag + ".Update");
        updated = true;
    }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    bool updated = false;
};

// Awake either claims the static pointer or, when another object holds it, has its own object
// destroyed. OnDestroy gives the pointer back, so a runtime that goes away leaves nothing behind
// in it.
struct Single : Component {
    static inline Single* instance = nullptr;
    int id = 0;
    void Awake() override { ClaimSingleInstance(instance, *this, Duplicate::DestroyObject); }
    void OnDestroy() override { ReleaseSingleInstance(instance, *this); }
};

class RuntimeTest : public ::testing::Test {
protected:
    // The log and the instance pointer are static and outlive the fixture, while rt and loop are
    // made anew for each test. Without the reset, the OnDestroy entries of the previous test's
    // runtime could be read as this test's own.
    void SetUp() override {
        g_log.clear();
        Single::instance = nullptr;
    }
    // Must stay above loop: members are built in the order they are declared and destroyed in
    // reverse, so rt exists before loop is given it and is still there when loop goes.
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
};

// Gives the first position of an entry, or -1 where it was never logged. Tests that something did
// not happen compare with -1; tests that it happened exactly once use std::count, as a second
// entry would not show here.
int IndexOf(const std::string& entry) {
    for (std::size_t i = 0; i < g_log.size(); ++i)
        if (g_log[i] == entry) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST_F(RuntimeTest, SceneLoadRunsEveryCreationBeforeAnyStart) {
    rt.RegisterScene("A", [](Scene& s) {
        auto& root = s.Create("Root");
        root.Add<Probe>("a");
        s.Create("Child", root).Add<Probe>("b");
        s.Create("Other").Add<Probe>("c");
    });
    rt.RegisterScene("B", [](Scene& s) { s.Create("X").Add<Probe>("x"); });
    rt.Load("A");
    loop.AdvanceFrames(1);  // the load happens at the end of this frame
    // There is no Start entry yet: the scene was built at the end of the frame, after that frame's
    // starts and updates. Awake and OnEnable come in pairs for each component, in the order the
    // builder added them.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable"}));
    loop.AdvanceFrames(1);
    // Start for every component, then their first Update.
    EXPECT_LT(IndexOf("c.Start"), IndexOf("a.Update"));
    EXPECT_EQ(rt.ActiveSceneName(), "A");

    g_log.clear();
    rt.Load("B");
    EXPECT_EQ(rt.ActiveSceneName(), "A") << "a load waits for the end of the frame";
    loop.AdvanceFrames(1);
    EXPECT_EQ(rt.ActiveSceneName(), "B");
    // The old scene goes (disable, then destroy) before the new one is created.
    EXPECT_LT(IndexOf("a.OnDisable"), IndexOf("a.OnDestroy"));
    EXPECT_LT(IndexOf("c.OnDestroy"), IndexOf("x.Awake"));
}

TEST_F(RuntimeTest, ATemplateWakesInHierarchyOrderNotInCreationOrder) {
    rt.RegisterScene("S", [](Scene& s) { s.Create("B", s.Create("A")); });
    rt.LoadImmediately("S");
    g_log.clear();
    // The hooks are held back until the builder has returned the finished tree. Were they run on
    // each Add, c1 would wake before top2, which is added later. Instead the walk goes from the
    // top down: both components of Top, then its children in sibling order.
    rt.Instantiate(
        [](Scene& s, Transform* parent) -> SceneObject& {
            auto& top = s.Create("Top", parent);
            top.Add<Probe>("top1");
            s.Create("C1", top).Add<Probe>("c1");
            top.Add<Probe>("top2");
            auto& c0 = s.Create("C0", top);
            c0.Add<Probe>("c0");
            // C0 is made after C1 but moved in front of it, so sibling order and creation order
            // differ and the expected log can tell which one is followed.
            c0.GetTransform().SetAsFirstSibling();
            return top;
        },
        &rt.FindObject("A/B")->GetTransform());
    EXPECT_EQ(g_log, (std::vector<std::string>{"top1.Awake", "top1.OnEnable", "top2.Awake", "top2.OnEnable",
                                               "c0.Awake", "c0.OnEnable", "c1.Awake", "c1.OnEnable"}));
}

TEST_F(RuntimeTest, SurvivorsOutliveLoadsAndLaterCopiesDestroyThemselves) {
    rt.RegisterScene("A", [](Scene& s) {
        auto& o = s.Create("Manager");
        // The builder runs again on the second load, so a second Single wakes while the first
        // still holds the pointer. Nothing in this test calls DontDestroyOnLoad, so the first
        // object's survival has to come from the claim made in Awake.
        o.Add<Single>().id = 1;
        o.Add<Probe>("m");
    });
    rt.LoadImmediately("A");
    ASSERT_NE(Single::instance, nullptr);
    Single* first = Single::instance;
    rt.Load("A");
    // The first frame ends with the load, in which the duplicate wakes and asks to be destroyed.
    // The second gives that destruction an end of frame to be carried out in.
    loop.AdvanceFrames(2);
    EXPECT_EQ(Single::instance, first);
    EXPECT_EQ(rt.FindAllInActiveScene<Single>().size(), 1u) << "the second copy destroyed itself";
    EXPECT_EQ(rt.FindAllInActiveScene<Probe>().size(), 1u) << "the duplicate object went with its probe";
}

TEST_F(RuntimeTest, SurvivorInsideASceneObjectIsMovedOutOnUnload) {
    SceneObject* pooled = nullptr;
    rt.RegisterScene("A", [&](Scene& s) {
        auto& word = s.Create("Word");
        auto& cell = s.Create("Cell", word);
        cell.Add<Probe>("cell");
        pooled = &cell;
    });
    rt.RegisterScene("B", [](Scene& s) { s.Create("Empty"); });
    rt.LoadImmediately("A");
    // Cell is still a child of Word here, and Word goes with scene A. To live on it has to be
    // detached, which is why it ends up without a parent, in the persistent scene, and is found by
    // its bare name instead of Word/Cell.
    rt.DontDestroyOnLoad(*pooled);
    rt.Load("B");
    loop.AdvanceFrames(1);
    EXPECT_EQ(IndexOf("cell.OnDestroy"), -1);
    EXPECT_EQ(pooled->GetTransform().Parent(), nullptr);
    EXPECT_EQ(pooled->GetScene(), &rt.PersistentScene());
    EXPECT_EQ(rt.FindObject("Cell"), pooled);
}

TEST_F(RuntimeTest, DestroyCancelsInvocationsAndRoutinesWithoutRunningThem) {
    struct Owner : Component {
        int fired = 0;
        bool resumed = false;
        Routine Later() {
            co_await Wait(0.1);
            resumed = true;
        }
    };
    auto& obj = rt.CreateObject("O");
    auto& c = obj.Add<Owner>();
    c.Invoke(
        "once", [&] { ++c.fired; }, 0.1f);
    c.InvokeRepeating(
        "again", [&] { ++c.fired; }, 0.05f, 0.05f);
    c.StartRoutine(c.Later());
    EXPECT_EQ(rt.GetScheduler().RoutineCount(), 1u);
    // Destroy empties the scheduler at once but frees the object only at the end of the frame.
    // That gap is what lets c.fired be read below; after the frames have advanced, c and obj refer
    // to freed memory, so the last check looks the object up by name.
    rt.Destroy(obj);
    EXPECT_EQ(rt.GetScheduler().InvocationCount(), 0u);
    EXPECT_EQ(rt.GetScheduler().RoutineCount(), 0u);
    // The object is still readable until the end of the frame; nothing fires.
    EXPECT_EQ(c.fired, 0);
    // Thirty frames are half a second, well past the delays of 0.05 and 0.1 seconds, so anything
    // left in the queue would have come due.
    loop.AdvanceFrames(30);
    EXPECT_EQ(rt.FindObject("O"), nullptr);
}

TEST_F(RuntimeTest, InvocationsFireInTheFirstFrameAtOrPastTheirTime) {
    struct Owner : Component {};
    auto& c = rt.CreateObject("O").Add<Owner>();
    loop.AdvanceFrames(1);
    double startedAt = rt.time;
    double firedAt = -1;
    int repeats = 0;
    c.Invoke(
        "once", [&] { firedAt = rt.time; }, 0.5f);
    c.InvokeRepeating(
        "tick", [&] { ++repeats; }, 0.0f, 0.25f);
    // Slightly over a second, so the repeat due at 1.0 falls inside even with rounding in the
    // summed frame times, while the next one, at 1.25, stays outside.
    loop.AdvanceSeconds(1.01);
    // The call may not come early, apart from a tiny allowance for rounding, and may be late by
    // less than one frame: due at 0.5, it has to run before 0.5 + 1/60.
    EXPECT_GE(firedAt, startedAt + 0.5 - 1e-9);
    EXPECT_LT(firedAt, startedAt + 0.5 + 1.0 / 60.0);
    EXPECT_EQ(repeats, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    c.CancelInvoke("tick");
    EXPECT_FALSE(c.IsInvoking("tick"));
}

TEST_F(RuntimeTest, InvocationsWaitWhileTheirObjectIsInactive) {
    struct Owner : Component {};
    auto& obj = rt.CreateObject("O");
    auto& c = obj.Add<Owner>();
    int fired = 0;
    c.Invoke(
        "x", [&] { ++fired; }, 0.1f);
    obj.SetActive(false);
    // The call comes due after 0.1 seconds, while the object is off. It is neither run nor dropped
    // but kept, and runs in the first frame after the object is switched on. Routines differ:
    // switching their owner off ends them.
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(fired, 0);
    obj.SetActive(true);
    loop.AdvanceFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(RuntimeTest, RoutinesWaitNextFrameUntilAndChildRoutines) {
    struct Owner : Component {
        std::vector<std::string> steps;
        bool gate = false;
        Routine Child() {
            steps.push_back("child");
            co_await NextFrame();
            steps.push_back("child done");
        }
        Routine Main() {
            steps.push_back("start");
            co_await NextFrame();
            steps.push_back("next frame");
            co_await Until([this] { return gate; });
            steps.push_back("gate");
            // The child runs as part of this routine: its first step follows at once, and Main
            // goes on only when the child has finished. That puts both child entries between
            // \"gate\" and \"after child\".
            co_await Child();
            steps.push_back("after child");
            co_await WaitRealtime(0.2);
            steps.push_back("real");
        }
    };
    auto& c = rt.CreateObject("O").Add<Owner>();
    c.StartRoutine(c.Main());
    EXPECT_EQ(c.steps, std::vector<std::string>{"start"}) << "a routine runs at once until its first wait";
    // The first of these frames resumes the routine after NextFrame; in the others it stays at
    // Until, because gate is still false.
    loop.AdvanceFrames(3);
    EXPECT_EQ(c.steps.back(), "next frame");
    c.gate = true;
    rt.timeScale = 0;  // real-time waits ignore the time scale
    // With the time scale at zero, game time stands still, yet the routine still gets through
    // Until, the child's NextFrame and the 0.2 second real-time wait. Half a second leaves room
    // for the frames spent before that wait begins.
    loop.AdvanceSeconds(0.5);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"start", "next frame", "gate", "child", "child done",
                                                 "after child", "real"}));
    EXPECT_EQ(rt.GetScheduler().RoutineCount(), 0u);
}

TEST_F(RuntimeTest, StoppingADeactivatedOrSelfStoppingRoutineIsSafe) {
    struct Owner : Component {
        int ticks = 0;
        Routine Loop() {
            for (;;) {
                ++ticks;
                // The body keeps running after this call until it reaches co_await, so the
                // coroutine's frame must not be freed during the call. The count goes to 1 when
                // the routine starts, 2 and 3 in the next two frames, and then stays there.
                if (ticks == 3) StopAllRoutines();  // stops itself from inside
                co_await NextFrame();
            }
        }
    };
    auto& obj = rt.CreateObject("O");
    auto& c = obj.Add<Owner>();
    c.StartRoutine(c.Loop());
    loop.AdvanceFrames(10);
    EXPECT_EQ(c.ticks, 3);

    // The count is already 3, so this second run raises it to 4 and passes the self-stop by. It is
    // still running when the object is switched off.
    auto h = c.StartRoutine(c.Loop());
    EXPECT_TRUE(rt.GetScheduler().IsRoutineRunning(h));
    obj.SetActive(false);  // deactivating the owner ends its routines
    EXPECT_FALSE(rt.GetScheduler().IsRoutineRunning(h));
}

TEST_F(RuntimeTest, TimeScaleAndFrameCounting) {
    loop.AdvanceFrames(60);
    EXPECT_EQ(rt.frameCount, 60u);
    EXPECT_NEAR(rt.time, 1.0, 1e-6);
    // Sixty frames at half scale add 0.5 to time but a full second to unscaledTime, hence 1.5
    // against 2.0.
    rt.timeScale = 0.5f;
    loop.AdvanceFrames(60);
    EXPECT_NEAR(rt.time, 1.5, 1e-6);
    EXPECT_NEAR(rt.unscaledTime, 2.0, 1e-6);
}

TEST_F(RuntimeTest, FixedUpdateRunsEveryFiftiethOfASecond) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& f = rt.CreateObject("F").Add<Fixed>();
    loop.AdvanceFrames(1);  // starts it
    f.steps = 0;
    loop.AdvanceFrames(60);
    // Sixty frames make one second, or 50 steps of 0.02 seconds. One step either way is allowed,
    // since a frame is not a whole number of steps and part of a step can carry over at both ends
    // of the run.
    EXPECT_NEAR(f.steps, 50, 1);
}

TEST_F(RuntimeTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    rt.RegisterScene("A", [](Scene& s) { s.Create("a"); });
    rt.RegisterScene("B", [](Scene& s) { s.Create("b"); });
    rt.LoadImmediately("A");
    auto op = rt.LoadAsync("B");
    // Set before any frame runs, so the load cannot finish first. The operation then stays at 0.9
    // with the old scene active for as long as the flag is false, and completes within one frame
    // once it is true.
    op->allowActivation = false;
    loop.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->done);
    EXPECT_EQ(rt.ActiveSceneName(), "A");
    op->allowActivation = true;
    loop.AdvanceFrames(1);
    EXPECT_TRUE(op->done);
    EXPECT_EQ(rt.ActiveSceneName(), "B");
}

TEST_F(RuntimeTest, TransformsComposeAndSiblingOrderMoves) {
    auto& parent = rt.CreateObject("P");
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localScale = {2, 2, 1};
    parent.GetTransform().localRotation = 90;
    auto& child = rt.CreateObject("C", &parent.GetTransform());
    child.GetTransform().localPosition = {1, 0, 0};
    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by
    // 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
    Vec3 w = child.GetTransform().GetPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // The same steps undone in reverse: (12, 0, 0) less the parent's position is (2, 0, 0), turned
    // back it is (0, -2, 0), and halved (0, -1, 0).
    child.GetTransform().SetPosition({12, 0, 0});
    EXPECT_NEAR(child.GetTransform().localPosition.y, -1, 1e-5);

    auto& a = rt.CreateObject("A", &parent.GetTransform());
    auto& b = rt.CreateObject("B", &parent.GetTransform());
    // The children go from C, A, B to B, C, A, which puts A at index 2.
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent.Child(0), &b);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    // Reparenting keeps the world position.
    a.GetTransform().localPosition = {0, 1, 0};
    // Under this parent the local (0, 1, 0) lies at (8, 0, 0) in the world, so the local position
    // has to be rewritten when the parent is taken away.
    Vec3 before = a.GetTransform().GetPosition();
    a.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(a.GetTransform().GetPosition().x, before.x, 1e-5);
    EXPECT_NEAR(a.GetTransform().GetPosition().y, before.y, 1e-5);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2u);
}

// A parent owns its children wherever they moved from: a child taken away (to another parent, to the
// top level, reordered) lives on when the old parent goes, and goes with the parent it has when that
// one does, each exactly once (the sanitizers watch for the rest).
TEST_F(RuntimeTest, ObjectsGoWithTheParentTheyHaveWhenItIsDestroyed) {
    auto& first = rt.CreateObject("First");
    auto& second = rt.CreateObject("Second");
    auto& stays = rt.CreateObject("Stays", &first.GetTransform());
    auto& moves = rt.CreateObject("Moves", &first.GetTransform());
    auto& wanders = rt.CreateObject("Wanders", &first.GetTransform());
    for (auto* o : {&stays, &moves, &wanders}) o->Add<Probe>(o->Name());
    moves.GetTransform().SetParent(&second.GetTransform(), false);
    wanders.GetTransform().SetParent(nullptr, false);
    // Wanders changes owner twice, first to the top level and then to Second, where it lands
    // behind Moves until it is made first sibling. First must hold no claim on it after that.
    wanders.GetTransform().SetParent(&second.GetTransform(), false);
    wanders.GetTransform().SetAsFirstSibling();
    ASSERT_EQ(second.Child(0), &wanders);
    ASSERT_EQ(second.Child(1), &moves);
    ASSERT_EQ(first.GetTransform().ChildCount(), 1u);

    rt.Destroy(first);
    loop.AdvanceFrames(1);
    // Counted rather than looked up, so that a second OnDestroy for the same object would fail the
    // test.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Stays.OnDestroy"), 1);
    EXPECT_EQ(IndexOf("Moves.OnDestroy"), -1);
    EXPECT_EQ(IndexOf("Wanders.OnDestroy"), -1);
    EXPECT_EQ(rt.FindObject("Second/Moves"), &moves);

    rt.Destroy(second);
    loop.AdvanceFrames(1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Moves.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Wanders.OnDestroy"), 1);
    EXPECT_EQ(rt.FindObject("Second"), nullptr);
}

// A child switched off on its own takes no part in its parent's switches: its components hear
// nothing until it is switched on itself, and then they wake once.
TEST_F(RuntimeTest, AHiddenChildSleepsThroughItsParentsSwitches) {
    auto& parent = rt.CreateObject("Parent");
    auto& hidden = rt.CreateObject("Hidden", &parent.GetTransform());
    auto& deeper = rt.CreateObject("Deeper", &hidden.GetTransform());
    // Switched off before any probe is added, so Hidden and Deeper have not had their Awake yet.
    // Deeper's own flag stays on, which is why it wakes together with Hidden later without a call
    // of its own.
    hidden.SetActive(false);
    hidden.Add<Probe>("Hidden");
    deeper.Add<Probe>("Deeper");
    parent.Add<Probe>("Parent");
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Parent.Awake", "Parent.OnEnable", "Parent.OnDisable",
                                               "Parent.OnEnable"}));
    g_log.clear();
    hidden.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable", "Deeper.Awake",
                                               "Deeper.OnEnable"}));
    g_log.clear();
    parent.SetActive(false);
    // Now that Hidden is on, the parent's switch reaches the whole branch, parents before
    // children.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Parent.OnDisable", "Hidden.OnDisable", "Deeper.OnDisable"}));
}

TEST_F(RuntimeTest, DeactivationDisablesAndReactivationAwakensLateComponents) {
    auto& obj = rt.CreateObject("O");
    obj.SetActive(false);
    obj.Add<Probe>("late");
    EXPECT_TRUE(g_log.empty()) << "an inactive object's component waits for activation";
    obj.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    obj.SetActive(false);
    EXPECT_EQ(g_log.back(), "late.OnDisable");
}

// A component going away may still schedule work from its own OnDisable or OnDestroy (a delayed
// call, a tween, a routine, an invocation); none of it may ever run, or it would reach a freed object.
TEST_F(RuntimeTest, WorkScheduledWhileGoingAwayNeverRuns) {
    struct Leaver : Component {
        bool fromDisable = false;
        int* ran = nullptr;
        float* value = nullptr;
        Routine Later(int* count) {
            co_await Wait(0.1);
            ++*count;
        }
        // The pointers are copied into locals so that the lambdas do not capture the component. If
        // one did run late, it would change the test's own counter or value, which outlive the
        // component, and show up as a failed check instead of touching freed memory.
        void Schedule() {
            int* count = ran;
            Invoke(
                "late", [count] { ++*count; }, 0.1f);
            InvokeRepeating(
                "again", [count] { ++*count; }, 0, 0.05f);
            StartRoutine(Later(count));
            auto& tweens = TweenManager::Of(GetRuntime());
            tweens.DelayedCall(&Owner(), 0.1f, [count] { ++*count; });
            float* v = value;
            tweens
                .To(
                    &Owner(), v, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f)
                .OnComplete([count] { ++*count; });
        }
        void OnDisable() override {
            // fromDisable picks one of the two hooks, so each case schedules its work once and a
            // failure points to a single hook.
            if (fromDisable) Schedule();
        }
        void OnDestroy() override {
            if (!fromDisable) Schedule();
        }
    };
    enum class Way { UnloadScene, DestroyObject, DestroyParent };
    struct Case {
        const char* name;
        Way way;
        bool fromDisable;
    };
    const Case cases[] = {
        {"scene unload, OnDisable", Way::UnloadScene, true},
        {"scene unload, OnDestroy", Way::UnloadScene, false},
        {"object destroyed, OnDisable", Way::DestroyObject, true},
        {"object destroyed, OnDestroy", Way::DestroyObject, false},
        {"parent destroyed, OnDestroy", Way::DestroyParent, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ran = 0;
        float value = 0;
        SceneObject* leaving = nullptr;
        // The builder captures this pass's locals by reference and the runtime is shared by all
        // cases, so registering the name again has to replace the builder of the pass before.
        rt.RegisterScene("Board", [&](Scene& s) {
            auto& parent = s.Create("Parent");
            leaving = &s.Create("Leaving", parent);
            auto& leaver = leaving->Add<Leaver>();
            leaver.fromDisable = c.fromDisable;
            leaver.ran = &ran;
            leaver.value = &value;
        });
        rt.RegisterScene("Next", [](Scene& s) { s.Create("Empty"); });
        rt.LoadImmediately("Board");
        loop.AdvanceFrames(2);
        switch (c.way) {
            case Way::UnloadScene:
                rt.Load("Next");
                break;
            case Way::DestroyObject:
                rt.Destroy(*leaving);
                break;
            case Way::DestroyParent:
                // Leaving is not named in the call; it goes only because its parent does.
                rt.Destroy(leaving->GetTransform().Parent()->Owner());
                break;
        }
        loop.AdvanceSeconds(1.0);
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(value, 0);
        // An empty queue is asked for as well as silence: a call that stayed queued without coming
        // due would leave ran at zero and still be counted here.
        EXPECT_EQ(rt.GetScheduler().InvocationCount(), 0u);
        EXPECT_EQ(rt.GetScheduler().RoutineCount(), 0u);
        EXPECT_EQ(TweenManager::Of(rt).ActiveCount(), 0);
    }
}

TEST(RuntimeTeardown, DestroyingTheRuntimeRunsEveryDestroyHookSoInstancesClear) {
    // This test does not use the fixture, since the runtime has to be destroyed inside the test
    // body for the pointer to be checked afterwards. It therefore resets the pointer itself.
    Single::instance = nullptr;
    {
        Runtime rt(std::make_unique<ManualClock>());
        rt.RegisterScene("A", [](Scene& s) { s.Create("Manager").Add<Single>(); });
        rt.LoadImmediately("A");
        ASSERT_NE(Single::instance, nullptr);
    }
    EXPECT_EQ(Single::instance, nullptr) << "a later runtime must not find a dangling instance";
}

// ---------------------------------------------------------------- the frame's walks

namespace {

// What ActiveInHierarchy must say, worked out the long way from the object's own flags up.
bool ActiveUpTheChain(const SceneObject& o) {
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (!t->Owner().ActiveSelf()) return false;
    return true;
}

struct Updates : Component {
    // Null means the component only counts; a test that cares about the order among several
    // components points them at one shared list.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    int updates = 0, fixedUpdates = 0;
    void Update() override {
        ++updates;
        if (log) log->push_back(tag);
    }
    void FixedUpdate() override { ++fixedUpdates; }
};
struct StartsOnly : Component {
    int starts = 0;
    void Start() override { ++starts; }
};
struct NoHooks : Component {};

}  // namespace

// The flag is kept as objects change rather than worked out when asked: after every kind of change,
// every object of the tree must still agree with its own flags and its parents'.
TEST_F(RuntimeTest, ActiveInHierarchyFollowsEveryChangeOfTheTree) {
    rt.RegisterScene("S", [](Scene& s) {
        auto& a = s.Create("A");
        auto& b = s.Create("B", a);
        s.Create("C", b);
        s.Create("D");
    });
    rt.RegisterScene("Next", [](Scene& s) { s.Create("N"); });
    rt.LoadImmediately("S");
    auto obj = [&](const char* path) { return rt.FindObject(path); };
    // Looked up before the steps run, because moves change the paths: C starts as A/B/C and is
    // later D/C.
    SceneObject& a = *obj("A");
    SceneObject& b = *obj("A/B");
    SceneObject& c = *obj("A/B/C");
    SceneObject& d = *obj("D");
    SceneObject* late = nullptr;
    // Each step starts from the state the last one left, so their order matters. With A on and B
    // off, for example, C is inactive until it moves under D, goes inactive again when D moves
    // under B, and comes back when D becomes a root.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"root off", [&] { a.SetActive(false); }},
        {"child made under an inactive parent", [&] { late = &rt.CreateObject("Late", &c.GetTransform()); }},
        {"middle off while the root is off", [&] { b.SetActive(false); }},
        {"root on, middle still off", [&] { a.SetActive(true); }},
        {"moved out from under the inactive middle", [&] { c.GetTransform().SetParent(&d.GetTransform()); }},
        {"moved under the inactive middle", [&] { d.GetTransform().SetParent(&b.GetTransform()); }},
        {"made a root", [&] { d.GetTransform().SetParent(nullptr); }},
        {"middle on", [&] { b.SetActive(true); }},
        {"an inactive object kept across loads",
         [&] {
             d.SetActive(false);
             // D is a root by now and carries C and Late with it. A and B go with their scene in
             // the load that follows, so a and b must not be used after this step.
             rt.DontDestroyOnLoad(d);
             rt.LoadImmediately("Next");
         }},
        {"and switched on again", [&] { d.SetActive(true); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        // Gathered afresh after each step, as steps create, move and destroy objects. The
        // persistent scene is included because D's branch ends up there.
        std::vector<SceneObject*> all;
        for (Scene* scene : {rt.ActiveScene(), &rt.PersistentScene()})
            scene->ForEach([&](SceneObject& o) { all.push_back(&o); });
        for (SceneObject* o : all)
            EXPECT_EQ(o->ActiveInHierarchy(), ActiveUpTheChain(*o)) << what << ": " << o->Path();
    }
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->ActiveInHierarchy());
}

// The frame's walks keep their lists between frames; each change of the tree must reach them.
TEST_F(RuntimeTest, UpdatesFollowTheTreeAsItChangesBetweenFrames) {
    std::vector<std::string> order;
    rt.RegisterScene("S", [](Scene& s) {
        s.Create("P");
        s.Create("Q");
    });
    rt.LoadImmediately("S");
    SceneObject& p = *rt.FindObject("P");
    SceneObject& q = *rt.FindObject("Q");
    auto& first = rt.CreateObject("First", &p.GetTransform()).Add<Updates>();
    auto& second = rt.CreateObject("Second", &p.GetTransform()).Add<Updates>();
    first.log = second.log = &order;
    first.tag = "first";
    second.tag = "second";
    auto frame = [&] {
        order.clear();
        loop.AdvanceFrames(1);
        return order;
    };
    using Order = std::vector<std::string>;
    EXPECT_EQ(frame(), (Order{"first", "second"}));
    second.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(frame(), (Order{"second", "first"})) << "hierarchy order follows a sibling move";
    p.SetActive(false);
    EXPECT_EQ(frame(), Order{}) << "an inactive parent stops both";
    first.GetTransform().SetParent(&q.GetTransform());
    EXPECT_EQ(frame(), Order{"first"}) << "moved out from under it, it updates again";
    second.SetEnabled(false);
    p.SetActive(true);
    EXPECT_EQ(frame(), Order{"first"}) << "a disabled component stays out";
    second.SetEnabled(true);
    // Second is still under P and First is now under Q, and P comes before Q, so Second is called
    // first.
    EXPECT_EQ(frame(), (Order{"second", "first"}));
    // Unlike scheduled calls, which are cancelled at once, Update still reaches a destroyed
    // object's component for the rest of the frame. From the frame after that, first must not be
    // used.
    rt.Destroy(first.Owner());
    EXPECT_EQ(frame(), (Order{"second", "first"})) << "it goes at the end of the frame";
    EXPECT_EQ(frame(), (Order{"second"})) << "and is called no more";
}

// Only classes with a hook are called for it, yet every component starts: HasStarted holds for a
// component without hooks, and Start runs once for one that has only Start.
TEST_F(RuntimeTest, EveryComponentStartsOnceWhateverHooksItsClassHas) {
    auto& o = rt.CreateObject("O");
    auto& bare = o.Add<NoHooks>();
    auto& starts = o.Add<StartsOnly>();
    auto& updates = o.Add<Updates>();
    EXPECT_FALSE(bare.HasStarted());
    loop.AdvanceSeconds(0.1);
    EXPECT_TRUE(bare.HasStarted());
    EXPECT_EQ(starts.starts, 1);
    EXPECT_GT(updates.updates, 0);
    EXPECT_GT(updates.fixedUpdates, 0);
    // One added in the middle of a frame (by another's Update) starts and updates from the next one.
    struct Adder : Component {
        Updates* added = nullptr;
        void Update() override {
            if (!added) added = &Owner().Add<Updates>();
        }
    };
    auto& adder = o.Add<Adder>();
    // Adder starts and updates in this frame and adds the component during its Update, when the
    // frame's starts are already done. The new one therefore waits: no start and no update now,
    // one of each in the next frame.
    loop.AdvanceFrames(1);
    ASSERT_NE(adder.added, nullptr);
    EXPECT_FALSE(adder.added->HasStarted());
    EXPECT_EQ(adder.added->updates, 0);
    loop.AdvanceFrames(1);
    EXPECT_TRUE(adder.added->HasStarted());
    EXPECT_EQ(adder.added->updates, 1);
}

namespace {
// Switch hooks declared every way a class can have them: its own, a base's, a private one.
struct Switches : Component {
    int on = 0, off = 0;
    void OnEnable() override { ++on; }
    void OnDisable() override { ++off; }
};
// Declares no hook of its own. In C++ the type of &SwitchesByBase::OnEnable names Switches as its
// class, so a check for hooks has to allow for inherited ones.
struct SwitchesByBase : Switches {};
// A private override still overrides, so a virtual call through the base reaches it, although code
// outside the class may not name the member on this type.
class SwitchesPrivately : public Component {
public:
    int on = 0, off = 0;

private:
    void OnEnable() override { ++on; }
    void OnDisable() override { ++off; }
};
}  // namespace

// A class without switch hooks is not called for them, and every class with one is, however it
// declares it; the bare one still counts as switched on and off.
TEST_F(RuntimeTest, SwitchHooksReachEveryClassThatHasThem) {
    auto& o = rt.CreateObject("O");
    auto& own = o.Add<Switches>();
    auto& byBase = o.Add<SwitchesByBase>();
    auto& hidden = o.Add<SwitchesPrivately>();
    auto& bare = o.Add<NoHooks>();
    o.SetActive(false);
    o.SetActive(true);
    // One call from being added to an active object and one from being switched on again; the
    // single switch off gives the 1 below.
    EXPECT_EQ(own.on, 2);
    EXPECT_EQ(own.off, 1);
    EXPECT_EQ(byBase.on, 2);
    EXPECT_EQ(byBase.off, 1);
    EXPECT_EQ(hidden.on, 2);
    EXPECT_EQ(hidden.off, 1);
    EXPECT_TRUE(bare.IsActiveAndEnabled());
    bare.SetEnabled(false);
    EXPECT_FALSE(bare.IsActiveAndEnabled());
}

namespace {
// Has no OnEnable, so an object holding only this must not be passed over just because nothing on
// it listens for being switched on.
struct OffOnly : Component {
    int off = 0;
    void OnDisable() override { ++off; }
};
}  // namespace

// An object of hookless components is passed over when switched; whatever is added to it later, and a
// class with OnDisable alone, still hear every switch.
TEST_F(RuntimeTest, AnObjectSwitchedOftenStillReachesWhatIsAddedToIt) {
    auto& parent = rt.CreateObject("Word");
    auto& o = rt.CreateObject("Cell", &parent.GetTransform());
    o.Add<NoHooks>();
    auto& offOnly = o.Add<OffOnly>();
    for (int i = 0; i < 2; ++i) {
        parent.SetActive(false);
        parent.SetActive(true);
    }
    EXPECT_EQ(offOnly.off, 2);
    auto& bare = rt.CreateObject("Bare", &parent.GetTransform());
    bare.Add<NoHooks>();
    for (int i = 0; i < 2; ++i) {
        parent.SetActive(false);
        parent.SetActive(true);
    }
    // Bare has been through two rounds of switching with nothing to call. Adding a component with
    // hooks must bring it back into the walk: one OnEnable on being added, then one OnDisable and
    // one more OnEnable from the parent.
    auto& late = bare.Add<Switches>();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(late.on, 2);
    EXPECT_EQ(late.off, 1);
    // Two switches off in the first loop, two in the second and one after the late component was
    // added.
    EXPECT_EQ(offOnly.off, 5);
}
