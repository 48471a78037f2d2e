#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The global random generator, with the engine's range rules: integer draws
// take [min, max) and give min when min == max; float draws include both ends.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();  // [0, 1], both ends included
    static std::mt19937& Generator();
};

}  // namespace engine
