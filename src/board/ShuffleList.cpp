/*
 * Keeps the board's generator in a function-local static, made when Rng first finds none; without
 * a running runtime the seed is 0.
 */
#include "board/ShuffleList.h"

#include <memory>

#include "platform/core/Runtime.h"

namespace {
std::unique_ptr<std::mt19937>& Holder() {
    static std::unique_ptr<std::mt19937> rng;
    return rng;
}
}  // namespace

std::mt19937& ShuffleList::Rng() {
    auto& rng = Holder();
    if (!rng) {
        auto* runtime = engine::Runtime::TryCurrent();
        auto ticks = runtime ? runtime->GetClock().TickCount() : 0;
        rng = std::make_unique<std::mt19937>(static_cast<std::uint32_t>(ticks));
    }
    return *rng;
}

// Replaces the generator object itself, so a reference kept from an earlier Rng call must not be
// used afterwards.
void ShuffleList::Seed(std::uint32_t seed) {
    Holder() = std::make_unique<std::mt19937>(seed);
}
