#pragma once
#include <cstdint>

// What a rewarded video pays: one more turn of the daily wheel, or gems.
enum class RewardType : std::int32_t {
    ExtraSpin = 0,
    ExtraGem = 1,
};
