#pragma once
#include <cstdint>

namespace engine {

// Frame timing of the running loop, read by game code.
struct Time {
    static constexpr double fixedDeltaTime = 0.02;  // physics step

    static float deltaTime();  // scaled seconds since the last frame
    static float unscaledDeltaTime();
    static double time();  // scaled seconds since start
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace engine
