#include "platform/core/RuntimeLoop.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Runtime.h"

namespace engine {

void RuntimeLoop::Frame() {
    runtime_.Frame();
}

void RuntimeLoop::AdvanceFrames(int frames, double frameSeconds) {
    ManualClock* manual = GetManualClock();
    assert(manual && "AdvanceFrames needs the manual clock");
    for (int i = 0; i < frames && !runtime_.QuitRequested(); ++i) {
        if (manual) manual->Advance(frameSeconds);
        runtime_.Frame();
    }
}

void RuntimeLoop::AdvanceSeconds(double seconds, double frameSeconds) {
    // The small allowance keeps 0.5 s at 1/60 s a frame from rounding up to 31 frames.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6));
    AdvanceFrames(std::max(frames, 0), frameSeconds);
}

ManualClock* RuntimeLoop::GetManualClock() const {
    Clock& clock = runtime_.GetClock();
    return clock.IsManual() ? static_cast<ManualClock*>(&clock) : nullptr;
}

}  // namespace engine
