#pragma once
#include "engine/core/Random.h"

#include <vector>

namespace GameContents::PuzzleKit {

// A new list of the elements in an order drawn in one pass: each goes to a random place among
// those taken so far or after them, and the one it displaces goes to the end.
template <class T>
std::vector<T> RandomShuffle(const std::vector<T>& list)
{
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& element : list) {
        const int j = engine::Random::Range(0, int(result.size()) + 1);
        if (j == int(result.size())) {
            result.push_back(element);
        } else {
            result.push_back(result[size_t(j)]);
            result[size_t(j)] = element;
        }
    }
    return result;
}

} // namespace GameContents::PuzzleKit
