#pragma once

// The ranges within which the game reads its stored counters. Registered once, before any read.
class StoredRanges {
public:
    StoredRanges() = delete;

    // Far beyond any real progress (the daily run moves five a day), yet far from the int limit.
    static constexpr int maxLevel = 1000000;
    static constexpr int maxCount = 1000000000;

    static bool Register();
};
