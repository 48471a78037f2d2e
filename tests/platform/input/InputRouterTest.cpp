/*
 * Pushes synthetic SDL events and checks where they end up: UI buttons, colliders in the world,
 * scrolling lists, back handlers or the application hooks. The fixture builds a scene with one
 * button and one ball, attaches the router to the runtime, and backs PlayerPrefs with a store on
 * disk. A test queues events through the helpers and then advances the loop by a frame, whose
 * input phase delivers them; assertions before that frame show what must not have happened yet.
 * Derived fixtures add layers of back handlers and a draggable list on top of the same scene.
 */
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/input/BackHandler.h"
#include "platform/input/DragScroll.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDispatcher.h"
#include "support/TempDir.h"

namespace {

// Counts every hook the router should reach, and the threads the app hooks ran on.
class Probe : public engine::Component {
public:
    int taps = 0, quits = 0;
    std::vector<bool> pauses, focuses;
    // Filled by the pause and quit hooks but not by the focus hook, which matters when entries are
    // counted.
    std::vector<std::thread::id> hookThreads;
    bool pausedBeforeUpdate = false;
    void OnTap() override { ++taps; }
    void Update() override {
        // Stays false if the pause hook reaches the probe only after this frame's update.
        if (!pauses.empty() && pauses.back()) pausedBeforeUpdate = true;
    }
    void OnApplicationPause(bool p) override {
        pauses.push_back(p);
        hookThreads.push_back(std::this_thread::get_id());
    }
    void OnApplicationFocus(bool f) override { focuses.push_back(f); }
    void OnApplicationQuit() override {
        ++quits;
        hookThreads.push_back(std::this_thread::get_id());
        // Written from inside the quit hook, so finding it on disk later proves that the store is
        // saved after the hooks and not before them.
        engine::PlayerPrefs::SetInt("WrittenOnQuit", 7);
    }
};

// A button at the top of the design (design px 540,460 from the top-left) and a ball with a
// collider at the bottom (design px 540,1460); the SDL dummy video driver carries the events.
class InputRouterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // SDL's queue belongs to the process, so events left over from elsewhere would otherwise
        // be delivered to this test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        store = engine::PreferenceStore::Open(dir / "prefs.sqlite3");
        engine::PlayerPrefs::SetStore(store.get());
        // The pointers set in here refer to components of the scene; they stay null until
        // LoadImmediately has run this builder.
        rt.RegisterScene("Input", [this](engine::Scene& scene) {
            dispatcher = &scene.Create("EventSystem").Add<engine::UIDispatcher>();
            auto& canvas = engine::Canvas::Create(scene);
            auto& panel = scene.Create("Panel", canvas.Owner());
            group = &panel.Add<engine::CanvasGroup>();
            auto& b = scene.Create("Button", panel);
            // UI positions count from the middle of the 1080 x 1920 design with y upwards: 960 -
            // 500 gives design y 460. With its size of 400 x 200 the button covers 340..740 across
            // and 360..560 down.
            b.GetTransform().localPosition = {0, 500, 0};
            b.Add<engine::RectTransform>().size = {400, 200};
            b.Add<engine::Image>();
            button = &b.Add<engine::Button>();
            button->AddListener([this] { ++presses; });
            auto& ball = scene.Create("Ball");
            // One world unit is 100 design px, so y -5 lies 500 px below the middle, at 1460, and
            // the radius of 1 covers 100 px around it.
            ball.GetTransform().localPosition = {0, -5, 0};
            ball.Add<engine::CircleCollider2D>().radius = 1;
            probe = &ball.Add<Probe>();
        });
        rt.LoadImmediately("Input");
        router = std::make_unique<engine::InputRouter>(rt);
        router->Attach();
    }
    void TearDown() override {
        // The router goes first, while the SDL subsystems it is attached to are still up.
        router.reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // PlayerPrefs was given a plain pointer, which has to be dropped before the fixture
        // destroys the store.
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Takes design pixels, which equal mouse points as long as the router's window size is left as
    // it starts. A failed ASSERT in this helper ends the helper, not the test that called it.
    void Mouse(float x, float y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.which = which;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Finger(float x, float y) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        // SDL reports fingers as fractions of the window, so design x 540 becomes 0.5.
        e.tfinger.x = x / 1080.0f;
        e.tfinger.y = y / 1920.0f;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        // The result is not checked, unlike in the other helpers: SDL_PushEvent returns 0 when an
        // event filter takes the event out of the queue.
        SDL_PushEvent(&e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    // Members are destroyed in reverse order, so the directory outlives the store whose database
    // file lies in it.
    test::TempDir dir;
    std::unique_ptr<engine::PreferenceStore> store;
    engine::Runtime rt{std::make_unique<engine::ManualClock>()};
    engine::RuntimeLoop loop{rt};
    std::unique_ptr<engine::InputRouter> router;
    engine::UIDispatcher* dispatcher = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    Probe* probe = nullptr;
    int presses = 0;
};

TEST_F(InputRouterTest, MouseAndTouchReachTheButtonUnderThePoint) {
    // No release is pushed: outside a scrolling list the press alone counts.
    Mouse(540, 460);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 1);
    Finger(540, 460);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 2);
    Mouse(100, 100);  // nothing there
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(probe->taps, 0);
}

