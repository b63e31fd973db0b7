#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

namespace PelloMi {

class Collections {
public:
    // Fisher-Yates from the back with a generator of its own for each call, seeded so that
    // generators made in quick succession still differ.
    template <class List>
    static void Shuffle(List& list)
    {
        int n = int(list.size());
        if (n <= 1) return;
        std::mt19937 random(NewSeed());
        while (n > 1) {
            int k = std::uniform_int_distribution<int>(0, n - 1)(random);
            --n;
            using std::swap;
            swap(list[size_t(k)], list[size_t(n)]);
        }
    }

private:
    static uint32_t NewSeed()
    {
        static std::atomic<uint32_t> counter{0};
        const auto now = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seq{uint32_t(now), uint32_t(now >> 32), counter.fetch_add(1) * 2654435761u};
        uint32_t seed = 0;
        seq.generate(&seed, &seed + 1);
        return seed;
    }
};

} // namespace PelloMi
