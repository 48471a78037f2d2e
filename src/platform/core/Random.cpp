#include "platform/core/Random.h"

namespace engine {

namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Gen().seed(seed);
}

std::mt19937& Random::Generator() {
    return Gen();
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (max < min) {
        // A reversed range draws from (max, min], as the engine does.
        std::uniform_int_distribution<int> d(max + 1, min);
        return d(Gen());
    }
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Gen());
}

float Random::Value() {
    // 24 bits of mantissa, mapped so both 0 and 1 can come out.
    std::uint32_t bits = Gen()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