TEST_F(InputRouterTest, ATouchCountsOnceThoughItAlsoComesAsAMouseEvent) {
    Finger(540, 460);
    // SDL marks mouse events it makes from touches with this id. Without the check for it, this
    // one touch would press the button twice.
    Mouse(540, 460, SDL_TOUCH_MOUSEID);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputRouterTest, ADisabledDispatcherOrALockedGroupKeepsTheButtonUnpressed) {
    dispatcher->SetEnabled(false);
    Mouse(540, 460);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 0);
    dispatcher->SetEnabled(true);
    group->interactable = false;
    Finger(540, 460);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 0);
    group->interactable = true;
    Finger(540, 460);
    loop.AdvanceFrames(1);
    // One press in total shows that the two blocked taps were dropped, not kept for later.
    EXPECT_EQ(presses, 1);
}

TEST_F(InputRouterTest, ATapOutsideTheUiReachesTheColliderUnderIt) {
    Mouse(540, 1460);  // world 0,-5
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->taps, 1);
    // 20 px to the right of the ball's centre and 20 px above it, well within its 100 px radius.
    Finger(560, 1440);
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->taps, 2);
    Mouse(900, 1460);  // beside the ball
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->taps, 2);
    EXPECT_EQ(presses, 0);
}

// A small button just above the ball: its fingertip margin (144 px around a 60-px picture) reaches
// over the ball's top. A finger on the ball inside that margin taps the ball, whether the button
// could be pressed or is greyed out; a finger on the button's own picture presses it.
TEST_F(InputRouterTest, ABubbleUnderTheFingerWinsOverAButtonsMarginAroundItsPicture) {
    auto& scene = *rt.ActiveScene();
    // Placed beside the first button in the panel, so both belong to the same canvas group.
    auto& small = scene.Create("Small", button->Owner().GetTransform().Parent()->Owner());
    small.Add<engine::RectTransform>().size = {60, 60};
    small.Add<engine::Image>();
    auto& smallButton = small.Add<engine::Button>();
    int smallPresses = 0;
    smallButton.AddListener([&smallPresses] { ++smallPresses; });
    // The picture covers design y 1330..1390, and the ball begins at 1360, so the two overlap by
    // 30 px.
    small.GetTransform().localPosition = {0, -400, 0};  // design px 540,1360
    for (bool interactable : {true, false}) {
        smallButton.interactable = interactable;
        // Read again on each turn, because the probe's count carries on from the first to the
        // second.
        const int taps = probe->taps;
        // 60 px below the button's centre, so 30 px past its picture, and 40 px above the ball's
        // centre.
        Finger(540, 1420);  // in the margin, on the ball
        loop.AdvanceFrames(1);
        EXPECT_EQ(probe->taps, taps + 1) << "interactable " << interactable;
        EXPECT_EQ(smallPresses, 0);
    }
    smallButton.interactable = true;
    // 15 px below the button's centre but also 85 px from the ball's centre, so both could claim
    // it and the picture wins.
    Finger(540, 1375);  // on the button's picture, over the ball's top
    loop.AdvanceFrames(1);
    EXPECT_EQ(smallPresses, 1);
    // 70 px left of and 60 px above the button's centre, and about 175 px from the ball's: with no
    // collider there, the margin counts.
    Finger(470, 1300);  // in the margin, nothing of the world under it
    loop.AdvanceFrames(1);
    EXPECT_EQ(smallPresses, 2);
}

