#pragma once
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace GameContents::Quests {

// Fisher-Yates from the end: each place from the last down to the second takes a uniformly drawn
// element of those not yet placed; lists below two elements draw nothing.
template <class T, class Generator>
void ShuffleList(std::vector<T>& list, Generator& random)
{
    std::size_t n = list.size();
    while (n > 1) {
        std::uniform_int_distribution<std::size_t> draw(0, n - 1);
        const std::size_t k = draw(random);
        --n;
        std::swap(list[k], list[n]);
    }
}

// The same on a fresh generator, seeded anew from the system's entropy on every call: a fixed
// default seed would deal the stages in one order on every run.
template <class T>
void ShuffleList(std::vector<T>& list)
{
    if (list.size() < 2) return;
    std::random_device entropy;
    std::mt19937 random(entropy());
    ShuffleList(list, random);
}

} // namespace GameContents::Quests
