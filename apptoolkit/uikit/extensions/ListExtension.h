#pragma once
#include "engine/core/Random.h"

#include <utility>

namespace PelloMi {

class ListExtension {
public:
    // A new list of the same items (the items are shared, not copied).
    template <class List>
    static List Copy(const List& list)
    {
        return List(list.begin(), list.end());
    }

    // Fisher-Yates from the back with the engine's shared random source.
    template <class List>
    static void Shuffle(List& list)
    {
        int n = int(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[size_t(k)], list[size_t(n)]);
        }
    }
};

} // namespace PelloMi