TEST_F(InputRouterTest, TheWindowsMappingIsUsedForMouseCoordinates) {
    // A window half the design size: mouse points are half the design pixels.
    router->windowWidth = 540;
    router->windowHeight = 960;
    // Scaled by 1080/540 and 1920/960, this point becomes design 540,460, the middle of the
    // button.
    Mouse(270, 230);
    loop.AdvanceFrames(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputRouterTest, GoingToTheBackgroundPausesAndFlushesTheStore) {
    engine::PlayerPrefs::SetInt("Level", 4);
    Push(SDL_APP_WILLENTERBACKGROUND);
    // SDL runs its event filter inside SDL_PushEvent, so a hook called from there would already
    // show here.
    EXPECT_TRUE(probe->pauses.empty()) << "the filter only records it";
    loop.AdvanceFrames(1);
    ASSERT_EQ(probe->pauses, std::vector<bool>{true});
    EXPECT_TRUE(probe->pausedBeforeUpdate) << "the hooks run in the input phase, before the frame's updates";
    // A second store opened on the same file sees what has reached the disk, not what the first
    // one holds in memory.
    EXPECT_EQ(engine::PreferenceStore::Open(dir / "prefs.sqlite3")->GetInt("Level"), 4);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // the same pause, told twice
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    Push(SDL_APP_DIDENTERFOREGROUND);
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

// A phone sends its app events from its own UI thread, in the middle of one of the game's frames:
// none of the game's hooks may run there, and the next input phase runs them all on the main thread.
TEST_F(InputRouterTest, AppEventsFromAnotherThreadReachTheHooksOnTheMainThread) {
    engine::PlayerPrefs::SetInt("Level", 9);
    std::thread system([this] {
        Push(SDL_APP_WILLENTERBACKGROUND);
        Push(SDL_APP_DIDENTERBACKGROUND);
        Push(SDL_APP_WILLENTERFOREGROUND);
        Push(SDL_APP_DIDENTERFOREGROUND);
        Push(SDL_APP_WILLENTERBACKGROUND);
        Push(SDL_APP_TERMINATING);
    });
    // Joining first makes sure that all six events are in, and that the probe can be read here
    // without a race.
    system.join();
    EXPECT_TRUE(probe->pauses.empty());
    EXPECT_EQ(probe->quits, 0);
    EXPECT_TRUE(probe->hookThreads.empty());
    EXPECT_FALSE(engine::PreferenceStore::Open(dir / "prefs.sqlite3")->HasKey("Level"))
        << "nothing saved yet";

    loop.AdvanceFrames(1);
    // Six events give three pauses: the "will" and "did" of one transition count once, while going
    // back to the background is a new pause. Keeping just the latest state would lose the first
    // two.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(probe->quits, 1);
    // Three pause hooks and one quit hook.
    ASSERT_EQ(probe->hookThreads.size(), 4u);
    for (auto id : probe->hookThreads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(rt.QuitRequested());
    auto reopened = engine::PreferenceStore::Open(dir / "prefs.sqlite3");
    EXPECT_EQ(reopened->GetInt("Level"), 9);
    EXPECT_EQ(reopened->GetInt("WrittenOnQuit"), 7);
}

TEST_F(InputRouterTest, FocusFollowsTheWindow) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.AdvanceFrames(1);
    // Both changes arrive within one frame, and each is still delivered, in the order they were
    // pushed.
    EXPECT_EQ(probe->focuses, (std::vector<bool>{false, true}));
}

TEST_F(InputRouterTest, ClosingRunsTheQuitHooksAndKeepsWhatTheyWrote) {
    Push(SDL_QUIT);
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->quits, 1);
    EXPECT_TRUE(rt.QuitRequested());
    EXPECT_EQ(engine::PreferenceStore::Open(dir / "prefs.sqlite3")->GetInt("WrittenOnQuit"), 7);
}

TEST_F(InputRouterTest, TheBackKeyGoesToItsHandlerOrClosesTheGame) {
    int backs = 0;
    // The listener is registered under the fixture's address, the key by which it is removed
    // below. While it is there, Back does not quit.
    router->backPressed.Add(this, [&] { ++backs; });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    loop.AdvanceFrames(1);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(probe->quits, 0);
    router->backPressed.Remove(this);
    // SDL copies the event into its queue, so the same one can be pushed again. With no listener
    // and no back handler in the scene, it closes the game.
    SDL_PushEvent(&e);
    loop.AdvanceFrames(1);
    EXPECT_EQ(probe->quits, 1);
}

void PushKey(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Back answers from the top: a popup over a panel over the screen. Each case says which handlers
// are open and who must answer Escape.
struct BackCase {
    std::string name;
    bool panelOpen, popupOpen, screenThere;
    std::string answers;  // "" when the game closes
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKey : public InputRouterTest, public testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, TheTopmostOpenHandlerAnswers) {
    const BackCase& c = GetParam();
    std::string answered;
    auto handler = [&](const char* name, engine::SceneObject& parent, int order, bool open, bool screen) {
        auto& layer = rt.CreateObject(name, &parent.GetTransform());
        layer.Add<engine::Canvas>().sortingOrder = order;
        auto& back = layer.Add<engine::BackHandler>();
        back.screen = screen;
        // Captures open by value because the handler asks after this helper has returned; answered
        // is captured by reference and belongs to the test, which outlives the key press.
        back.isOpen = [open] { return open; };
        back.onBack = [&answered, name] { answered = name; };
    };
    engine::SceneObject& canvas = *rt.FindObject("Canvas");
    // Built out of drawing order on purpose: the popup's canvas is higher though it comes first.
    handler("Popup", canvas, 20, c.popupOpen, false);
    if (c.screenThere) handler("Screen", canvas, 0, true, true);
    handler("Panel", canvas, 10, c.panelOpen, false);
    PushKey(SDL_SCANCODE_ESCAPE);
    loop.AdvanceFrames(1);
    EXPECT_EQ(answered, c.answers);
    // Exactly one of the two happens: a handler answers, or the game quits.
    EXPECT_EQ(probe->quits, c.answers.empty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BackKey,
                         testing::Values(BackCase{"PopupOverPanel", true, true, true, "Popup"},
                                         BackCase{"PanelOverScreen", true, false, true, "Panel"},
                                         BackCase{"ScreenWhenNothingIsOpen", false, false, true, "Screen"},
                                         BackCase{"PopupWithoutAScreen", false, true, false, "Popup"},
                                         BackCase{"NothingOpenClosesTheGame", false, false, false, ""}),
                         [](const testing::TestParamInfo<BackCase>& info) { return info.param.name; });

TEST_F(InputRouterTest, BackOnAPopupPressesItsButtonOnlyWhenATapCould) {
    auto& popup = rt.CreateObject("Popup", &rt.FindObject("Canvas")->GetTransform());
    auto& back = popup.Add<engine::BackHandler>();
    // No isOpen is set, and the handler still counts as open. With a button in place of a
    // callback, Back presses that button, under the same conditions as a tap.
    back.button = button;
    router->Back();
    EXPECT_EQ(presses, 1);
    dispatcher->SetEnabled(false);  // an animation holds the UI
    router->Back();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(probe->quits, 0) << "an open popup keeps the key even when it can do nothing";
}

// A list of 1000 design px in a window of 400 (design px 240..640 across, 960..1360 down), a row
// button at its top and the ball of the fixture under it all.
class ScrollingList : public InputRouterTest {
protected:
    void SetUp() override {
        // The base builds the canvas looked up on the next line, so it has to run first.
        InputRouterTest::SetUp();
        auto& canvas = *rt.FindObject("Canvas");
        auto& window = rt.CreateObject("Window", &canvas.GetTransform());
        // 200 below the middle puts the centre at design y 1160, and the height of 400 gives
        // 960..1360.
        window.GetTransform().localPosition = {0, -200, 0};
        window.Add<engine::RectTransform>().size = {600, 400};
        auto& list = rt.CreateObject("List", &canvas.GetTransform());
        auto& rect = list.Add<engine::RectTransform>();
        rect.size = {500, 1000};
        // With the pivot on its top edge, the list at local y 0 starts at design y 960, the top of
        // the window. Scrolling by an offset then means raising local y by the same amount.
        rect.pivot = {0.5f, 1};
        scroll = &list.Add<engine::DragScroll>();
        scroll->viewport = window.Get<engine::RectTransform>();
        auto& row = rt.CreateObject("Row", &list.GetTransform());
        // Measured from the list's top: the centre is at design y 1060, and the row covers
        // 985..1135 while the offset is 0.
        row.GetTransform().localPosition = {0, -100, 0};
        row.Add<engine::RectTransform>().size = {500, 150};
        row.Add<engine::Image>();
        row.Add<engine::Button>().AddListener([this] { ++rowPresses; });
        loop.AdvanceFrames(1);
    }
    void Lift(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the member that belongs to the type has to be filled: fractions
        // for fingers, whole pixels for the mouse.
        if (type == SDL_FINGERMOTION || type == SDL_FINGERUP) {
            e.tfinger.x = x / 1080.0f;
            e.tfinger.y = y / 1920.0f;
        } else if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(x);
            e.motion.y = static_cast<int>(y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x);
            e.button.y = static_cast<int>(y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    engine::DragScroll* scroll = nullptr;
    int rowPresses = 0;
};

TEST_F(ScrollingList, ATapOnTheListCountsWhenTheFingerLiftsUnmoved) {
    // The list's 1000 px less the 400 px of the window.
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 600);
    Finger(540, 1060);
    loop.AdvanceFrames(1);
    EXPECT_EQ(rowPresses, 0) << "the finger may still start a drag";
    // Moved by 5 and 10 px, which is still a tap; the offset must stay 0 as well.
    Lift(SDL_FINGERMOTION, 545, 1050);  // a shaky tap, within the slop
    Lift(SDL_FINGERUP, 545, 1050);
    loop.AdvanceFrames(1);
    EXPECT_EQ(rowPresses, 1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollingList, ADragMovesTheListAndTapsNothing) {
    Finger(540, 1060);
    Lift(SDL_FINGERMOTION, 540, 1000);
    // The finger is now 100 px above the window's top, and the drag goes on following it because
    // it began inside: 1060 - 860 = 200.
    Lift(SDL_FINGERMOTION, 540, 860);  // 200 px up, the last part above the window
    Lift(SDL_FINGERUP, 540, 860);
    loop.AdvanceFrames(1);
    EXPECT_EQ(rowPresses, 0);
    EXPECT_FLOAT_EQ(scroll->Offset(), 200);
    EXPECT_FLOAT_EQ(rt.FindObject("Canvas/List")->GetTransform().localPosition.y, 200);

    // With the mouse, past the end: the list stops with its bottom on the window's.
    Mouse(540, 1300);
    // 840 px up from an offset of 200 would make 1040, so the offset is held at the maximum of
    // 600.
    Lift(SDL_MOUSEMOTION, 540, 460);
    Lift(SDL_MOUSEBUTTONUP, 540, 460);
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 600);
    EXPECT_EQ(rowPresses, 0);
    EXPECT_EQ(presses, 0) << "the release over the top button is no tap either";
}

TEST_F(ScrollingList, TheWheelScrollsTheListUnderThePointer) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;  // two notches towards the user: further down the list
    // The wheel events here carry no position, so the pointer's last motion decides which list
    // they scroll.
    Lift(SDL_MOUSEMOTION, 540, 1100);
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 2 * scroll->wheelStep);
    // Five notches back after two forward would end above the top; the offset stops at 0.
    wheel.wheel.y = 5;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
    Lift(SDL_MOUSEMOTION, 540, 300);  // over the button, away from the list
    // A notch down from offset 0 would move the list if it were reached, so an unchanged 0 is a
    // real check here.
    wheel.wheel.y = -1;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollingList, APopupOverTheListTakesThePressAtOnceAndNothingScrolls) {
    auto& layer = rt.CreateObject("Popup", &rt.FindObject("Canvas")->GetTransform());
    layer.Add<engine::Canvas>().sortingOrder = 5;
    // Covers the whole design, so no point of the list is left uncovered.
    layer.Add<engine::RectTransform>().size = {1080, 1920};
    layer.Add<engine::Image>();
    auto& ok = rt.CreateObject("Ok", &layer.GetTransform());
    // Centred at design y 1060, right over the list's row: the same touch would reach the row if
    // the popup did not take it.
    ok.GetTransform().localPosition = {0, -100, 0};
    ok.Add<engine::RectTransform>().size = {300, 120};
    ok.Add<engine::Image>();
    int okPresses = 0;
    ok.Add<engine::Button>().AddListener([&] { ++okPresses; });
    Finger(540, 1060);
    loop.AdvanceFrames(1);
    // Counted before the finger lifts, unlike a tap on the list's own row, since there is no drag
    // to wait for.
    EXPECT_EQ(okPresses, 1);
    Lift(SDL_FINGERMOTION, 540, 800);
    Lift(SDL_FINGERUP, 540, 800);
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
    EXPECT_EQ(rowPresses, 0);
}

TEST_F(ScrollingList, AListThatShrinksKeepsItsBottomInTheWindow) {
    scroll->ScrollTo(600);
    rt.FindObject("Canvas/List")->Get<engine::RectTransform>()->size.y = 700;
    // The limit is worked out anew from the current height: 700 - 400 = 300, so the old offset of
    // 600 is pulled back without any input.
    loop.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 300);
}

}  // namespace
