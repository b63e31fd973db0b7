#pragma once
#include "GameContents/kits/association_base/ListExtensions.h"

#include "engine/core/Random.h"

#include <cstddef>

namespace GameContents::BoardGameKit {

// The board games' in-place shuffle: the association games' walk from the back, drawing each
// place from the engine's integer range, so a seeded run repeats. Lists and arrays alike.
struct Extensions {
    template <class List>
    static void Shuffle(List& list)
    {
        AssociationBase::ListExtensions::ShuffleWith(
            list, [](size_t n) { return size_t(engine::Random::Range(0, int(n))); });
    }
};

} // namespace GameContents::BoardGameKit
