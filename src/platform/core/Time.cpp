/*
 * Forwards each call to the runtime that is current at that moment and caches nothing, so values
 * follow a change of runtime.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace engine {

float Time::deltaTime() {
    return Runtime::Current().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Runtime::Current().unscaledDeltaTime;
}
double Time::time() {
    return Runtime::Current().time;
}
double Time::unscaledTime() {
    return Runtime::Current().unscaledTime;
}
float Time::timeScale() {
    return Runtime::Current().timeScale;
}
// Negative scales are stored as 0: setTimeScale(-0.5f) has the same effect as setTimeScale(0).
void Time::setTimeScale(float scale) {
    Runtime::Current().timeScale = scale < 0 ? 0 : scale;
}
std::uint64_t Time::frameCount() {
    return Runtime::Current().frameCount;
}
int Time::targetFrameRate() {
    return Runtime::Current().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    Runtime::Current().targetFrameRate = fps;
}

}  // namespace engine
