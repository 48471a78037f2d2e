#pragma once
#include "platform/core/Clock.h"

namespace engine {

class Runtime;

// Runs the frames of a runtime, for whatever owns the loop: the app's main
// loop, the bot, the driver, the test harnesses and the benchmarks. Game code
// never runs a frame itself.
//
// One frame, in order:
//   1. input and app events (the runtime's inputPhase);
//   2. physics: as many fixed steps as are due, each running FixedUpdate, then
//      physicsStep (at most eight a frame);
//   3. Start for the components that have not started, then Update;
//   4. due invocations, then routines whose wait is over (the Scheduler);
//   5. tweens (tweenPhase);
//   6. drawing (drawPhase);
//   7. end of frame: deferred destruction, a pending scene load, deferred
//      destruction again, then endOfFrame (the store's commit).
// A frame's time is the clock's time since the previous frame, at most a third
// of a second, scaled by the runtime's timeScale.
class RuntimeLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit RuntimeLoop(Runtime& runtime) : runtime_(runtime) {}

    // One frame at the clock's present time.
    void Frame();
    // Manual clock only: moves the clock on by `frameSeconds` before each
    // frame; stops early once a quit has been requested.
    void AdvanceFrames(int frames, double frameSeconds = kFrameSeconds);
    // As many such frames as it takes for at least `seconds` to pass.
    void AdvanceSeconds(double seconds, double frameSeconds = kFrameSeconds);
    // The runtime's clock when it is the manual one, else null.
    ManualClock* GetManualClock() const;

private:
    void AdvanceTime();
    void FixedSteps();

    Runtime& runtime_;
};

}  // namespace engine
