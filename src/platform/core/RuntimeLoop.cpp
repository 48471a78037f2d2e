/*
 * Advances a Runtime one frame at a time. Each frame reads the clock once, turns the reading into
 * scaled and unscaled deltas, and lets the fixed steps draw on the scaled one before the later
 * phases run. The last reading, the accumulator and the totals live in the Runtime, so the loop
 * object keeps no time of its own.
 */
#include "platform/core/RuntimeLoop.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// Repeated subtraction leaves rounding residue; without this margin a step that is due by a hair
// would slip to the next frame.
constexpr double kEpsilon = 1e-9;
constexpr float kMaxDeltaTime = 1.0f / 3.0f;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void RuntimeLoop::Frame() {
    AdvanceTime();
    runtime_.inputPhase.Raise();
    FixedSteps();
    runtime_.StartAndUpdate();
    runtime_.scheduler_.RunDue();
    runtime_.tweenPhase.Raise();
    runtime_.drawPhase.Raise();
    runtime_.EndOfFrame();
}

void RuntimeLoop::AdvanceFrames(int frames, double frameSeconds) {
    ManualClock* manual = GetManualClock();
    assert(manual && "AdvanceFrames needs the manual clock");
    // Quit is tested between frames, so the frame that requests it still runs to its end.
    for (int i = 0; i < frames && !runtime_.QuitRequested(); ++i) {
        if (manual) manual->Advance(frameSeconds);
        Frame();
    }
}

void RuntimeLoop::AdvanceSeconds(double seconds, double frameSeconds) {
    // The small allowance keeps 0.5 s at 1/60 s a frame from rounding up to 31 frames.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
    AdvanceFrames(std::max(frames, 0), frameSeconds);
}

void RuntimeLoop::AdvanceTime() {
    Runtime& rt = runtime_;
    double now = rt.clock_->Now();
    double raw = std::max(0.0, now - rt.lastClock_);
    rt.lastClock_ = now;
    // Time above the cap is lost, not carried over: after a 2 s stall the game moves on by a third
    // of a second, because lastClock_ already holds the new reading.
    rt.unscaledDeltaTime = static_cast<float>(std::min<double>(raw, kMaxDeltaTime));
    rt.deltaTime = rt.unscaledDeltaTime * rt.timeScale;
    rt.unscaledTime += rt.unscaledDeltaTime;
    rt.time += rt.deltaTime;
    ++rt.frameCount;
}

void RuntimeLoop::FixedSteps() {
    Runtime& rt = runtime_;
    // Uses scaled time, so a timeScale of 0 adds nothing here.
    rt.fixedAccumulator_ += rt.deltaTime;
    int steps = 0;
    while (rt.fixedAccumulator_ + kEpsilon >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        rt.fixedAccumulator_ -= Time::fixedDeltaTime;
        rt.fixedTime += Time::fixedDeltaTime;
        rt.FixedUpdate();
        rt.physicsStep.Raise(Time::fixedDeltaTime);
        ++steps;
    }
    // A stall does not come back as a burst of steps: the backlog is dropped.
    if (steps == kMaxFixedStepsPerFrame)
        rt.fixedAccumulator_ = std::min(rt.fixedAccumulator_, Time::fixedDeltaTime);
}

ManualClock* RuntimeLoop::GetManualClock() const {
    Clock& clock = runtime_.GetClock();
    return clock.IsManual() ? static_cast<ManualClock*>(&clock) : nullptr;
}

}  // namespace engine
