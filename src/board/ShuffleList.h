#pragma once
// The board's own shuffle: one generator for every shuffle of the program, apart from the global one
// so the piece order does not disturb the cutting draws. The QA tools reseed it.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class ShuffleList {
public:
    ShuffleList() = delete;

    // Created on first use, seeded from the runtime clock's tick count.
    static std::mt19937& Rng();
    static void Seed(std::uint32_t seed);

    // Draws k from [0, n) and swaps it into place n, from the back; 0 or 1 elements stay as they are.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> draw(0, n - 1);
            std::size_t k = draw(Rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
